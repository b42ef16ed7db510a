// The movers' route search over the directed road graph, and the traffic
// manager that hands the routes to the vehicles.
#include "village/roads/AStarPathfinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "tests/village/roads/TestRoads.h"
#include "village/roads/TrafficManager.h"
#include "village/vehicles/Vehicle.h"

namespace {

using Names = std::vector<std::string>;

Names NamesOf(const Route& route) {
  Names out;
  for (const Waypoint* w : route) out.push_back(w->Name());
  return out;
}
Names NamesOf(const std::vector<eng::Ref<Waypoint>>& route) {
  Names out;
  for (const auto& w : route) out.push_back(w.Get() ? w->Name() : "(none)");
  return out;
}

Names Search(const TestRoads& roads, const std::string& from, const std::string& to) {
  const auto route = AStarPathfinder().FindPath(roads[from], roads[to]);
  return route ? NamesOf(*route) : Names{"(no route)"};
}

TEST(RoadSearch, FollowsTheRoadsDirectionsAndIncludesBothEnds) {
  eng::testing::TestWorld w;
  TestRoads roads(w.NewScene());
  roads.Add("A", {0, 0, 0});
  roads.Add("B", {10, 0, 0});
  roads.Add("C", {20, 0, 0});
  roads.Add("D", {10, 0, 30});
  roads.Road("A", "B", "C");
  roads.Road("C", "D", "A");  // the way back goes round
  w.Frames(1);

  EXPECT_EQ(Search(roads, "A", "A"), Names{"A"});
  EXPECT_EQ(Search(roads, "A", "C"), (Names{"A", "B", "C"}));
  EXPECT_EQ(Search(roads, "C", "B"), (Names{"C", "D", "A", "B"}));

  // The shortest way wins, whatever its number of stops.
  roads.Add("Far", {10, 0, -20});
  roads.Road("C", "Far", "B");
  EXPECT_EQ(Search(roads, "C", "B"), (Names{"C", "Far", "B"}));
  roads.Add("Near1", {17, 0, 5});
  roads.Add("Near2", {13, 0, 5});
  roads.Road("C", "Near1", "Near2", "B");
  EXPECT_EQ(Search(roads, "C", "B"), (Names{"C", "Near1", "Near2", "B"}));
}

TEST(RoadSearch, ATargetBehindAOneWayRoadHasNoRoute) {
  eng::testing::TestWorld w;
  TestRoads roads(w.NewScene());
  roads.Add("A", {0, 0, 0});
  roads.Add("B", {10, 0, 0});
  roads.Road("B", "A");
  w.Frames(1);
  EXPECT_EQ(Search(roads, "B", "A"), (Names{"B", "A"}));
  EXPECT_EQ(Search(roads, "A", "B"), Names{"(no route)"});
  EXPECT_FALSE(AStarPathfinder().FindPath(roads["A"], nullptr).has_value());
}

// Two roads of exactly 10 from S to E, over L (north) and R (south).
TEST(RoadSearch, OfTwoEqualRoutesTheOneAppendedFirstIsFound) {
  struct Case {
    Names startRoads;  // S's roads, in order
    Names route;
  };
  for (const Case& c : {Case{{"L", "R"}, {"S", "L", "E"}}, Case{{"R", "L"}, {"S", "R", "E"}}}) {
    eng::testing::TestWorld w;
    TestRoads roads(w.NewScene());
    roads.Add("S", {0, 0, 0});
    roads.Add("L", {3, 0, 4});
    roads.Add("R", {3, 0, -4});
    roads.Add("E", {6, 0, 0});
    for (const std::string& n : c.startRoads) roads.Road("S", n);
    // E is appended from the first side with f 10, behind the second side's
    // node with f 10: the second side is expanded first, and its equal cost
    // to E keeps the first predecessor.
    roads.Road("L", "E");
    roads.Road("R", "E");
    w.Frames(1);
    EXPECT_EQ(Search(roads, "S", "E"), c.route) << c.startRoads[0] << " first";
  }
}

TEST(RoadSearch, ANodeWhoseCostImprovesKeepsItsPlaceInTheOpenList) {
  eng::testing::TestWorld w;
  TestRoads roads(w.NewScene());
  roads.Add("S", {0, 0, 0});
  roads.Add("A", {2, 0, 0});  // on the straight line to E: f 8
  roads.Add("B", {0, 0, 0});  // at S's position: joined at cost 0, f 8
  roads.Add("X", {4, 0, 3});
  roads.Add("Y", {4, 0, -3});
  roads.Add("E", {8, 0, 0});
  roads.Road("S", "A");
  roads.Road("S", "B");
  // A (expanded first) appends X at cost 2 + 3.6; B appends Y at cost 5 and
  // improves X to 5. X and Y then both have f 10, X nearer the front.
  roads.Road("A", "X");
  roads.Road("B", "Y");
  roads.Road("B", "X");
  roads.Road("X", "E");
  roads.Road("Y", "E");
  w.Frames(1);
  EXPECT_EQ(Search(roads, "S", "E"), (Names{"S", "B", "X", "E"}));
}

TEST(RoadSearch, DistancesAreStraightLinesInAllThreeAxes) {
  eng::testing::TestWorld w;
  TestRoads roads(w.NewScene());
  Waypoint& a = roads.Add("A", {1, 2, 3});
  Waypoint& b = roads.Add("B", {2, 4, 5});
  Waypoint& c = roads.Add("C", {1, 2, 3});
  w.Frames(1);
  EXPECT_EQ(AStarPathfinder::Heuristic(a, b), 3.0f);
  EXPECT_EQ(AStarPathfinder::Heuristic(b, a), 3.0f);
  EXPECT_EQ(AStarPathfinder::Heuristic(a, c), 0.0f);

  // A waypoint at the same position is a road like any other.
  roads.Road("A", "C", "B");
  EXPECT_EQ(Search(roads, "A", "B"), (Names{"A", "C", "B"}));
}

TEST(RoadSearch, TheLowestEstimateNearestTheFrontIsExpandedNext) {
  eng::testing::TestWorld w;
  TestRoads roads(w.NewScene());
  Waypoint* a = &roads.Add("A", {});
  Waypoint* b = &roads.Add("B", {});
  Waypoint* c = &roads.Add("C", {});
  w.Frames(1);
  AStarPathfinder::Visits visits;
  visits[a].f = 4;
  visits[b].f = 2;
  visits[c].f = 2;
  EXPECT_EQ(AStarPathfinder::GetLowestFScoreNode({a, b, c}, visits), b);
  EXPECT_EQ(AStarPathfinder::GetLowestFScoreNode({c, a, b}, visits), c);
  EXPECT_EQ(AStarPathfinder::GetLowestFScoreNode({a}, visits), a);

  // The rebuilt route runs from the first node without a predecessor.
  visits[c].cameFrom = b;
  visits[b].cameFrom = a;
  EXPECT_EQ(AStarPathfinder::ReconstructPath(visits, c), (Route{a, b, c}));
  EXPECT_EQ(AStarPathfinder::ReconstructPath(visits, a), Route{a});
}

struct Traffic {
  eng::testing::TestWorld w;
  TestRoads roads{w.NewScene()};
  TrafficManager& manager = roads.scene.CreateObject("TrafficManager").AddComponent<TrafficManager>();
  Vehicle& cart = roads.scene.CreateObject("Cart").AddComponent<Vehicle>();

