#include "core/save/TycoonOrderData.h"

#include "core/save/SaveClassMaps.h"

TycoonOrderData::TycoonOrderData() : ID(std::string()) {
  CheckNewFields();
}

const eng::ClassInfo& TycoonOrderData::RecordClass() const {
  return eng::ClassMap<TycoonOrderData>::Info();
}
