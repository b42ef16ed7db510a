// One farm worker's whole trip in the game scene's village.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tests/village/food/FoodChainFixture.h"

namespace {

using village_test::FoodChainTest;

// Follows a single hired worker through the village second by second and prints what it did as
// text. A state is recognised by comparing the worker's current state pointer with the addresses
// of its own state members, and the resulting name goes into a trace line with position, path
// progress and stock.
const char* StateName(const Worker& w) {
  const WorkerState* s = w.CurrentState;
  if (!s) return "none";
  if (s == &w.IdleState) return "Idle";
  if (s == &w.SeedState) return "Seed";
  if (s == &w.HarvestState) return "Harvest";
  if (s == &w.WindmillState) return "Windmill";
  if (s == &w.CookHouseState) return "CookHouse";
  if (s == &w.FoodTradeState) return "FoodTrade";
  return "GoToTownHall";
}

TEST_F(FoodChainTest, Diagnose) {
  BuildChain(1);
  ToVillage();
  ASSERT_EQ(Workers().size(), 1u);
  Worker& w = *Workers()[0];
  std::string trace =
      fmt::format("hall {} farm {} free {}\n", static_cast<int>(Hall().CurrentState()),
                  static_cast<int>(TheFarm().CurrentState()), TheFarm().GetFreeCropCreator() != nullptr);
  // Two minutes in one-second steps; a state that begins and ends between two samples leaves no
  // line.
  for (int i = 0; i < 120; ++i) {
    w_.Seconds(1);
    const auto p = w.GetTransform().Position();
    // Looks ahead from the worker over its own stopping distance, to show what stands in its way.
    const auto hit = eng::Physics::Raycast(p, w.GetTransform().Forward(), w.stopDistance,
                                           eng::Physics::DefaultRaycastLayers, false);
    if (hit) trace += "hit " + hit->collider->Owner().Name() + "\n";
    trace += fmt::format("{} {} ({:.0f},{:.0f},{:.0f}) can={} path={}/{} stop={} q={} food={}\n", i,
                         StateName(w), p.x, p.y, p.z, w.CanMove, w.currentIndex, w.path.size(), w.isStopped,
                         Hall().SpawnQueue.size(), Food());
  }
  ADD_FAILURE() << trace << w_.Logs().Dump();
}

}  // namespace
