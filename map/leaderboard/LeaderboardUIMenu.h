#pragma once
// The loot leaderboard's menu: shown, it listens for the manager's list and
// asks for it at once, then makes one row per entry (the player's in green).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Transform.h"
#include "map/leaderboard/LeaderboardManager.h"

class LeaderboardUIMenu : public eng::Component {
 public:
  eng::Ref<LeaderboardManager> leaderboardManager;
  eng::Ref<eng::Transform> contentParent;
  eng::AssetRef<eng::ObjectTemplate> rowPrefab;

  void OnEnable() override;
  void OnDisable() override;

  // Shows the menu unless a pop-up is open.
  void OnLeaderboardButtonClicked();
  void OnCloseButtonClicked();
  void RenderLeaderboard(const std::vector<LeaderboardManager::LeaderboardEntry>& entries);

 private:
  eng::Ref<LeaderboardManager> subscribed_;
};
