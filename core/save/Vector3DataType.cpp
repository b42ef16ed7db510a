#include "core/save/Vector3DataType.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<Vector3DataType>::Describe(eng::ClassMap<Vector3DataType>& m) {
  m.Type("Vector3DataType");
  m.Field("X", &Vector3DataType::X);
  m.Field("Y", &Vector3DataType::Y);
  m.Field("Z", &Vector3DataType::Z);
}
