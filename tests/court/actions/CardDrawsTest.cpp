#include "court/actions/CardDraws.h"

#include <gtest/gtest.h>

#include <set>

#include "court/cards/ActionSO.h"
#include "engine/testing/TestWorld.h"

namespace {

eng::AssetRef<ActionSO> CardAt(int levelBits, const std::string& name) {
  auto card = std::make_shared<ActionSO>(name);
  card->LEVEL = FlagsFromBits<ActionLevel>(levelBits);
  return card;
}

// Draws as a caller does: the drawn entry is marked used.
ActionContainer* DrawAndMark(std::vector<ActionContainer>& pool, ActionLevel level) {
  ActionContainer* e = CardDraws::GetRandomAction(pool, level);
  if (e) e->IsPassive = true;
  return e;
}

TEST(CardDraws, ALevelIsGoneThroughBeforeACardOfItComesBack) {
  eng::testing::TestWorld w;
  std::vector<ActionContainer> pool{ActionContainer(CardAt(1, "a")), ActionContainer(CardAt(1, "b")),
                                    ActionContainer(CardAt(1, "c"))};
  std::set<const ActionSO*> seen;
  for (int i = 0; i < 3; ++i) seen.insert(DrawAndMark(pool, ActionLevel::Level_1)->Action.get());
  EXPECT_EQ(seen.size(), 3u);
  for (const ActionContainer& e : pool) EXPECT_TRUE(e.IsPassive);
  ASSERT_NE(CardDraws::GetRandomAction(pool, ActionLevel::Level_1), nullptr);
  for (const ActionContainer& e : pool) EXPECT_FALSE(e.IsPassive) << "the fourth draw cleared the marks";

  std::vector<ActionContainer> empty;
  EXPECT_EQ(CardDraws::GetRandomAction(empty, ActionLevel::Level_1), nullptr);
}

TEST(CardDraws, ACardOfSeveralLevelsWaitsForTheWholePool) {
  eng::testing::TestWorld w;
  // The only level-1 card carries levels 1 and 2; a level-4 card is free.
  std::vector<ActionContainer> pool{ActionContainer(CardAt(3, "both"), true),
                                    ActionContainer(CardAt(4, "other"))};
  ActionContainer* e = CardDraws::GetRandomAction(pool, ActionLevel::Level_1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Action->Name(), "other") << "the level reset leaves a card of two levels used";
  EXPECT_TRUE(pool[0].IsPassive);

  // With every card used, all marks are cleared and the whole pool is drawn from.
  pool[1].IsPassive = true;
  EXPECT_NE(CardDraws::GetRandomAction(pool, ActionLevel::Level_1), nullptr);
  EXPECT_FALSE(pool[0].IsPassive);
  EXPECT_FALSE(pool[1].IsPassive);

  // A level no card carries takes any free card.
  pool[0].IsPassive = true;
  EXPECT_EQ(CardDraws::GetRandomAction(pool, ActionLevel::Level_5)->Action->Name(), "other");
}

}  // namespace
