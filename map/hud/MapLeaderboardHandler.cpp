/*
 * Rebuilds the kingdom leaderboard from the save. Totals groups the open lands by family and sorts
 * the sums, and PopulateLeaderboard turns each resulting row into an instance of the row template.
 * This happens on enable; the two button handlers only show or hide the panel.
 */
#include "map/hud/MapLeaderboardHandler.h"

#include <algorithm>
#include <cstdint>

#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "core/time/PopUpQuery.h"
#include "core/util/KingdomFamilyExtensions.h"
#include "engine/core/CompatMath.h"
#include "engine/scene/SceneFunctions.h"
#include "map/hud/CountryCardHandler.h"

std::vector<MapLeaderboardHandler::Row> MapLeaderboardHandler::Totals() {
  const auto& game = GlobalVariables::GameData.Get();
  const MapData* map = game ? game->Map.get() : nullptr;
  if (!map || !map->LandList) return {};
  struct Group {
    KingdomFamily family;
    std::int64_t total;
  };
  std::vector<Group> groups;
  for (const save::Ptr<LandData>& land : *map->LandList) {
    if (!land || static_cast<int>(land->Level) > static_cast<int>(map->CurrentLandLevel)) continue;
    auto it =
        std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.family == land->Family; });
    // New groups go to the end, so the groups stand in the order of their first land; the stable
    // sort below relies on this for equal totals.
    if (it == groups.end()) it = groups.insert(groups.end(), Group{land->Family, 0});
    // Each land is cut to a whole number before it is added: two lands of 2.9 people give 4, not
    // 5.
    it->total += eng::CompatMath::ToLong(land->GetPopulation());
  }
  std::vector<Row> rows;
  for (const Group& g : groups) {
    const int total = eng::CompatMath::ToInt(static_cast<double>(g.total));
    if (total >= 0) rows.push_back(Row{g.family, total});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.total > b.total; });
  return rows;
}

void MapLeaderboardHandler::PopulateLeaderboard() {
  eng::SceneObject* content = leaderboardContent.Get();
  if (!content || !leaderboardEntryPrefab || !leaderboardEntryPrefab->IsValid()) return;
  // A copy of the child list, so the loop does not depend on the parent's own list while the
  // children are being destroyed.
  const std::vector<eng::Transform*> old = content->GetTransform().Children();
  for (eng::Transform* child : old) {
    // Switched off first, so the old row is out of sight whenever the destruction takes effect.
    child->Owner().SetActive(false);
    eng::Destroy(child->Owner());
  }
  int rank = 0;
  for (const Row& row : Totals()) {
    eng::SceneObject& entry = eng::Instantiate(*leaderboardEntryPrefab, &content->GetTransform());
    // The rank goes up only for an entry that has a card, so the shown ranks run on without a gap.
    if (auto* card = entry.GetComponent<CountryCardHandler>())
      card->SetCountryCard(++rank, KingdomFamilyExtensions::GetDisplayName(row.family), row.total);
  }
}

void MapLeaderboardHandler::OnLeaderboardButtonClicked() {
  if (PopUpQuery::IsPopUpActive()) return;
  if (eng::SceneObject* panel = leaderboard.Get()) panel->SetActive(true);
}

void MapLeaderboardHandler::OnCloseButtonClicked() {
  if (eng::SceneObject* panel = leaderboard.Get()) panel->SetActive(false);
}
