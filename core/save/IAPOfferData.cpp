#include "core/save/IAPOfferData.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

IAPOfferData::IAPOfferData() {
  CheckNewFields();
}

const eng::ClassInfo& IAPOfferData::RecordClass() const {
  return eng::ClassMap<IAPOfferData>::Info();
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<IAPOfferData>::Describe(eng::ClassMap<IAPOfferData>& m) {
  m.Type("IAPOfferData").Base<BaseData>();
  m.Field("offeredShowCount", &IAPOfferData::offeredShowCount);
  m.Field("offeredDoneCount", &IAPOfferData::offeredDoneCount);
  m.Field("offeredClickCount", &IAPOfferData::offeredClickCount);
}
