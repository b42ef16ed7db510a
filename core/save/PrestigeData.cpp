#include "core/save/PrestigeData.h"

#include "core/save/SaveClassMaps.h"

const eng::ClassInfo& PrestigeData::RecordClass() const {
  return eng::ClassMap<PrestigeData>::Info();
}
