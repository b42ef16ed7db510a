/*
 * Shared helpers for movers that work for a building: paying out, reading upgrade values, queueing
 * and retrying. AssignUpgradeRows fetches the rows that ReadVehicleValue later turns into numbers,
 * and a row that was not found simply leaves the mover's value untouched there.
 */
#include "village/vehicles/BuildingVehicle.h"

#include <fmt/format.h>

#include "core/data/BuildingUpgradeType.h"
#include "core/data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tw.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/UpgradeableBuilding.h"

void BuildingVehicle::PayAndShow(double amount, float height) const {
  // The cast drops the fraction, so 12.9 pays 12, while the text call receives the full amount.
  UpgradeableBuilding::PayFirstLand(static_cast<int>(amount));
  ShowEarningText(amount, height);
}

void BuildingVehicle::ReadVehicleValue(const UpgradeableBuilding* own, const UpgradeableBuilding* building,
                                       const std::shared_ptr<ContainerUpgradeData>& row, int layer,
                                       std::string_view key, double& value) {
  // Buildings are compared by address, so an upgrade of another building of the same type changes
  // nothing here.
  if (own && building == own && row) value = BuildingManager::GetVehicleValue(*own, *row, layer, key);
}

void BuildingVehicle::JoinSpawnQueue(UpgradeableBuilding* building) {
  if (!building) return;
  // Done before the search, so a mover already in the queue has its collider switched off as well.
  EnableCollider(false);
  // A repeated call leaves the mover at its present place in the queue.
  for (const eng::Ref<eng::Component>& queued : building->SpawnQueue)
    if (queued.Get() == this) return;
  building->SpawnQueue.emplace_back(this);
}

void BuildingVehicle::RetryAfter(float seconds, std::function<void()> fn) {
  // The delay is tied to this mover, which lets `fn` capture it; scaled time makes the wait follow
  // the game's speed.
  eng::tw::After(*this, seconds, std::move(fn), eng::TimeMode::Scaled);
}

void BuildingVehicle::AssignUpgradeRows(const std::string& id, std::shared_ptr<ContainerUpgradeData>& earning,
                                        std::shared_ptr<ContainerUpgradeData>& speed,
                                        std::shared_ptr<ContainerUpgradeData>& capacity) const {
  const DataManager* data = DataManager::Instance();
  // A missing row is logged only when there is a DataManager; without one all three pointers come
  // back empty and silent.
  const auto row = [&](BuildingUpgradeType type) {
    auto found = data ? data->GetUpgradeData(type, id) : nullptr;
    if (!found && data)
      eng::Log::Error(fmt::format("content: the cart row \"{}\" has no {} row; the cart keeps its value", id,
                                  BuildingUpgradeTypeName(type)),
                      this);
    return found;
  };
  // The results overwrite the caller's pointers even when empty, so no row from an earlier id
  // survives.
  earning = row(BuildingUpgradeType::Earning);
  speed = row(BuildingUpgradeType::Speed);
  capacity = row(BuildingUpgradeType::Capacity);
}