  Traffic() {
    roads.Add("A", {0, 0, 0});
    roads.Add("B", {10, 0, 0});
    roads.Add("C", {20, 0, 0});
    roads.Road("A", "B", "C");
    w.Frames(1);
  }
};

TEST(TrafficManager, HandsTheRouteToTheVehicle) {
  Traffic t;
  ASSERT_EQ(TrafficManager::RegisteredInstance(), &t.manager);
  t.manager.StartVehicleMovement(t.roads["A"], t.roads["C"], &t.cart);
  EXPECT_EQ(NamesOf(t.cart.path), (Names{"A", "B", "C"}));
  EXPECT_EQ(t.cart.finalWaypoint.Get(), t.roads["C"]);
  EXPECT_EQ(t.cart.currentIndex, 0);
  EXPECT_EQ(t.w.Logs().Count(eng::LogLevel::Error), 0) << t.w.Logs().Dump();
}

TEST(TrafficManager, ATargetThatCannotBeReachedIsReportedAndTheVehicleKeepsItsRoute) {
  Traffic t;
  t.manager.StartVehicleMovement(t.roads["A"], t.roads["B"], &t.cart);
  t.cart.currentIndex = 2;  // the cart has finished that route
  t.manager.StartVehicleMovement(t.roads["C"], t.roads["A"], &t.cart);
  ASSERT_EQ(t.w.Logs().Count(eng::LogLevel::Error), 1) << t.w.Logs().Dump();
  const eng::LogEntry& error = t.w.Logs().Entries().back();
  EXPECT_EQ(error.message, "Path not found between 'C' and 'A'.");
  EXPECT_EQ(error.context, "Cart");
  EXPECT_EQ(NamesOf(t.cart.path), (Names{"A", "B"}));
  EXPECT_EQ(t.cart.finalWaypoint.Get(), t.roads["B"]);
  EXPECT_EQ(t.cart.currentIndex, 2);
}

TEST(TrafficManager, MissingArgumentsAreEachReportedAndNothingIsPlanned) {
  struct Case {
    bool start, end, vehicle;
    Names errors;
  };
  const std::string all = "TrafficManager: Cannot start movement with null parameters.";
  const Case cases[] = {
      {false,
       false,
       false,
       {"TrafficManager: Start waypoint is null.", "TrafficManager: End waypoint is null.",
        "TrafficManager: Vehicle is null.", all}},
      {true, false, true, {"TrafficManager: End waypoint is null.", all}},
      {true, true, false, {"TrafficManager: Vehicle is null.", all}},
  };
  for (const Case& c : cases) {
    Traffic t;
    t.w.Logs().Clear();
    t.manager.StartVehicleMovement(c.start ? t.roads["A"] : nullptr, c.end ? t.roads["C"] : nullptr,
                                   c.vehicle ? &t.cart : nullptr);
    Names errors;
    for (const eng::LogEntry& e : t.w.Logs().Entries()) {
      EXPECT_EQ(e.level, eng::LogLevel::Error);
      EXPECT_EQ(e.context, "TrafficManager");
      errors.push_back(e.message);
    }
    EXPECT_EQ(errors, c.errors);
    EXPECT_TRUE(t.cart.path.empty());
  }
}

}  // namespace
