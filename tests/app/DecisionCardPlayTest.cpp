// The built program in play mode, on a saved dynasty in the family view: a
// decision card opens on its own, its answers are buttons, an answer shows
// the result and OK closes it so that game time runs on; a member's death
// card; the ruler's death card and the choice of a successor.
#include <gtest/gtest.h>

#include "core/save/ResourceData.h"
#include "core/save/TimeData.h"
#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

// The dynasty on the last day of a year: a member past its death age dies
// at the new year, which the calendar reaches at once.
class DecisionCardPlay : public play_test::SavedGamePlay {
 protected:
  void SaveADynasty(int kingAge, int queenAge) {
    SavedGamePlay::SaveADynasty(kingAge, queenAge, [](GameData& game) {
      for (const auto& node : *game.Family->Nodes) node->Character->DeadAge = 80;
      game.Time->CurrentDate = eng::DateTime(600, 12, 31);
    });
  }
};

using play_test::After;

TEST_F(DecisionCardPlay, ACardOpensItsAnswerShowsTheResultAndOkLetsTimeRunOn) {
  SaveADynasty(46, 45);
  const std::string out = Play("wait 4\ntap \"Sell it abroad +$800\"\ntap \"OK\"\nwait 7\nevents\nquit\n");
  const std::string card = After(out, "wait 4");
  EXPECT_NE(card.find("canvas \"ActionCanvas\""), std::string::npos) << out;
  EXPECT_NE(card.find("\"Bumper Harvest\""), std::string::npos);
  EXPECT_NE(card.find("] button \"Sell it abroad +$800\""), std::string::npos);
  EXPECT_NE(card.find("] button \"Fill the granaries\""), std::string::npos);
  const std::string result = out.substr(out.find("> tap \"Sell"));
  EXPECT_NE(result.find("\"Foreign gold fills the treasury.\""), std::string::npos) << out;
  EXPECT_NE(result.find("] button \"OK\""), std::string::npos);
  // OK closes the card; game time runs and the next card of the opening list follows.
  const std::string later = After(out, "wait 7");
  EXPECT_NE(later.find("\"Refugees at the Gate\""), std::string::npos) << out;
  const std::string events = After(out, "events");
  EXPECT_NE(events.find("Levels level_status=start;player_unique_level=1;player_selection=-1"),
            std::string::npos)
      << out;
  EXPECT_NE(events.find("Levels level_status=end;player_unique_level=1;player_selection=0"),
            std::string::npos);
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

TEST_F(DecisionCardPlay, AMemberPastItsDeathAgeGetsItsDeathCardAtTheNewYear) {
  SaveADynasty(46, 85);
  const std::string out = Play("wait 1\ntap \"Rest in peace\"\ntap \"OK\"\nwait 1\nquit\n");
  const std::string card = After(out, "wait 1");
  EXPECT_NE(card.find("\"Final Breath\""), std::string::npos) << out;
  EXPECT_NE(card.find("\"Eleanor passed away peacefully in the night. The court mourns.\""),
            std::string::npos);
  EXPECT_NE(out.find("\"Black banners hang from every tower.\""), std::string::npos) << out;
  EXPECT_EQ(out.find("Choose the new ruler"), std::string::npos) << "the ruler lives";
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

TEST_F(DecisionCardPlay, TheRulersDeathAsksForASuccessorWhoReignsOnTheNextCard) {
  SaveADynasty(90, 45);
  const std::string out =
      Play("wait 1\ntap \"Long live the crown\"\ntap \"OK\"\ntap \"Bertram\"\nwait 8\nevents\nquit\n");
  EXPECT_NE(After(out, "wait 1").find("\"The Crown Passes\""), std::string::npos) << out;
  ASSERT_NE(out.find("canvas \"CharacterSelectionCanvas\""), std::string::npos) << out;
  const std::string choice = out.substr(out.find("canvas \"CharacterSelectionCanvas\""));
  EXPECT_NE(choice.find("\"Choose the new ruler\""), std::string::npos) << out;
  EXPECT_NE(choice.find("] button \"Eleanor\"\n  \"Age\"\n  \"46\""), std::string::npos);
  EXPECT_NE(choice.find("] button \"Bertram\"\n  \"Age\"\n  \"25\""), std::string::npos);
  const std::string next = After(out, "wait 8");
  EXPECT_NE(next.find("\"Refugees at the Gate\""), std::string::npos) << out;
  EXPECT_NE(next.find("widget \"Bertram\""), std::string::npos) << "the card is the new king's";
  EXPECT_NE(After(out, "events")
                .find("player_unique_level=2;player_selection=-1;level_stage=1;new_member=3;new_king=2"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

// A loan that fell due yesterday is settled on the calendar's first day: the
// repayment card when the treasury holds the amount, else the debt collectors,
// whose OK ends the reign.
TEST_F(DecisionCardPlay, ADueLoanIsRepaidOrTakesTheCrown) {
  for (const bool repaid : {true, false}) {
    SavedGamePlay::SaveADynasty(46, 45, [&](GameData& game) {
      game.Time->CurrentDate = eng::DateTime(600, 6, 1);
      game.Resource->HasLoan = true;
      game.Resource->LoanAmount = repaid ? 100 : 1e15;
      game.Resource->LoanEndData = eng::DateTime(600, 5, 31);
    });
    const std::string out = Play("wait 0.5\ntap \"OK\"\nwait 0.5\nquit\n");
    const std::string card = After(out, "wait 0.5");
    EXPECT_NE(card.find(repaid ? "\"Debt Repaid\"" : "\"The Debt Collectors\""), std::string::npos) << out;
    EXPECT_NE(card.find("] button \"OK\""), std::string::npos) << out;
    EXPECT_NE(
        card.find(repaid ? "\"The moneylenders count every coin, twice, and leave satisfied.\""
                         : "\"The loan is due and the vaults are empty. The moneylenders take the crown "
                           "itself.\""),
        std::string::npos)
        << out;
    const std::string after = out.substr(out.find("> tap \"OK\""));
    EXPECT_EQ(after.find("state LEVEL_FAIL\n") != std::string::npos, !repaid) << out;
    EXPECT_EQ(After(out, "tap \"OK\"").find("canvas \"ActionCanvas\""), std::string::npos) << out;
    EXPECT_EQ(out.find("a loan is due"), std::string::npos) << out;
    EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
  }
}

// Once the village tutorial is done, the village view raises its own card,
// which opens at once and leaves the village's time running.
TEST_F(DecisionCardPlay, TheVillageRaisesItsCardOnItsOwnTimer) {
  SavedGamePlay::SaveADynasty(46, 45, [](GameData& game) { game.Tutorial->TycoonStepsCompleted = true; });
  const std::string out = Play("wait 0.5\nstate TYCOON\nwait 115\nwait 2\nquit\n");
  EXPECT_EQ(After(out, "wait 115").find("canvas \"ActionCanvas\""), std::string::npos) << out;
  const std::string card = After(out, "wait 2");
  EXPECT_NE(card.find("state TYCOON\n"), std::string::npos) << out;
  EXPECT_NE(card.find("canvas \"ActionCanvas\""), std::string::npos) << out;
  const bool village = card.find("\"The Old Well\"") != std::string::npos ||
                       card.find("\"Market Day\"") != std::string::npos ||
                       card.find("\"Wagons on the Road\"") != std::string::npos ||
                       card.find("\"A Pedlar\"") != std::string::npos ||
                       card.find("\"A Village Wedding\"") != std::string::npos;
  EXPECT_TRUE(village) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

// The see-through control sits on the open card, after its answers.
TEST_F(DecisionCardPlay, HoldingTheSeeThroughControlClicks) {
  SaveADynasty(46, 45);
  const std::string out = Play("wait 4\nsounds\nhold \"SeeThroughButton\" 0.5\nsounds\nquit\n");
  EXPECT_NE(After(out, "wait 4").find("] widget \"SeeThroughButton\"\n"), std::string::npos) << out;
  const std::size_t hold = out.find("> hold \"SeeThroughButton\" 0.5\n");
  ASSERT_NE(hold, std::string::npos) << out;
  EXPECT_NE(out.find(" Play Click\n", hold), std::string::npos) << out;
  EXPECT_EQ(out.find(" Play Click\n"), out.find(" Play Click\n", hold)) << "no click before the hold";
}

}  // namespace
