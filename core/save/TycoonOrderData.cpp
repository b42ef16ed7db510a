/*
 * Gives a village order its starting state and ties its members to their names in the save file,
 * which RecordClass passes to the serializer.
 */
#include "core/save/TycoonOrderData.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// Only ID is set here; the other members take their header initialisers.
TycoonOrderData::TycoonOrderData() : ID(std::string()) {
  CheckNewFields();
}

const eng::ClassInfo& TycoonOrderData::RecordClass() const {
  return eng::ClassMap<TycoonOrderData>::Info();
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<TycoonOrderData>::Describe(eng::ClassMap<TycoonOrderData>& m) {
  using T = TycoonOrderData;
  m.Type("TycoonOrderData").Base<BaseData>();
  // An enum member, listed like the plain ones; a new order holds Order_Waiting.
  m.Field("CurrentOrderState", &T::CurrentOrderState);
  m.Field("ID", &T::ID);
  m.Field("IconIndex", &T::IconIndex);
  m.Field("IconBGIndex", &T::IconBGIndex);
  m.Field("OrderAmount", &T::OrderAmount);
  m.Field("RewardAmount", &T::RewardAmount);
  m.Field("BubbleListIndex", &T::BubbleListIndex);
  m.Field("IsSpecialOrder", &T::IsSpecialOrder);
  m.Field("WaitingTime", &T::WaitingTime);
  m.Field("CollectedAmount", &T::CollectedAmount);
}
