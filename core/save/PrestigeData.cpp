#include "core/save/PrestigeData.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

const eng::ClassInfo& PrestigeData::RecordClass() const {
  return eng::ClassMap<PrestigeData>::Info();
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<PrestigeData>::Describe(eng::ClassMap<PrestigeData>& m) {
  m.Type("PrestigeData").Base<BaseData>();
  m.Field("LAND_INCREASE", &PrestigeData::LAND_INCREASE);  // a fraction (0.15)
}
