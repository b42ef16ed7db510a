#include "core/save/IAPOfferData.h"

#include "core/save/SaveClassMaps.h"

IAPOfferData::IAPOfferData() {
  CheckNewFields();
}

const eng::ClassInfo& IAPOfferData::RecordClass() const {
  return eng::ClassMap<IAPOfferData>::Info();
}
