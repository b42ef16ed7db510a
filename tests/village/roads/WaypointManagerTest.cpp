// The village's waypoint lists and the random road waypoint.
#include "village/roads/WaypointManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/testing/TestWorld.h"
#include "tests/village/roads/TestRoads.h"

namespace {

// Checks how WaypointManager gathers a waypoint list from each parent object and how it draws a
// random road waypoint. The parents are assigned before the first frame, which fills the lists
// once; later changes to the scene do not reach them. This helper turns a list into names and
// marks an unset list as "(unset)", so that it differs from an empty one.
std::vector<std::string> NamesOf(const std::optional<std::vector<eng::Ref<Waypoint>>>& list) {
  std::vector<std::string> out;
  if (!list) return {"(unset)"};
  for (const auto& w : *list) out.push_back(w->Name());
  return out;
}

TEST(WaypointManager, ListsTheActiveWaypointsOfEachParentParentFirstThenDepthFirst) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  TestRoads roads(scene, "VillageRoads");
  roads.parent.AddComponent<Waypoint>();  // the parent's own waypoint comes first
  // Lane has no waypoint of its own, yet its children are listed, and before Square, which was
  // added to the parent later.
  eng::SceneObject& lane = scene.CreateObject("Lane", &roads.parent.GetTransform());
  roads.Add("Lane1", {}, &lane);
  roads.Add("Lane2", {}, &lane);
  roads.Add("Square", {});
  eng::SceneObject& closed = scene.CreateObject("ClosedLane", &roads.parent.GetTransform());
  roads.Add("Closed1", {}, &closed);
  // Closed1 is itself active; its inactive parent is enough to leave it out. Shut below is left
  // out for being inactive itself.
  closed.SetActive(false);
  roads.Add("Shut", {}).Owner().SetActive(false);
  roads.Add("Gate", {});
  TestRoads yard(scene, "Yard");
  yard.Add("Heap", {});
  auto& manager = scene.CreateObject("WaypointManager").AddComponent<WaypointManager>();
  manager.MapParent = &roads.parent;
  manager.StoneCuttingParent = &yard.parent;
  w.Frames(1);

  EXPECT_EQ(NamesOf(manager.MapArray),
            (std::vector<std::string>{"VillageRoads", "Lane1", "Lane2", "Square", "Gate"}));
  EXPECT_EQ(NamesOf(manager.StoneCuttingArray), std::vector<std::string>{"Heap"});

  // Collected once: a later road is not in the list.
  roads.Add("Late", {});
  w.Frames(1);
  EXPECT_EQ(manager.MapArray->size(), 5u);

  // The creation step does not register it; the lookup finds it in the scene.
  EXPECT_EQ(WaypointManager::RegisteredInstance(), nullptr);
  // The order matters: GetInstance registers what it finds, so the check for no registration has
  // to come first.
  EXPECT_EQ(WaypointManager::GetInstance(), &manager);
  EXPECT_EQ(WaypointManager::RegisteredInstance(), &manager);
}

TEST(WaypointManager, AnUnsetParentLeavesItsListUnset) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  TestRoads roads(scene);
  roads.Add("Only", {});
  auto& manager = scene.CreateObject("WaypointManager").AddComponent<WaypointManager>();
  manager.StoneCuttingParent = &roads.parent;
  w.Frames(1);
  EXPECT_FALSE(manager.MapArray.has_value());
  EXPECT_EQ(NamesOf(manager.StoneCuttingArray), std::vector<std::string>{"Only"});

  // No road list: no random waypoint.
  w.Logs().Clear();
  EXPECT_EQ(manager.GetRandomMapWaypoint(), nullptr);
  ASSERT_EQ(w.Logs().Count(eng::LogLevel::Error), 1);
  EXPECT_EQ(w.Logs().Entries()[0].message,
            "WaypointManager: MapArray is empty. Cannot get a random waypoint.");
  EXPECT_EQ(w.Logs().Entries()[0].context, "WaypointManager");
  // A list that is set but empty gives the same result and error as an unset one.
  manager.MapArray.emplace();
  EXPECT_EQ(manager.GetRandomMapWaypoint(), nullptr);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "MapArray is empty"), 2);
}

TEST(WaypointManager, TheRandomRoadWaypointIsTheEnginesUniformDraw) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  TestRoads roads(scene);
  roads.Add("A", {});
  auto& manager = scene.CreateObject("WaypointManager").AddComponent<WaypointManager>();
  manager.MapParent = &roads.parent;
  w.Frames(1);
  // With one waypoint in the list, every draw must return it.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(manager.GetRandomMapWaypoint(), roads["A"]);

  // Appended to the list directly, because waypoints added to the scene after the first frame are
  // not collected.
  manager.MapArray->emplace_back(&roads.Add("B", {}));
  manager.MapArray->emplace_back(&roads.Add("C", {}));
  // The generator's state is saved, 30 numbers are drawn from 0 to 2, and the state is put back.
  // The manager must then pick the same indices, which holds only if each call uses exactly one
  // such draw.
  const eng::Random::State before = eng::Random::GetState();
  std::vector<int> draws;
  for (int i = 0; i < 30; ++i) draws.push_back(eng::Random::Range(0, 3));
  eng::Random::SetState(before);
  std::vector<int> picked;
  for (int i = 0; i < 30; ++i) {
    Waypoint* p = manager.GetRandomMapWaypoint();
    // A result outside the three waypoints becomes -1, which no draw can equal.
    picked.push_back(p == roads["A"] ? 0 : p == roads["B"] ? 1 : p == roads["C"] ? 2 : -1);
  }
  EXPECT_EQ(picked, draws);
  EXPECT_NE(std::count(picked.begin(), picked.end(), 2), 0) << "the last waypoint can be drawn";
}

}  // namespace
