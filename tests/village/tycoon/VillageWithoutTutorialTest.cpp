// The village without its tutorial: once the village is active (at start, or
// when it becomes active) and no village tutorial is registered, the
// tutorial's steps count as completed and every building is clickable; with
// a tutorial in the game, or before the village is active, nothing changes.
#include <gtest/gtest.h>

#include "core/neighbours/IPopulationManager.h"
#include "tests/village/tycoon/TycoonFixture.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/tycoon/VillageWithoutTutorial.h"

namespace {

struct Case {
  const char* name;
  bool tutorial;   // a village tutorial is registered
  bool active;     // the village is active at start
  bool activated;  // the village becomes active later
  bool opens;
};

class VillageWithoutTutorialTest : public tycoon_test::TycoonTest,
                                   public ::testing::WithParamInterface<Case> {};

int Clickable(const BuildingFinder& finder) {
  int n = 0;
  for (const auto* list : {&finder.BuildingList, &finder.HouseList})
    for (const auto& b : *list)
      if (b.Get() && b->IsClickable()) ++n;
  return n;
}

TEST_P(VillageWithoutTutorialTest, OpensTheActiveVillageOnlyWithoutATutorial) {
  const Case c = GetParam();
  Build([&](GameData& game) { game.Tutorial->IsTycoonActive = c.active; });
  if (!c.tutorial) ITycoonTutorialManager::Unregister(&tutorial_);
  eng::Scene& scene = *w_.Engine().Scenes().LoadedScenes().front();
  scene.CreateObject("VillageWithoutTutorial").AddComponent<VillageWithoutTutorial>().finder =
      &T().village.finder;
  w_.Frames(1);
  if (c.activated) {
    Game().Tutorial->IsTycoonActive = true;
    IPopulationManager::OnTycoonActive->Raise();
  }
  const BuildingFinder& finder = T().village.finder;
  const int buildings = static_cast<int>(finder.BuildingList.size() + finder.HouseList.size());
  ASSERT_GT(buildings, 0);
  EXPECT_EQ(Game().Tutorial->TycoonStepsCompleted, c.opens);
  if (c.opens)
    EXPECT_EQ(Clickable(finder), buildings);
  else
    EXPECT_EQ(Clickable(finder), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, VillageWithoutTutorialTest,
                         ::testing::Values(Case{"ActiveAtStart", false, true, false, true},
                                           Case{"ActivatedLater", false, false, true, true},
                                           Case{"NotYetActive", false, false, false, false},
                                           Case{"WithATutorial", true, true, true, false}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
