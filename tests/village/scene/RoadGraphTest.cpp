// The village's road graph: the designers' file, and the graph the village
// builder lays out in the game scene, over which every building's and work
// site's point reaches every other.
#include "village/scene/BuildRoadGraph.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/Paths.h"
#include "engine/testing/TestWorld.h"
#include "tests/presentation/scene/PresentationRig.h"
#include "village/roads/RoadGraphData.h"
#include "village/scene/BuildVillageObjects.h"
#include "village/vehicles/Vehicle.h"

namespace {

// The points the movers start from and drive to: every spawner building's
// road waypoint, and the entry, exit and work points of the food, stone, wood
// and ore chains.
const std::vector<std::string> kNamedPoints = {
    "Carriage_Waypoint", "House_1_Waypoint", "House_2_Waypoint", "House_3_Waypoint", "House_4_Waypoint",
    "House_5_Waypoint", "House_6_Waypoint", "House_7_Waypoint", "Farm_Waypoint", "Watermill_Waypoint",
    "Stoneyard_Waypoint", "StoneCutting_Waypoint", "TradePost_Waypoint", "TownHall_Waypoint",
    "Barracks_Waypoint", "Royalhouse_Waypoint", "Blacksmith_Waypoint",
    // Town hall, farm, windmill, cookhouse and food post.
    "TownHall_WorkerWaypoint", "TownHall_WoodCutterExitWaypoint", "TownHall_WoodCutterEntranceWaypoint",
    "Farm_WorkerPoint", "Windmill_Waypoint", "Cookhouse_EnterWayPoint", "Cookhouse_ExitWayPoint",
    "FoodPost_EnterWayPoint", "FoodPost_ExitWayPoint",
    // Trade post and stone cutting.
    "TradePost_OrderCollectionPoint", "TradePost_OrderDeliverWayPoint", "StoneCutting_CollectionPoint",
    "StoneCutting_DropPoint",
    // Forest, sawmill, mines, blacksmith and royal house.
    "Forest_EntranceWayPoint", "Forest_ExitWayPoint", "Sawmill_EntranceWayPoint", "Sawmill_ExitWayPoint",
    "Mine_1_WayPoint", "Mine_2_WayPoint", "Mine_3_WayPoint", "Blacksmith_MinerExitWayPoint",
    "Blacksmith_MinerProcessingWayPoint", "Royalhouse_WoodCutterWayPoint", "Royalhouse_MinerWayPoint"};

// Gathers the names into a set, so order and repeats are lost and lists can be compared by
// content. Each reference is followed without a check, so the list must hold only live waypoints.
std::set<std::string> NamesOf(const std::vector<eng::Ref<Waypoint>>& list) {
  std::set<std::string> out;
  for (const auto& w : list) out.insert(w->Name());
  return out;
}

// Reads the file alone, without building a scene, so a failure here points to the content and not
// to the builder.
TEST(RoadGraph, TheShippedRoadsHoldEveryPointTheMoversUse) {
  eng::testing::TestWorld w;
  const RoadGraphData data =
      RoadGraphData::Load(w.Engine().Paths().contentDir / "village" / "RoadGraph.json");
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
  // The limits of 40 and 60 apply to both lists together, the village roads and the stone
  // cutting's yard.
  const std::size_t count = data.roads.waypoints.size() + data.stoneCutting.waypoints.size();
  EXPECT_GE(count, 40u);
  EXPECT_LE(count, 60u);
  std::set<std::string> yard;
  for (const auto& p : data.stoneCutting.waypoints) yard.insert(p.name);
  EXPECT_TRUE(yard.count("StoneCutting_CollectionPoint"));
  EXPECT_TRUE(yard.count("StoneCutting_DropPoint"));
  // Starts from the yard's names and adds the roads' names, since a named point may lie in either
  // list.
  std::set<std::string> all = yard;
  for (const auto& p : data.roads.waypoints) all.insert(p.name);
  for (const std::string& name : kNamedPoints) EXPECT_TRUE(all.count(name)) << name;
}

// Builds the full game scene and sends one cart from every named point to every named point, in
// both directions. This proves that the roads and the yard are joined, although they are kept in
// two separate arrays.
TEST(RoadGraph, TheGameScenesRoadsJoinEveryNamedPointToEveryOther) {
  eng::testing::TestWorld w;
  std::optional<VillageObjects> village;
  PresentationRig::Build(
      w, [&](eng::Scene& scene, PresentationRig&) { village.emplace(BuildVillageObjects(scene)); });
  WaypointManager* waypoints = WaypointManager::GetInstance();
  TrafficManager* traffic = TrafficManager::GetInstance();
  ASSERT_TRUE(waypoints && traffic);
  // Both arrays are optional and are dereferenced below, so the test has to end here if one was
  // not filled.
  ASSERT_TRUE(waypoints->MapArray && waypoints->StoneCuttingArray);
  const std::set<std::string> yard = NamesOf(*waypoints->StoneCuttingArray);
  EXPECT_EQ(yard,
            (std::set<std::string>{"StoneCutting_CollectionPoint", "YardLane", "StoneCutting_DropPoint"}));
  const std::set<std::string> roads = NamesOf(*waypoints->MapArray);
  EXPECT_FALSE(roads.count("StoneCutting_DropPoint")) << "no mover picks the yard's points at random";

  std::vector<Waypoint*> points;
  for (const std::string& name : kNamedPoints) {
    // The parent object depends on the list a point is in: StoneCutting_DropPoint is looked up
    // under StoneCuttingRoads, Farm_Waypoint under VillageRoads.
    eng::SceneObject* o =
        w.Find(std::string(yard.count(name) ? "StoneCuttingRoads/" : "VillageRoads/") + name);
    ASSERT_TRUE(o && o->GetComponent<Waypoint>()) << name;
    points.push_back(o->GetComponent<Waypoint>());
  }
  Vehicle& cart = w.Engine().Scenes().LoadedScenes().front()->CreateObject("Cart").AddComponent<Vehicle>();
  int routes = 0;
  for (Waypoint* from : points) {
    for (Waypoint* to : points) {
      // The cart is used for every route, so the old path is cleared first; otherwise a search
      // that found nothing could pass with the path of the route before.
      cart.path.clear();
      traffic->StartVehicleMovement(from, to, &cart);
      ASSERT_FALSE(cart.path.empty()) << from->Name() << " to " << to->Name();
      // This holds for a drive from a point to itself too, as the loops do not skip equal ends:
      // even that path must contain its start.
      EXPECT_EQ(cart.path.front().Get(), from);
      EXPECT_EQ(cart.finalWaypoint.Get(), to);
      ++routes;
    }
  }
  // The list has 41 names, which makes 41 x 41 = 1681 routes. The count shows that the loops ran
  // over the whole list.
  EXPECT_EQ(routes, static_cast<int>(kNamedPoints.size() * kNamedPoints.size()));
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "Path not found"), 0);
}

