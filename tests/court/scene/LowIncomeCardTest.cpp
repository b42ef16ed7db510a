// The family view's low-income timer in the game scene: when it runs out,
// the decision engine deals its low-income card about the poorest grown
// member, and the card opens as the next one of the family view.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/time/PlayTimeManager.h"
#include "tests/court/actions/CardFixture.h"

namespace card_test {
namespace {

class LowIncomeCard : public CardTest {
 protected:
  // Answers every open card (and closes its result) until none is open.
  void AnswerOpenCards() {
    for (int i = 0; i < 10 && Open(); ++i) Click(0);
  }
};

TEST_F(LowIncomeCard, TheTimerDealsALowIncomeCardToThePoorestGrownMember) {
  ASSERT_EQ(State(), GameStates::TREE_VIEW);
  AnswerOpenCards();
  ASSERT_FALSE(Open());
  Character* poorest = Tree().GetLowestIncomeChar();
  ASSERT_NE(poorest, nullptr);

  PlayTimeManager& timer = *PlayTimeManager::RegisteredInstance();
  timer._lowIncomeActionCounter = timer._lowIncomeActionTriggerLimit;  // one frame short
  w_.Frames(1);
  EXPECT_FLOAT_EQ(timer._lowIncomeActionCounter, 0) << "the timer starts over";

  for (int i = 0; i < 40 && !Open(); ++i) w_.Seconds(0.25);
  ASSERT_TRUE(Open());
  const auto& low = Actions().LowIncomeAction;  // one of the low-income cards
  ASSERT_TRUE(Actions().SelectedAction);
  EXPECT_TRUE(std::any_of(low.begin(), low.end(),
                          [&](const ActionContainer& e) { return e.Action == Actions().SelectedAction; }));
  EXPECT_EQ(Actions().SelectedCharacter.Get(), poorest);
  EXPECT_EQ(Title(), Actions().SelectedAction->Title);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

}  // namespace
}  // namespace card_test
