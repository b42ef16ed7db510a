#include "core/save/MissionHolder.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<MissionHolder>::Describe(eng::ClassMap<MissionHolder>& m) {
  using T = MissionHolder;
  m.Type("MissionHolder");
  m.Field("Mission", &T::Mission);
  m.Field("IsFinished", &T::IsFinished);
  m.Field("State", &T::State);
  m.Field("CountComplete", &T::CountComplete);
  m.Field("IsMissionRised", &T::IsMissionRised);
  m.Field("IsBuildingUnlock", &T::IsBuildingUnlock);
}
