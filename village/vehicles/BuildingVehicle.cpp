#include "village/vehicles/BuildingVehicle.h"

#include "engine/tween/Tw.h"
#include "village/buildings/UpgradeableBuilding.h"

void BuildingVehicle::PayAndShow(double amount, float height) const {
  UpgradeableBuilding::PayFirstLand(static_cast<int>(amount));
  ShowEarningText(amount, height);
}

void BuildingVehicle::RetryAfter(float seconds, std::function<void()> fn) {
  eng::tw::After(*this, seconds, std::move(fn), eng::TimeMode::Scaled);
}
