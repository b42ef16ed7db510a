#include "core/save/BuildingHealthData.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<BuildingHealthData>::Describe(eng::ClassMap<BuildingHealthData>& m) {
  m.Type("BuildingHealthData");
  m.Field("maxHealth", &BuildingHealthData::maxHealth);
  m.Field("currentHealth", &BuildingHealthData::currentHealth);  // 0 or less: destroyed
}
