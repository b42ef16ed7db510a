/*
 * Checks the small rules that decision cards, answers and results carry themselves, before any
 * game is running. The objects are built by hand and passed straight to the call under test, so a
 * failure points to the card classes and not to the shipped content. The tests go from level flags
 * and default values through title rules, pool lookups and type names to the texts written by a
 * language. Only the last test needs a test world, because it counts the lines that the answer
 * checks write to the log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "court/cards/ActionClass.h"
#include "court/cards/ActionData.h"
#include "court/cards/ActionLevel.h"
#include "court/cards/ActionSO.h"
#include "court/cards/ActionType.h"
#include "court/cards/OptionSO.h"
#include "court/cards/OutcomeData.h"
#include "court/cards/OutcomeSO.h"
#include "engine/testing/TestWorld.h"

namespace {

TEST(ActionLevels, ACardMatchesTheLevelsItCarries) {
  const ActionLevel levels[] = {ActionLevel::Level_1, ActionLevel::Level_2, ActionLevel::Level_3,
                                ActionLevel::Level_4, ActionLevel::Level_5};
  for (ActionLevel l : levels) {
    // No bits set means that a card matches no level at all, not that it fits everywhere. The
    // value 31 is 1 + 2 + 4 + 8 + 16, one bit for each of the five levels.
    EXPECT_FALSE(MatchesLevel(FlagsFromBits<ActionLevel>(0), l));
    EXPECT_TRUE(MatchesLevel(FlagsFromBits<ActionLevel>(31), l));
  }
  // Level 2 is the bit worth 2 and level 4 the bit worth 8; level 3, worth 4, lies between them
  // and must not match.
  const ActionLevel twoAndFour = FlagsFromBits<ActionLevel>(2 | 8);
  EXPECT_TRUE(MatchesLevel(twoAndFour, ActionLevel::Level_2));
  EXPECT_TRUE(MatchesLevel(twoAndFour, ActionLevel::Level_4));
  EXPECT_FALSE(MatchesLevel(twoAndFour, ActionLevel::Level_3));
  // Map stages use eight bits, so 255 includes the last one, worth 128. For relations, 6 is 2 + 4
  // and leaves out the first band.
  EXPECT_TRUE(MatchesLevel(FlagsFromBits<StageLevel>(255), StageLevel::Level_8));
  EXPECT_FALSE(MatchesLevel(FlagsFromBits<RelationLevel>(6), RelationLevel::Level_1));
}

TEST(ActionAssets, WeightsDefaultToOneHundredAndCardsStartEmpty) {
  EXPECT_EQ(ActionData().Possibility, 100);
  // An entry refers to its follow-up card through a weak pointer, so it does not keep that card
  // alive; a result is held by a shared pointer and is simply null at first.
  EXPECT_TRUE(ActionData().Event.expired());
  EXPECT_EQ(OutcomeData().Possibility, 100);
  EXPECT_EQ(OutcomeData().Event, nullptr);
  ActionSO card;
  EXPECT_TRUE(card.OptionList.empty());
  EXPECT_EQ(card.LEVEL, FlagsFromBits<ActionLevel>(0));
  OptionSO option;
  EXPECT_TRUE(option.OutcomeList.empty());
  EXPECT_TRUE(option.TycoonOutcomeList.empty());
  EXPECT_TRUE(option.ActionList.empty());
}

TEST(ActionAssets, ACardWithoutAnswersShowsItsOwnResult) {
  ActionSO card;
  // Having a result does not count as having an answer: only the list of answers decides.
  card.SelectedOutcome = std::make_shared<OutcomeSO>();
  EXPECT_FALSE(card.HasOption());
  card.OptionList.push_back(std::make_shared<OptionSO>());
  EXPECT_TRUE(card.HasOption());
}

TEST(ActionAssets, SpecialTitles) {
  ActionSO card;
  // The two title rules differ: the war title must match in capitals, while the loan title ignores
  // case but must still be the whole title.
  card.Title = "WAR";
  EXPECT_TRUE(card.IsWarTitle());
  card.Title = "war";
  EXPECT_FALSE(card.IsWarTitle());
  for (const char* loan : {"LOAN", "loan", "Loan"}) {
    card.Title = loan;
    EXPECT_TRUE(card.IsLoanTitle()) << loan;
  }
  card.Title = "A loan";
  EXPECT_FALSE(card.IsLoanTitle());
}

TEST(ActionClassLookups, FindTheEntryHoldingTheCardOrNone) {
  auto a = std::make_shared<ActionSO>();
  auto b = std::make_shared<ActionSO>();
  ActionClass pools;
  // The same card stands here twice, the second time marked passive. The lookup must return the
  // first entry, and its address within the pool rather than a copy, so that a caller can change
  // that entry's mark.
  pools.EconomyActions = {ActionContainer(a), ActionContainer(a, true)};
  pools.PopulationActions = {ActionContainer(b)};
  EXPECT_EQ(pools.HasTheSelectedEconomyAction(a.get()), &pools.EconomyActions[0]);
  EXPECT_EQ(pools.HasTheSelectedPopulationAction(b.get()), &pools.PopulationActions[0]);
  EXPECT_EQ(pools.HasTheSelectedEconomyAction(b.get()), nullptr);
  EXPECT_EQ(pools.HasTheSelectedPopulationAction(a.get()), nullptr);
  EXPECT_EQ(pools.HasTheSelectedHappinessAction(a.get()), nullptr);
  EXPECT_EQ(pools.HasTheSelectedOtherAction(a.get()), nullptr);
  // Null finds nothing in an empty pool and causes no fault.
  EXPECT_EQ(pools.HasTheSelectedOtherAction(nullptr), nullptr);
}

TEST(ActionTypes, NamesRoundTrip) {
  for (int i = 0; i <= 20; ++i) {
    const auto type = static_cast<ActionType>(i);
    EXPECT_EQ(ParseActionType(ActionTypeName(type)), type);
  }
  EXPECT_EQ(ActionTypeName(ActionType::ENEMY_ATTACK), "ENEMY_ATTACK");
  // An unknown name gives no value, and a number just past the last type gives an empty name, so
  // neither is mistaken for a real type.
  EXPECT_FALSE(ParseActionType("BATTLE"));
  EXPECT_TRUE(ActionTypeName(static_cast<ActionType>(21)).empty());
}

TEST(ActionAssets, LanguageWritesDescriptionsAndTheCardTitleOnlyWhenPresent) {
  // "CARD" has no "CARD_title" beside it, so that card keeps its title and gets only the new
  // description. "OTHER" has both and changes both.
  LocalizationDictionary texts{{"CARD", "Neuer Text"}, {"OTHER", "x"}, {"OTHER_title", "Neuer Titel"}};
  ActionSO card;
  card.localizationKey = "CARD";
  card.Title = "Old title";
  card.ApplyLocalization(texts.at("CARD"), texts);
  EXPECT_EQ(card.Description, "Neuer Text");
  EXPECT_EQ(card.Title, "Old title");

  ActionSO other;
  other.localizationKey = "OTHER";
  other.ApplyLocalization(texts.at("OTHER"), texts);
  EXPECT_EQ(other.Title, "Neuer Titel");

  OptionSO answer;
  // The text is passed in directly, so an answer needs no key of its own here; results work the
  // same way.
  answer.ApplyLocalization("Ja", texts);
  EXPECT_EQ(answer.Description, "Ja");
  OutcomeSO result;
  result.ApplyLocalization("Gut", texts);
  EXPECT_EQ(result.Description, "Gut");
}

TEST(ActionAssets, ResultClickRunsTheBoundActions) {
  OutcomeSO o;
  o.InvokeOnClick();  // nothing bound: nothing happens
  int clicks = 0;
  o.OnClick.Add([&] { ++clicks; });
  o.InvokeOnClick();
  EXPECT_EQ(clicks, 1);
}

TEST(OptionChecks, LogTheAnswerWhenTheirConditionHolds) {
  eng::testing::TestWorld w;
  auto answer = std::make_shared<OptionSO>("Answer_A");
  answer->Description = "Ask _";
  answer->IsRewarded = true;
  answer->OutcomeList.push_back(OutcomeData());
  // The answer is rewarded, has an underscore in its text and holds an entry without a result, so
  // each of these three checks writes one line.
  answer->GetRewardedOptions();
  answer->LogUnderscore();
  answer->CheckNoneOutcome();
  answer->OutcomeHas();  // has an entry: no line
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Info, "Answer_A"), 3);

  auto empty = std::make_shared<OptionSO>("Answer_B");
  empty->OutcomeHas();
  // The list is still empty, but a key of this kind exempts the answer, so the second call is
  // silent and the count stays at one.
  empty->localizationKey = "DovlinTycoonMissions_1";
  empty->OutcomeHas();
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Info, "Answer_B"), 1);
}

}  // namespace
