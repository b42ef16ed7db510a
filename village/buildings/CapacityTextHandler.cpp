/*
 * Writes a building's stored amount against its capacity as coloured text. Three static events,
 * raised for whichever building changed, lead through one filter to UpdateText, which reads both
 * figures afresh each time. The listeners live from enable to disable, and enabling also rewrites
 * the text, so changes missed while disabled still show.
 */
#include "village/buildings/CapacityTextHandler.h"

#include "engine/core/CompatFormat.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tw.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/upgrades/UpgradeCapacity.h"
#include "village/upgrades/UpgradeExpand.h"

void CapacityTextHandler::OnCreate() {
  if (!Building.Get()) Building = GetComponentInParent<UpgradeableBuilding>();
  _capacityText = GetComponent<eng::TextLabel>();
}

void CapacityTextHandler::OnEnable() {
  // The flag keeps each listener single, and OnDisable removes them only if they were added.
  if (!subscribed_) {
    UpgradeableBuilding::OnCurrentCapacityChanged->Add<&CapacityTextHandler::OnBuildingEvent>(this);
    UpgradeCapacity::OnCapacityUp->Add<&CapacityTextHandler::OnBuildingEvent>(this);
    UpgradeExpand::OnExpandUp->Add<&CapacityTextHandler::OnBuildingEvent>(this);
    subscribed_ = true;
  }
  UpdateText();
}

void CapacityTextHandler::OnDisable() {
  if (!subscribed_) return;
  UpgradeableBuilding::OnCurrentCapacityChanged->Remove<&CapacityTextHandler::OnBuildingEvent>(this);
  UpgradeCapacity::OnCapacityUp->Remove<&CapacityTextHandler::OnBuildingEvent>(this);
  UpgradeExpand::OnExpandUp->Remove<&CapacityTextHandler::OnBuildingEvent>(this);
  subscribed_ = false;
}

void CapacityTextHandler::OnStart() {
  // Unscaled time lets this second write happen even while game time is stopped.
  _lateUpdate = eng::tw::After(
      *this, eng::Time::DeltaTime(), [this] { UpdateText(); }, eng::TimeMode::Unscaled);
}

void CapacityTextHandler::OnBuildingEvent(UpgradeableBuilding* building) {
  if (building && building == Building.Get()) UpdateText();
}

const char* CapacityTextHandler::ColorTag(double stored, double capacity) {
  // Testing the capacity first avoids a division by zero. With a capacity of 50, 40 stored gives
  // 0.8 and red, 25 gives 0.5 and orange, 24 gives green.
  if (capacity <= 0 || stored / capacity >= 0.8) return "<color=red>";
  if (stored / capacity >= 0.5) return "<color=orange>";
  return "<color=green>";
}

std::string CapacityTextHandler::Format(double value) const {
  return eng::CompatFormat::Number(value, _textFormat);
}

void CapacityTextHandler::UpdateText() {
  const UpgradeableBuilding* building = Building.Get();
  if (!building) {
    eng::Log::Warning(kNoBuilding, this);
    return;
  }
  eng::TextLabel* label = _capacityText.Get();
  if (!label) return;
  const double capacity = building->Capacity();
  label->SetText(std::string(ColorTag(building->CurrentCapacity, capacity)) +
                 Format(building->CurrentCapacity) + "</color> / " + Format(capacity));
}
