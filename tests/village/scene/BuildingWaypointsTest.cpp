// The village as the game scene builds it: every building stands by its node
// in the road graph, a cart can drive from any building's node to any
// other's, and the trade post's dispatch sits on its own building.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/scene/SceneFunctions.h"
#include "engine/testing/TestWorld.h"
#include "tests/presentation/scene/PresentationRig.h"
#include "village/buildings/SpawnerBuilding.h"
#include "village/buildings/TradePost.h"
#include "village/roads/TrafficManager.h"
#include "village/roads/Waypoint.h"
#include "village/scene/BuildVillageObjects.h"
#include "village/scene/VillageTemplate.h"
#include "village/vehicles/Vehicle.h"

namespace {

// A building and its node stand no farther apart than this, in world units.
constexpr float kNear = 40;

float Distance(const eng::Vec3& a, const eng::Vec3& b) {
  const eng::Vec3 d{a.x - b.x, a.y - b.y, a.z - b.z};
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

TEST(BuildingWaypoints, EveryBuildingStandsByItsWaypointAndReachesEveryOther) {
  eng::testing::TestWorld w;
  std::optional<VillageObjects> village;
  PresentationRig::Build(
      w, [&](eng::Scene& scene, PresentationRig&) { village.emplace(BuildVillageObjects(scene)); });
  ASSERT_TRUE(village);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "VillageBuildings.json"), 0) << w.Logs().Dump();
  ASSERT_EQ(village->buildings.size(), 22u);

  // The node of a building that sends no movers of its own (the sawmill,
  // the tavern, the royal garden) is the road point its template names.
  const VillageTemplate layout = VillageTemplate::Load(VillageTemplate::ShippedFile());
  const auto named = [](const std::string& name) -> Waypoint* {
    for (Waypoint* point : eng::FindObjectsOfType<Waypoint>())
      if (point->Owner().Name() == name) return point;
    return nullptr;
  };
  std::vector<Waypoint*> nodes;
  for (std::size_t i = 0; i < village->buildings.size(); ++i) {
    UpgradeableBuilding* b = village->buildings[i];
    auto* spawner = dynamic_cast<SpawnerBuilding*>(b);
    auto* node =
        spawner ? dynamic_cast<Waypoint*>(spawner->GetWaypoint()) : named(layout.buildings[i].waypoint);
    ASSERT_TRUE(node) << b->Owner().Name() << " has no waypoint";
    EXPECT_LE(Distance(b->Owner().GetTransform().Position(), node->Position()), kNear) << b->Owner().Name();
    nodes.push_back(node);
  }
  for (std::size_t i = 0; i < village->buildings.size(); ++i) {
    const UpgradeableBuilding* b = village->buildings[i];
    const std::string& name = b->Owner().Name();
    if (name != "Cookhouse" && name != "FoodPost" && name != "Sawmill") continue;
    ASSERT_TRUE(b->_vehicleOutCheckWaypoint.Get()) << name << " has no exit point";
    EXPECT_NE(b->_vehicleOutCheckWaypoint.Get(), nodes[i]) << name;
  }

  TrafficManager* traffic = TrafficManager::GetInstance();
  ASSERT_TRUE(traffic);
  Vehicle& cart = w.Engine().Scenes().LoadedScenes().front()->CreateObject("Cart").AddComponent<Vehicle>();
  for (Waypoint* from : nodes)
    for (Waypoint* to : nodes) {
      cart.path.clear();
      traffic->StartVehicleMovement(from, to, &cart);
      ASSERT_FALSE(cart.path.empty()) << from->Name() << " to " << to->Name();
      EXPECT_EQ(cart.finalWaypoint.Get(), to);
    }
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "Path not found"), 0);

  // One trade post: the dispatch is on the template's building.
  UpgradeableBuilding* post = village->Building("TradePost");
  ASSERT_TRUE(post);
  auto* dispatch = post->Owner().GetComponent<TradePost>();
  ASSERT_TRUE(dispatch);
  EXPECT_EQ(dispatch->GetWaypoint(), dynamic_cast<SpawnerBuilding*>(post)->GetWaypoint());
  EXPECT_EQ(w.Find("Village/TradePostDispatch"), nullptr);
}

TEST(BuildingWaypoints, AWaypointTheGraphLacksIsAContentErrorNamingTheBuilding) {
  eng::testing::TestWorld w;
  VillageTemplate layout = VillageTemplate::Parse(
      R"({"origin": [2000, 0, 0], "buildings": [
        {"object": "Farm", "type": "Farm", "id": "Farm", "position": [-250, 0, 28]},
        {"object": "Barn", "type": "Farm", "id": "Barn", "position": [0, 0, 0], "exitWaypoint": "Barn_Gate"}]})",
      "VillageBuildings.json");
  std::optional<VillageObjects> village;
  PresentationRig::Build(
      w, [&](eng::Scene& scene, PresentationRig&) { village.emplace(BuildVillageObjects(scene, layout)); });
  ASSERT_TRUE(village);
  auto* farm = dynamic_cast<SpawnerBuilding*>(village->Building("Farm"));
  auto* barn = dynamic_cast<SpawnerBuilding*>(village->Building("Barn"));
  ASSERT_TRUE(farm && barn);
  EXPECT_TRUE(farm->GetWaypoint());
  EXPECT_FALSE(barn->GetWaypoint());
  EXPECT_FALSE(barn->_vehicleOutCheckWaypoint.Get());
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "\"Barn\" names the waypoint \"Barn_Waypoint\""), 1)
      << w.Logs().Dump();
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "\"Barn\" names the waypoint \"Barn_Gate\""), 1);
}

}  // namespace
