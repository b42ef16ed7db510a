/*
 * Counts the player's lands and the open lands afresh from the save and shows them as text and bar
 * fill. Both events end in the same full recount, so their arguments are not used and no running
 * total can drift.
 */
#include "map/hud/MapBarHandler.h"

#include <fmt/format.h>

#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"

void MapBarHandler::OnEnable() {
  // The flag keeps a repeated enable from adding the handlers twice.
  if (!subscribed_) {
    LandData::OnLandOwnerChanged->Add<&MapBarHandler::OnOwnerChanged>(this);
    MapData::OnLandLevelChanged->Add<&MapBarHandler::OnLevelChanged>(this);
    subscribed_ = true;
  }
  // Runs on every enable, since changes made while the bar was disabled were not heard.
  UpdateBarUI();
}

void MapBarHandler::OnDisable() {
  if (!subscribed_) return;
  LandData::OnLandOwnerChanged->Remove<&MapBarHandler::OnOwnerChanged>(this);
  MapData::OnLandLevelChanged->Remove<&MapBarHandler::OnLevelChanged>(this);
  subscribed_ = false;
}

void MapBarHandler::OnDataChanged(std::int32_t) {
  UpdateBarUI();
}
void MapBarHandler::OnDataChanged(LandLevel) {
  UpdateBarUI();
}

void MapBarHandler::UpdateBarUI() {
  eng::Image* bar = fillBar.Get();
  eng::TextLabel* text = fillText.Get();
  if (!bar || !text) return;
  const auto& game = GlobalVariables::GameData.Get();
  const MapData* map = game ? game->Map.get() : nullptr;
  if (!map) return;
  int owned = 0;
  int open = 0;
  if (map->LandList)
    for (const save::Ptr<LandData>& land : *map->LandList) {
      if (!land) continue;
      if (land->IsPlayer()) ++owned;
      // A land is open when its level is at or below the map's current one. With 3 lands owned and
      // 12 open the label reads "3/12" and the fill is 0.25.
      if (static_cast<int>(land->Level) <= static_cast<int>(map->CurrentLandLevel)) ++open;
    }
  text->SetText(fmt::format("{0}/{1}", owned, open));
  bar->SetFillAmount(open == 0 ? 0.0f : static_cast<float>(owned) / static_cast<float>(open));
}
