#include "core/save/QuaternionDataType.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<QuaternionDataType>::Describe(eng::ClassMap<QuaternionDataType>& m) {
  m.Type("QuaternionDataType");
  m.Field("X", &QuaternionDataType::X);
  m.Field("Y", &QuaternionDataType::Y);
  m.Field("Z", &QuaternionDataType::Z);
  m.Field("W", &QuaternionDataType::W);
}
