#pragma once
// The map view's kingdom leaderboard: the lands open at the current land
// level grouped by owner (the player and free land too), each kingdom's
// people summed land by land, largest first, one row per kingdom.
#include <vector>

#include "core/save/KingdomFamily.h"
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"

class MapLeaderboardHandler : public eng::Component {
 public:
  struct Row {
    KingdomFamily family;
    int total;
  };

  eng::Ref<eng::SceneObject> leaderboard;
  eng::Ref<eng::SceneObject> leaderboardContent;
  eng::AssetRef<eng::ObjectTemplate> leaderboardEntryPrefab;

  void OnEnable() override { PopulateLeaderboard(); }

  // Rebuilds the rows; nothing without the content parent or the row template.
  void PopulateLeaderboard();
  // Opens the leaderboard panel unless a pop-up is active.
  void OnLeaderboardButtonClicked();
  void OnCloseButtonClicked();

  // The rows as PopulateLeaderboard lists them: each land's people truncated
  // before adding, the sum held in 64 bits and saturated to 32, totals below
  // 0 left out, largest first, equal totals in the order of their first land.
  static std::vector<Row> Totals();
};
