#pragma once
// A mover's hold on the upgrade buttons' earning and speed purchases while it
// is enabled: each purchase runs the mover's SetEarning or SetSpeed with the
// building bought for.
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "village/upgrades/UpgradeEarningUp.h"
#include "village/upgrades/UpgradeSpeedUp.h"
#include "village/vehicles/Vehicle.h"

class UpgradeListeners {
 public:
  void Listen(Vehicle& mover) {
    Add(UpgradeEarningUp::OnEarningUp, mover, &Vehicle::SetEarning);
    Add(UpgradeSpeedUp::OnSpeedUp, mover, &Vehicle::SetSpeed);
  }
  void Drop() {
    for (auto& [event, sub] : held_) (*event)->Remove(sub);
    held_.clear();
  }

 private:
  using Purchase = eng::ProcessStatic<eng::Event<UpgradeableBuilding*>>;
  void Add(Purchase& event, Vehicle& mover, void (Vehicle::*set)(UpgradeableBuilding*)) {
    held_.emplace_back(&event,
                       event->Add([&mover, set](UpgradeableBuilding* b) { (mover.*set)(b); }, &mover));
  }
  std::vector<std::pair<Purchase*, eng::Subscription>> held_;
};
