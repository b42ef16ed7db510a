/*
 * Recounts the player's lands on each trigger and raises onUnlock when the count reaches the
 * required one. UpdateLandData and GetRequiredCount are virtual, so a derived lock can change the
 * limit and add its own display.
 */
#include "map/hud/UnlockWithLand.h"

#include "core/data/DataManager.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"

void UnlockWithLand::OnEnable() {
  if (subscribed_) return;
  LandData::OnLandOwnerChanged->Add<&UnlockWithLand::OnDataChanged>(this);
  DataManager::OnEconomyLoaded->Add<&UnlockWithLand::OnEconomyLoaded>(this);
  subscribed_ = true;
}

void UnlockWithLand::OnDisable() {
  if (!subscribed_) return;
  LandData::OnLandOwnerChanged->Remove<&UnlockWithLand::OnDataChanged>(this);
  DataManager::OnEconomyLoaded->Remove<&UnlockWithLand::OnEconomyLoaded>(this);
  subscribed_ = false;
}

void UnlockWithLand::OnDataChanged(std::int32_t) {
  UpdateLandData();
}

int UnlockWithLand::GetRequiredCount() {
  return requireCount;
}

void UnlockWithLand::UpdateLandData() {
  const auto& game = GlobalVariables::GameData.Get();
  const MapData* map = game ? game->Map.get() : nullptr;
  ownedLandCount = map ? map->GetKingdomTotalLandCount(KingdomFamily::DERADUR) : 0;
  // Nothing remembers an earlier unlock, so listeners must cope with repeated calls. Without a map
  // the count is 0, which still meets a required count of 0.
  if (ownedLandCount >= GetRequiredCount()) onUnlock.Invoke();
}
