#include "core/save/MissionTimeHolder.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<MissionTimeHolder>::Describe(eng::ClassMap<MissionTimeHolder>& m) {
  m.Type("MissionTimeHolder");
  m.Field("MissionHolder", &MissionTimeHolder::MissionHolder);
  m.Field("Timer", &MissionTimeHolder::Timer);
}