// Mixes good and bad entries in one text. Square, Gate and Lonely are kept; the second Square, the
// point without a name, Flat with two coordinates and Odd with a plain text for its links are left
// out.
TEST(RoadGraph, UnreadableWaypointsAndRoadsAreReportedAndSkipped) {
  eng::testing::TestWorld w;
  const RoadGraphData data = RoadGraphData::Parse(R"({
    "roads": {"parent": "Streets", "waypoints": [
      {"name": "Square", "at": [0, 0, 0], "to": ["Gate", "Nowhere", "Heap"]},
      {"name": "Gate", "at": [10, 0, 0], "to": ["Square"]},
      {"name": "Square", "at": [5, 0, 0]},
      {"at": [1, 2, 3]},
      {"name": "Flat", "at": [1, 2]},
      {"name": "Odd", "at": [1, 2, 3], "to": "Gate"},
      {"name": "Lonely", "at": [4, 0, 4]}
    ]},
    "stoneCutting": {"waypoints": [{"name": "Heap", "at": [0, 0, -5], "to": ["Square"]}]}
  })",
                                                  "RoadGraph.json");
  ASSERT_EQ(data.roads.waypoints.size(), 3u);
  EXPECT_EQ(data.roads.parent, "Streets");
  // The yard's text gives no parent, so the default name stays.
  EXPECT_EQ(data.stoneCutting.parent, "StoneCuttingRoads");
  // Only the link to Nowhere is removed. Heap stands in the other list, further down in the text,
  // so a link can be judged only once both lists have been read.
  EXPECT_EQ(data.roads.waypoints[0].to, (std::vector<std::string>{"Gate", "Heap"}));
  // A waypoint without links is valid. It is seventh in the text and third here, because the four
  // bad entries before it leave no gaps.
  EXPECT_EQ(data.roads.waypoints[2].name, "Lonely");
  ASSERT_EQ(data.stoneCutting.waypoints.size(), 1u);
  EXPECT_EQ(data.stoneCutting.waypoints[0].to, std::vector<std::string>{"Square"});
  // Four errors come from the waypoints left out and one from the link to Nowhere. The yard's link
  // to Square adds none, since the first Square was kept.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 5) << w.Logs().Dump();
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "'Square' is listed twice"));
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "leads to 'Nowhere'"));

  // Emptied so that the count after the loop covers only the three broken texts.
  w.Logs().Clear();
  // An array, a text cut short and an object without any roads: each must give empty lists and at
  // least one error.
  for (const char* broken : {"[1, 2]", "{", "{}"}) {
    const RoadGraphData none = RoadGraphData::Parse(broken, "RoadGraph.json");
    EXPECT_TRUE(none.roads.waypoints.empty() && none.stoneCutting.waypoints.empty()) << broken;
  }
  EXPECT_GE(w.Logs().Count(eng::LogLevel::Error), 3);
}

// A missing file must not stop the scene from being built: the graph exists, holds nothing, and
// answers questions about points with null.
TEST(RoadGraph, AMissingFileLeavesTheVillageWithoutRoads) {
  eng::testing::TestWorld w;
  std::optional<RoadGraph> graph;
  eng::Scene& scene = w.NewScene();
  graph.emplace(BuildRoadGraph(scene, w.DataDir() / "missing.json"));
  w.Frames(1);
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "the road graph is missing"));
  // The array must be set but empty, which is not the same as never filled; the next line
  // dereferences it and relies on that.
  ASSERT_TRUE(graph->waypoints.MapArray.has_value());
  EXPECT_TRUE(graph->waypoints.MapArray->empty());
  // A random pick from no points must return null, so callers have to be ready for it.
  EXPECT_EQ(graph->waypoints.GetRandomMapWaypoint(), nullptr);
  EXPECT_EQ(graph->Find("MarketSquare"), nullptr);
}

}  // namespace
