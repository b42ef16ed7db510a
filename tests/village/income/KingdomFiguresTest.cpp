// The kingdom's per-second figures of the game scene, from the saved game.
#include <gtest/gtest.h>

#include <optional>

#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/NodeData.h"
#include "core/state/GlobalVariables.h"
#include "engine/testing/TestWorld.h"
#include "tests/presentation/scene/PresentationRig.h"
#include "village/scene/BuildVillageObjects.h"

namespace {

// Checks the kingdom's income and population per second by editing the saved game and asking the
// managers again. Members are added as plain saved records without characters in the scene, so the
// sums must come from the save data, joined with the base rates of the owned lands. Each step
// builds on the figures left by the one before.
GameData& Game() {
  return *GlobalVariables::GameData.Get();
}

save::Ptr<NodeData> Member(int id, int income, int population, bool dead = false) {
  auto node =
      NodeData::Create("Member", "Deradur", true, 0, 30, false, dead, false, 0, -1, 0, 0, -1, {}, id, true);
  node->Resource->IncomePerSeconds = income;
  node->Resource->PopulationPerSeconds = population;
  return node;
}

TEST(KingdomFigures, LivingMembersAndOwnedLandsMakeTheKingdomsFigures) {
  eng::testing::TestWorld w;
  // Filled inside the build callback, because the village objects can be made only once the scene
  // exists.
  std::optional<VillageObjects> village;
  PresentationRig b = PresentationRig::Build(
      w, [&](eng::Scene& scene, PresentationRig&) { village.emplace(BuildVillageObjects(scene)); });
  IIncomeManager* income = IIncomeManager::Current();
  IPopulationManager* population = IPopulationManager::Current();
  // The figures are read through the registered interfaces, so these must be the managers of this
  // very scene.
  ASSERT_EQ(income, &village->income);
  ASSERT_EQ(population, &village->population);

  // A new game: the first land's base figures.
  LandData& first = *Game().Map->GetInitialLandData();
  first.BaseIncomePerSec = 10;
  first.BasePopulationPerSec = 8;
  EXPECT_EQ(income->GetIncomePerSecond(), 10);
  EXPECT_EQ(population->GetPopulationPerSecond(), 8);

  Game().Family->Nodes->push_back(Member(1, 6, 4));
  Game().Family->Nodes->push_back(Member(2, -30, 2));
  Game().Family->Nodes->push_back(Member(3, 1000, 1000, true));  // dead: nothing
  // 10 from the land + 6 - 30 = -14; the sum may go below zero, and the dead member's 1000 is left
  // out.
  EXPECT_EQ(income->GetIncomePerSecond(), -14) << "a kingdom that loses money";
  // 8 from the land + 4 + 2 = 14.
  EXPECT_EQ(population->GetPopulationPerSecond(), 14);

  // A land of another kingdom does not count; a second owned land does.
  for (auto& land : *Game().Map->LandList)
    if (land.get() != &first) {
      land->BaseIncomePerSec = 100;
      land->Family = KingdomFamily::DERADUR;
      break;
    }
  EXPECT_EQ(income->GetIncomePerSecond(), -14) << "until the player's land list is rebuilt";
  // The figures read the stored list of owned lands, so a change of family counts only after this
  // call: -14 + 100 = 86.
  Game().Map->SetOwnedLandList();
  EXPECT_EQ(income->GetIncomePerSecond(), 86);

  // No members and no lands: 0.
  Game().Family->Nodes->clear();
  Game().Map->OwnedLandList->clear();
  EXPECT_EQ(income->GetIncomePerSecond(), 0);
  EXPECT_EQ(population->GetPopulationPerSecond(), 0);
}

}  // namespace
