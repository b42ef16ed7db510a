#include "core/save/ResourceData.h"

#include "core/save/SaveClassMaps.h"

ResourceData::ResourceData() {
  CheckNewFields();
}

const eng::ClassInfo& ResourceData::RecordClass() const {
  return eng::ClassMap<ResourceData>::Info();
}
