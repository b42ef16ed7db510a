/*
 * Gathers the waypoints below two parent objects into lists and draws random ones from the first.
 * The lists are a snapshot, so waypoints added after the creation step are not in them.
 */
#include "village/roads/WaypointManager.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace {

// An unset parent gives no list at all, while an inactive one gives an empty list.
std::optional<std::vector<eng::Ref<Waypoint>>> Collect(const eng::Ref<eng::SceneObject>& parent) {
  const eng::SceneObject* root = parent.Get();
  if (!root) return std::nullopt;
  std::vector<eng::Ref<Waypoint>> found;
  if (!root->ActiveInHierarchy()) return found;
  for (Waypoint* waypoint : root->GetComponentsInChildren<Waypoint>(false)) found.emplace_back(waypoint);
  return found;
}

}  // namespace

void WaypointManager::OnCreate() {
  MapArray = Collect(MapParent);
  StoneCuttingArray = Collect(StoneCuttingParent);
}

Waypoint* WaypointManager::GetRandomMapWaypoint() {
  if (!MapArray || MapArray->empty()) {
    eng::Log::Error("WaypointManager: MapArray is empty. Cannot get a random waypoint.", this);
    return nullptr;
  }
  // With four waypoints the index runs from 0 to 3.
  const int index = eng::Random::Range(0, static_cast<int>(MapArray->size()));
  return (*MapArray)[static_cast<std::size_t>(index)].Get();
}
