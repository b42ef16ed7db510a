#include "core/save/Vector2DataType.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<Vector2DataType>::Describe(eng::ClassMap<Vector2DataType>& m) {
  m.Type("Vector2DataType");
  m.Field("X", &Vector2DataType::X);
  m.Field("Y", &Vector2DataType::Y);
}
