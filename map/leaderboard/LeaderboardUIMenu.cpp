/*
 * Rebuilds the leaderboard rows from scratch whenever the manager raises its list. Enabling
 * subscribes and then requests an update, which calls back into the rendering before it returns;
 * disabling unsubscribes. The buttons only switch the owner object on and off, which drives that
 * cycle.
 */
#include "map/leaderboard/LeaderboardUIMenu.h"

#include "core/time/PopUpQuery.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "map/leaderboard/LeaderboardListItem.h"

void LeaderboardUIMenu::OnEnable() {
  LeaderboardManager* manager = leaderboardManager.Get();
  if (!manager) return;
  manager->OnLeaderboardReady.Add<&LeaderboardUIMenu::RenderLeaderboard>(this);
  // Kept apart from the public reference, so that disabling unsubscribes from this same manager
  // even if leaderboardManager has changed meanwhile.
  subscribed_ = eng::Ref<LeaderboardManager>(manager);
  manager->UpdateLeaderboard();
}

void LeaderboardUIMenu::OnDisable() {
  if (LeaderboardManager* manager = subscribed_.Get())
    manager->OnLeaderboardReady.Remove<&LeaderboardUIMenu::RenderLeaderboard>(this);
  subscribed_.Reset();
}

void LeaderboardUIMenu::OnLeaderboardButtonClicked() {
  if (PopUpQuery::IsPopUpActive()) return;
  Owner().SetActive(true);
}

void LeaderboardUIMenu::OnCloseButtonClicked() {
  Owner().SetActive(false);
}

void LeaderboardUIMenu::RenderLeaderboard(const std::vector<LeaderboardManager::LeaderboardEntry>& entries) {
  eng::Transform* content = contentParent.Get();
  if (!content) return;
  // A copy, so that removing children cannot disturb the loop.
  const std::vector<eng::Transform*> old = content->Children();
  for (eng::Transform* child : old) {
    child->Owner().SetActive(false);
    eng::Destroy(child->Owner());
  }
  // Checked after the clearing, so without a prefab the list ends up empty, not stale.
  if (!rowPrefab || !rowPrefab->IsValid()) return;
  for (const LeaderboardManager::LeaderboardEntry& entry : entries) {
    eng::SceneObject& row = eng::Instantiate(*rowPrefab, content);
    if (auto* item = row.GetComponent<LeaderboardListItem>())
      item->SetData(entry.Rank, entry.LandName, entry.Coins);
    if (entry.IsPlayer)
      if (auto* image = row.GetComponent<eng::Image>()) image->SetColor(eng::Color{0, 1, 0, 1});
  }
}
