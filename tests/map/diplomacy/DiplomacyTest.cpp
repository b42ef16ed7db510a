// The diplomacy page of the selected-land panel: the option list of each
// relation band and the relation bar, the options' amounts, labels and
// usability, the shared cooldowns, the roll and its effects, the outcome
// view, the vassal attempt, the diplomacy tutorial and the press that the
// page refuses when it has gone stale.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/save/TimeData.h"
#include "core/util/KingdomFamilyExtensions.h"
#include "core/util/Utility.h"
#include "court/family/Character.h"
#include "court/family/CharacterImageClickHandler.h"
#include "court/family/FamilyTreeManager.h"
#include "map/allies/AllySectionHandler.h"
#include "map/diplomacy/LandCanvasDiplomacyTutorial.h"
#include "map/diplomacy/LandRelationHandler.h"
#include "map/lands/LandColorController.h"
#include "tests/map/diplomacy/DiplomacyRig.h"

namespace {

using map_test::DiplomacyTest;

// Built during static initialisation, before a fixture exists, so GetDisplayName has to work
// without a running world.
const std::string kEmberfall = KingdomFamilyExtensions::GetDisplayName(KingdomFamily::EMBERFALL);

// Builds the kingdom name as the page prints it inside a description. The colour comes from the
// registered LandColorController, whose pointer is used unchecked, so call this from a test body,
// once the fixture has set the map up, and not from a namespace-scope constant.
std::string Colored(KingdomFamily kingdom) {
  return "<b><color=" +
         Utility::GetHexaCode(LandColorController::RegisteredInstance()->GetBackgroundColor(kingdom)) + ">" +
         KingdomFamilyExtensions::GetDisplayName(kingdom) + "</color></b>";
}

// Relations 39 and 40 stand on either side of the lower band edge, and 80 lies in the top band, so
// moving the lower edge by one point breaks a case. The same colour is expected on the bar and on
// the band's name.
TEST_F(DiplomacyTest, TheRelationPicksTheListAndColoursTheBar) {
  struct Case {
    int relation;
    std::vector<std::string> keys;
    eng::Color color;
    std::string band;
  };
  const std::vector<Case> cases = {
      {39,
       {"DIPLO_LOW_GOLD", "DIPLO_LOW_PRISONERS", "DIPLO_LOW_REPARATIONS"},
       {1, 0.192f, 0.192f, 1},
       "Enemy"},
      {40,
       {"DIPLO_MID_FEAST", "DIPLO_MID_TRADE", "DIPLO_MID_SETTLERS", "DIPLO_MID_VASSAL",
        "DIPLO_MID_MERCENARIES"},
       {1, 0.45f, 0.192f, 1},
       "Neutral"},
      {80,
       {"DIPLO_HIGH_GIFT", "DIPLO_HIGH_VOLUNTEERS", "DIPLO_HIGH_ALLIANCE", "DIPLO_HIGH_BLESSING"},
       {0.251f, 0.741f, 0.192f, 1},
       "Ally"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relation);
    SetRelation(KingdomFamily::EMBERFALL, c.relation);
    OpenPage(9);
    EXPECT_EQ(Keys(), c.keys);
    const LandRelationHandler& bar = *D()._landRelationHandler.Get();
    EXPECT_TRUE(Shown(bar._relationHeader));
    EXPECT_FALSE(Shown(bar._freeLandHeader));
    // The bar takes a share of one while the text keeps whole points: a relation of 39 fills 0.39
    // and reads "39".
    EXPECT_FLOAT_EQ(bar._relationBar->FillAmount(), c.relation / 100.0f);
    EXPECT_EQ(bar._relationBar->GetColor(), c.color);
    EXPECT_EQ(bar._relationTypeText->GetColor(), c.color);
    EXPECT_EQ(TextOf(bar._relationTypeText), c.band);
    EXPECT_EQ(TextOf(bar._relationValueText), std::to_string(c.relation));
    // The sprite list is indexed by the numeric value of the relation level, so the order of the
    // sprites has to follow the order of that enum.
    EXPECT_EQ(bar._relationIcon->GetSprite(),
              bar._relationSprites[static_cast<int>(LandRelationHandler::GetLandRelationLevel(c.relation))]);
  }
  // A free land and the player's own land show the free-land header only.
  Own(3, KingdomFamily::DERADUR);
  // Land 2 is left free and land 3 has just been given to the player's kingdom.
  for (const int id : {2, 3}) {
    SCOPED_TRACE(id);
    Open(id);
    const LandRelationHandler& bar = *D()._landRelationHandler.Get();
    EXPECT_TRUE(Shown(bar._freeLandHeader));
    EXPECT_FALSE(Shown(bar._relationHeader));
    // The section has to be found even while it is hidden, because front() on an empty result
    // would be undefined.
    EXPECT_FALSE(w_.FindAll<AllySectionHandler>(true).front()->Owner().ActiveInHierarchy()) << "no allies";
  }
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

// Covers the three pay types one after the other, then the label built from the amounts. The level
// and the balance ratio are shared state that each part sets for itself, so the order of the parts
// matters.
TEST_F(DiplomacyTest, AmountsFollowThePayTypeAndTheLabelListsThem) {
  SetPlayer(10000, 2000);
  figures_.income = 12;
  figures_.population = 50;
  // The ratio scales fixed amounts: -100 x 1.5 = -150 and 20 x 1.5 = 30. It stays at 1.5 for the
  // per-second and percentage parts below, whose results show that it is not applied to them.
  Game().DiplomacyBalanceRatio = 1.5f;
  const ButtonAction fixedOption = Option("fixed", [](ButtonActionSO& o) {
    o.MoneyChange = -100;
    o.MoneyChangeStage2 = -1000;
    o.PopulationChange = 20;
  });
  const ButtonActionSO& fixed = *fixedOption.Data;
  struct Case {
    LandLevel level;
    double money;
  };
  // Level1 takes MoneyChange, and the three higher levels take MoneyChangeStage2: -1000 x 1.5 =
  // -1500.
  for (const Case& c : {Case{LandLevel::Level1, -150}, Case{LandLevel::Level2, -1500},
                        Case{LandLevel::Level3, -1500}, Case{LandLevel::Level4, -1500}}) {
    Map().CurrentLandLevel = c.level;
    EXPECT_DOUBLE_EQ(DiplomacyHandler::MoneyChangeOf(fixed), c.money) << static_cast<int>(c.level);
    // GetMoneyChange gives the same amount with its sign turned, so a cost of 150 comes back as
    // +150. Mixing up the two functions would turn a payment into a gain.
    EXPECT_DOUBLE_EQ(D().GetMoneyChange(fixed), -c.money);
  }
  EXPECT_DOUBLE_EQ(DiplomacyHandler::GetPopulationChange(fixed), 30);
  Map().CurrentLandLevel = LandLevel::Level1;

  // Per-second amounts are a rate times a ratio. The income of 12 is raised to 30 first, so 30 x 2
  // = 60. The population figure of 50 is used as it is, so 50 x 3 = 150.
  const ButtonAction perSecOption = Option("persec", [](ButtonActionSO& o) {
    o.MoneyType = DiplomacyPayType::PerSec;
    o.MoneyPerSecRatio = 2;
    o.PopulationType = DiplomacyPayType::PerSec;
    o.PopulationPerSecRatio = 3;
  });
  const ButtonActionSO& perSec = *perSecOption.Data;
  EXPECT_DOUBLE_EQ(DiplomacyHandler::MoneyChangeOf(perSec), 60) << "an income of 12/s counts as 30";
  EXPECT_DOUBLE_EQ(DiplomacyHandler::GetPopulationChange(perSec), 150);
  // A percentage is taken from what the player holds: 10000 x -0.25 = -2500 and 2000 x 0.1 = 200.
  const ButtonAction shareOption = Option("share", [](ButtonActionSO& o) {
    o.MoneyType = DiplomacyPayType::Percentage;
    o.MoneyPercentage = -0.25f;
    o.PopulationType = DiplomacyPayType::Percentage;
    o.PopulationPercentage = 0.1f;
  });
  const ButtonActionSO& share = *shareOption.Data;
  EXPECT_DOUBLE_EQ(DiplomacyHandler::MoneyChangeOf(share), -2500);
  // 0.1f has no exact binary form, so the product misses 200 by a tiny amount. The money share of
  // 0.25 is exact and can be compared more strictly.
  EXPECT_NEAR(DiplomacyHandler::GetPopulationChange(share), 200, 1e-3);

  D().MiddleDiplomacyActions = {Option("Gift",
                                       [](ButtonActionSO& o) {
                                         o.MoneyChange = -2000;
                                         o.PopulationChange = -10;
                                         o.RelationChange = 5;
                                         o.HasChance = true;
                                         o.Chance = 60;
                                       }),
                                Option("Tribute", [](ButtonActionSO& o) { o.MoneyChange = 300; }),
                                Option("Words", [](ButtonActionSO& o) { o.RelationChange = -3; })};
  // Back to one, so that the labels show the amounts exactly as the options state them.
  Game().DiplomacyBalanceRatio = 1;
  OpenPage(9);
  // The parts come in the order money, people, relation, each followed by six spaces, the last one
  // included. Losses are red and gains green, and an amount of zero leaves its part out, as the
  // next two rows show.
  EXPECT_EQ(TextOf(Row(0)._optionText),
            "Gift\n<color=#FF4042>-$2K</color>      <color=#FF4042>-10</color> People      "
            "<color=#4FFF3B>+5</color> Relation      ");
  EXPECT_EQ(TextOf(Row(0)._chanceText), "%60 Chance");
  EXPECT_EQ(TextOf(Row(1)._optionText), "Tribute\n<color=#4FFF3B>+$300</color>      ");
  // Without HasChance the chance text is empty rather than a percentage.
  EXPECT_EQ(TextOf(Row(1)._chanceText), "");
  EXPECT_EQ(TextOf(Row(2)._optionText), "Words\n<color=#FF4042>-3</color> Relation      ");
}

// Both limits are inclusive: holding 1000 is enough to move 1000 but not 1001, and a relation of
// 60 meets a condition of 60 but not 61. The money check uses the size of the amount, so a gain of
// 1001 is blocked as well.
TEST_F(DiplomacyTest, AnOptionNeedsItsRelationAndTheMoneyItMovesEvenAsAGain) {
  SetPlayer(1000);
  SetRelation(KingdomFamily::EMBERFALL, 60);
  D().MiddleDiplomacyActions = {Option("cheap", [](ButtonActionSO& o) { o.MoneyChange = -1000; }),
                                Option("dear", [](ButtonActionSO& o) { o.MoneyChange = -1001; }),
                                Option("rich gain", [](ButtonActionSO& o) { o.MoneyChange = 1001; }),
                                Option("at 60", [](ButtonActionSO& o) { o.RelationCondition = 60; }),
                                Option("at 61", [](ButtonActionSO& o) { o.RelationCondition = 61; })};
  OpenPage(9);
  const std::vector<bool> usable = {true, false, false, true, false};
  // A blocked row is dimmed to 0.75 but shows no cooldown, because money or relation is what
  // blocks it here.
  for (std::size_t i = 0; i < usable.size(); ++i) {
    SCOPED_TRACE(Keys()[i]);
    EXPECT_EQ(Row(i)._button->Interactable(), usable[i]);
    EXPECT_EQ(Row(i)._canvasGroup->Interactable(), usable[i]);
    EXPECT_FLOAT_EQ(Row(i)._canvasGroup->Alpha(), usable[i] ? 1 : 0.75f);
    EXPECT_FALSE(Shown(Row(i)._cooldownObject));
  }
}

// The cooldowns belong to the game's clock and not to a kingdom or an option. A press on land 9
// therefore has to block the options with the same timer flag on land 7 too.
TEST_F(DiplomacyTest, ACooldownBlocksItsOptionsOfEveryKingdomUntilItEnds) {
  // Enough money that affordability cannot be the reason why a row is blocked.
  SetPlayer(100000);
  Own(7, KingdomFamily::IRONVALE);
  const auto money = [](ButtonActionSO& o) {
    o.MoneyChange = -100;
    o.IsMoneyTimer = true;
  };
  // The two money options share one timer, so pressing the first must also block the second, which
  // was never pressed.
  D().MiddleDiplomacyActions = {Option("money", money), Option("money too", money),
                                Option("people", [](ButtonActionSO& o) { o.IsPopulationTimer = true; }),
                                Option("vassal"),  // the fourth middle row is the vassal button
                                Option("recruit", [](ButtonActionSO& o) { o.IsRecruitTimer = true; })};
  OpenPage(9);
  Press(0);
  EXPECT_TRUE(Game().Time->IsMoneyCounterActive);
  // Land 7 belongs to another kingdom than the one the cooldown was started with.
  OpenPage(7);
  for (const std::size_t i : {0u, 1u}) {
    EXPECT_FALSE(Row(i)._button->Interactable()) << i;
    EXPECT_TRUE(Shown(Row(i)._cooldownObject)) << i;
    EXPECT_EQ(TextOf(Row(i)._cooldownText), "4:59") << i;
  }
  EXPECT_TRUE(Row(2)._button->Interactable());
  // The open page counts down by itself: 4:59 less 61 seconds is 3:58, without reopening it.
  w_.Seconds(61);
  EXPECT_EQ(TextOf(Row(1)._cooldownText), "3:58");
  // The refused press moves nothing.
  const double before = ResourceData::GetTotalMoney(KingdomFamily::DERADUR);
  // Calls the handler directly, past the disabled button, so the refusal has to come from the
  // handler's own check.
  D().OnDiplomacyOptionClicked(Row(1).SelectedButton);
  EXPECT_DOUBLE_EQ(ResourceData::GetTotalMoney(KingdomFamily::DERADUR), before);
  // Together with the 61 seconds above this makes 301, just past the 300 of the money cooldown.
  w_.Seconds(240);
  EXPECT_FALSE(Game().Time->IsMoneyCounterActive);
  EXPECT_TRUE(Row(1)._button->Interactable()) << "the option comes back when the cooldown ends";
  EXPECT_FALSE(Shown(Row(1)._cooldownObject));

  // The population cooldown lasts 300 s as well, the recruit cooldown 60 s.
  Press(2);
  // Pressing the recruit option while the population cooldown runs shows that the timers do not
  // block each other.
  Press(4);
  EXPECT_TRUE(Game().Time->IsPopulationCounterActive);
  EXPECT_TRUE(Game().Time->IsRecruitCounterActive);
  // One second past the recruit cooldown, with most of the population cooldown still to go.
  w_.Seconds(61);
  EXPECT_FALSE(Game().Time->IsRecruitCounterActive);
  EXPECT_TRUE(Game().Time->IsPopulationCounterActive);
}

// A failed roll withholds the money and the people. The relation change, the cooldown, the call
// counters and the mission check go through whatever the roll says.
TEST_F(DiplomacyTest, TheRollDecidesTheMoneyAndPeopleButNotTheRelationOrTheCall) {
  SetPlayer(5000, 1000);
  // One option serves every case; the loop changes its Chance through the Data pointer before
  // putting it in the list.
  const auto option = Option("trade", [](ButtonActionSO& o) {
    o.HasChance = true;
    o.Chance = 60;
    o.MoneyChange = 400;
    o.PopulationChange = 30;
    o.RelationChange = 4;
    o.IsMoneyTimer = true;
    // The underscore in the text is the place where the coloured kingdom name goes, as the
    // expected description below shows.
    o.FailText = std::make_shared<TextSO>();
    o.FailText->Text = "_ said no";
  });
  struct Case {
    float chance;
    int draw;
    bool success;
  };
  int calls = 0;
  // A roll succeeds when the draw is not above the chance. Draw 60 wins against 60 and draw 61
  // loses, and a chance of zero still wins on a draw of zero.
  for (const Case& c :
       {Case{60, 0, true}, Case{60, 60, true}, Case{60, 61, false}, Case{0, 0, true}, Case{0, 1, false}}) {
    SCOPED_TRACE(c.chance);
    SCOPED_TRACE(c.draw);
    option.Data->Chance = c.chance;
    // The previous press started the money cooldown; left running, it would get this case's press
    // refused.
    Game().Time->IsMoneyCounterActive = false;
    SetPlayer(5000, 1000);
    SetRelation(KingdomFamily::EMBERFALL, 50);
    D().MiddleDiplomacyActions = {option};
    OpenPage(9);
    draw_ = c.draw;
    Press(0);
    ++calls;
    // A won roll gives 5000 + 400 and 1000 + 30; a lost one leaves both totals as they were.
    EXPECT_DOUBLE_EQ(ResourceData::GetTotalMoney(KingdomFamily::DERADUR), c.success ? 5400 : 5000);
    EXPECT_DOUBLE_EQ(ResourceData::GetTotalPopulation(KingdomFamily::DERADUR), c.success ? 1030 : 1000);
    EXPECT_EQ(Map().GetKingdomRelation(KingdomFamily::EMBERFALL), 54);
    EXPECT_TRUE(Game().Time->IsMoneyCounterActive);
    EXPECT_EQ(TextOf(D()._descriptionText), c.success ? "won over " + Colored(KingdomFamily::EMBERFALL)
                                                      : Colored(KingdomFamily::EMBERFALL) + " said no");
    // The counters are not reset between the cases, so they have to match the running number of
    // presses, failed rolls included.
    EXPECT_EQ(Record(9).DiplomacyAcceptCount, calls);
    EXPECT_EQ(Map().GetTotalDiplomaticCall(KingdomFamily::EMBERFALL), calls);
    EXPECT_EQ(missions_.checks, calls);
    // The relation bar is refreshed by the press itself; the page is not opened again.
    EXPECT_EQ(TextOf(D()._landRelationHandler->_relationValueText), "54");
  }
}

// 95 + 10 would be 105 and ends at 100; 3 - 10 would be -7 and ends at 0.
TEST_F(DiplomacyTest, TheRelationStaysWithinZeroAndAHundred) {
  SetPlayer(5000);
  for (const auto& [start, change, end] :
       std::vector<std::tuple<int, int, int>>{{95, 10, 100}, {3, -10, 0}}) {
    SetRelation(KingdomFamily::EMBERFALL, start);
    // The two starting relations fall into different bands, so all three lists get the same option
    // and row 0 is the right one either way. The lambda copies change by name because C++17 does
    // not let a lambda capture a structured binding directly.
    D().LowDiplomacyActions = D().MiddleDiplomacyActions = D().HighDiplomacyActions = {
        Option("shift", [change = change](ButtonActionSO& o) { o.RelationChange = change; })};
    OpenPage(9);
    Press(0);
    EXPECT_EQ(Map().GetKingdomRelation(KingdomFamily::EMBERFALL), end) << start;
  }
}

// A line appears for an amount that the option changed, holding the new total and the change. The
// second press and the direct call also show that lines of an earlier outcome do not linger.
TEST_F(DiplomacyTest, TheOutcomeShowsALineOnlyForWhatChangedAndBothKings) {
  SetPlayer(5000, 1000);
  D().MiddleDiplomacyActions = {
      Option("all",
             [](ButtonActionSO& o) {
               o.MoneyChange = -1500;
               o.PopulationChange = 40;
               o.RelationChange = 6;
             }),
      Option("words", [](ButtonActionSO& o) { o.RelationChange = -2; }),
      Option("loan", [](ButtonActionSO& o) { o.MoneyChange = 900; }),
  };
  OpenPage(9);
  Press(0);
  EXPECT_TRUE(Shown(D()._outcomeRoot));
  EXPECT_EQ(TextOf(D()._titleText), kEmberfall);
  // 5000 - 1500 leaves 3500, shown as $3.5K. 1000 + 40 is 1040 and is shortened to 1K, so the
  // small gain is visible only in the change. The relation goes from 50 to 56.
  EXPECT_EQ(OutcomeLines(),
            (std::vector<std::string>{
                "Treasury <color=#0E9C1D>$3.5K</color> <color=#FB3131>-1.5K$ gold</color>",
                "Population <color=#0E9C1D>1K</color> <color=#0E9C1D>+40 people</color>", "relation 56 +6"}));
  std::vector<std::string> kings;
  // Inactive children of the portrait parent are passed over, since what counts is the portraits
  // on view.
  for (const eng::Transform* child : D()._portraitParent->GetTransform().Children())
    if (child->Owner().ActiveSelf())
      kings.push_back(TextOf(child->Owner().GetComponent<CharacterImageClickHandler>()->_nameText));
  // The two comparisons below index the list, so a wrong count has to stop the test here.
  ASSERT_EQ(kings.size(), 2u);
  // The expected name is cut to the length of the shown text, so a portrait may display a
  // shortened name.
  EXPECT_EQ(kings[0],
            FamilyTreeManager::RegisteredInstance()->GetKingCharacter()->Name.substr(0, kings[0].size()))
      << "the player's king first";
  EXPECT_EQ(kings[1],
            Map().GetKingData(KingdomFamily::EMBERFALL)->Name.value_or("").substr(0, kings[1].size()));

  // Pressed from the same page while the first outcome is up. It continues from 56, hence 54.
  Press(1);
  EXPECT_EQ(OutcomeLines(), (std::vector<std::string>{"relation 54 -2"}));
  // A total below zero shows in red.
  SetPlayer(-100);
  // Applied directly, because a treasury of -100 cannot cover 30 and a press would be refused.
  D().ApplyOption(Option("fee", [](ButtonActionSO& o) { o.MoneyChange = -30; }));
  w_.Frames(1);
  EXPECT_EQ(
      OutcomeLines(),
      (std::vector<std::string>{"Treasury <color=#FB3131>$-100</color> <color=#FB3131>-30$ gold</color>"}));
}

// The vassal button has its own roll: draws up to 20 bring 2000 and 21 brings nothing. Either way
// the relation drops by 15 and the call is counted, and even a success leaves the land with its
// family.
TEST_F(DiplomacyTest, TheVassalAttemptPaysOnDrawsUpToTwentyAndNeverTakesTheLands) {
  SetPlayer(5000);
  for (const auto& [draw, money] : std::vector<std::pair<int, double>>{{0, 7000}, {20, 7000}, {21, 5000}}) {
    SCOPED_TRACE(draw);
    SetPlayer(5000);
    SetRelation(KingdomFamily::EMBERFALL, 60);
    // The count grows from case to case, so each case compares with the value it started from.
    const int calls = Record(9).DiplomacyAcceptCount;
    OpenPage(9);
    draw_ = draw;
    Press(3);  // the middle list's fourth row is the vassal button
    EXPECT_DOUBLE_EQ(ResourceData::GetTotalMoney(KingdomFamily::DERADUR), money);
    EXPECT_EQ(Map().GetKingdomRelation(KingdomFamily::EMBERFALL), 45);
    EXPECT_EQ(Record(9).DiplomacyAcceptCount, calls + 1);
    EXPECT_EQ(Record(9).Family, KingdomFamily::EMBERFALL);
    // Unlike the timed options, the attempt starts neither the money nor the recruit cooldown.
    EXPECT_FALSE(Game().Time->IsMoneyCounterActive || Game().Time->IsRecruitCounterActive);
    EXPECT_EQ(TextOf(D()._descriptionText),
              "The ruler of " + Colored(KingdomFamily::EMBERFALL) +
                  (money > 5000 ? " bends the knee and sends tribute as our vassal."
                                : " laughs at our demand and sends the envoy home."));
    // A success lists the treasury and the relation; a failure lists the relation alone.
    EXPECT_EQ(OutcomeLines().size(), money > 5000 ? 2u : 1u);
  }
  // With three middle options there is no vassal option: nothing changes.
  D().MiddleDiplomacyActions.resize(3);
  const int calls = Record(9).DiplomacyAcceptCount;
  // Called directly, as there is no fourth row left to press.
  D().VassalButton();
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error,
                            "VassalButton cannot find its action at index 3 in MiddleDiplomacyActions."));
  // Still the 45 left by the last attempt above.
  EXPECT_EQ(Map().GetKingdomRelation(KingdomFamily::EMBERFALL), 45);
  EXPECT_EQ(Record(9).DiplomacyAcceptCount, calls);
}

// Usability is worked out when the list is shown and can be outdated by the time of the press, so
// the press has to check again.
TEST_F(DiplomacyTest, AStalePressIsRefusedAndChangesNothing) {
  SetPlayer(3000);
  D().MiddleDiplomacyActions = {Option("feast", [](ButtonActionSO& o) {
    o.MoneyChange = -2000;
    o.RelationChange = 5;
  })};
  OpenPage(9);
  // Makes sure that the row was offered while 3000 covered the 2000; otherwise the refusal below
  // would prove nothing about staleness.
  ASSERT_TRUE(Row(0)._button->Interactable());
  SetPlayer(1000);  // spent elsewhere while the list is shown
  Press(0);
  EXPECT_DOUBLE_EQ(ResourceData::GetTotalMoney(KingdomFamily::DERADUR), 1000) << "no land is emptied";
  EXPECT_EQ(Map().GetKingdomRelation(KingdomFamily::EMBERFALL), 50);
  EXPECT_EQ(Record(9).DiplomacyAcceptCount, 0);
  // A refused press must not open the outcome view, which would report changes that never
  // happened.
  EXPECT_FALSE(Shown(D()._outcomeRoot));
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Warning, "feast is refused"));
}

// The tutorial needs the mission flag and a land that allows diplomacy. It then runs from the
// diplomacy button to the tutorial option and on to a second option.
TEST_F(DiplomacyTest, TheTutorialShowsOnceAndWalksThroughTwoOptions) {
  SetPlayer(5000);
  LandCanvasDiplomacyTutorial& tutorial = *D()._diplomacyTutorial.Get();
  Open(9);
  EXPECT_FALSE(tutorial.IsTutorialActive()) << "before the diplomacy mission";
  Game().SetInt("LandDiplomacyMissionActivated", 1);
  // Opening a free land must not use up the single showing; the next Open(9) still starts the
  // tutorial.
  Open(2);
  EXPECT_FALSE(tutorial.IsTutorialActive()) << "a free land allows no diplomacy";
  Open(9);
  ASSERT_TRUE(Shown(tutorial.tutorialOverlayFirst));
  // The completed flag is written as soon as the first step shows, not at the end, so a tour
  // broken off half-way does not start again.
  EXPECT_EQ(Game().GetInt("LandDiplomacyTutorialCompleted", 0), 1);
  EXPECT_EQ(hand_.steps, (std::vector<std::string>{"unmask DiplomacyButton", "hand DiplomacyButton"}));
  // The recorder is emptied between the steps so that each comparison holds just the new calls, in
  // order.
  hand_.steps.clear();

  Panel().OnDiplomacyButtonPressed();
  w_.Frames(1);
  EXPECT_EQ(Keys().front(), "DIPLO_TUTORIAL_GREETING") << "the tutorial option comes first";
  // The tutorial option is inserted into the middle list itself and not just into the view, so the
  // regular options move down by one: row 1 below is the former first option.
  EXPECT_EQ(D().MiddleDiplomacyActions.front().Data, D().tutorialDiplomacyAction.Data) << "and stays";
  Press(0);
  EXPECT_FALSE(Shown(tutorial.tutorialOverlayFirst));
  EXPECT_TRUE(Shown(tutorial.tutorialOverlaySecond));
  EXPECT_EQ(hand_.steps, (std::vector<std::string>{"close hand", "close unmask"}));
  // Two frames of 0.03 s make 0.06 s, which is short of the 0.1 s delay, so no new hand step may
  // appear yet. The next two frames reach 0.12 s and the second pointer shows.
  w_.Frames(2, 0.03f);
  EXPECT_EQ(hand_.steps.size(), 2u) << "0.1 s later";
  w_.Frames(2, 0.03f);
  EXPECT_EQ(hand_.steps, (std::vector<std::string>{"close hand", "close unmask", "unmask DiplomacyOption",
                                                   "hand Chance"}));
  hand_.steps.clear();
  // The second press, on a regular option, ends the tour and takes its hand and mask away.
  Press(1);
  EXPECT_FALSE(tutorial.IsTutorialActive());
  EXPECT_EQ(hand_.steps, (std::vector<std::string>{"close hand", "close unmask"}));

  // Once per save.
  Open(9);
  EXPECT_FALSE(tutorial.IsTutorialActive());
}

// The tour follows the press and not its success. With no money the greeting that costs 10 is
// refused, yet a player who cannot pay is not held at the first step.
TEST_F(DiplomacyTest, ARefusedPressDuringTheTutorialStillMovesItOn) {
  SetPlayer(0);
  Game().SetInt("LandDiplomacyMissionActivated", 1);
  // Replaced before the page is opened, so that the tour offers this option with a cost.
  D().tutorialDiplomacyAction = Option("greeting", [](ButtonActionSO& o) { o.MoneyChange = -10; });
  Open(9);
  Panel().OnDiplomacyButtonPressed();
  w_.Frames(1);
  Press(0);
  EXPECT_EQ(Record(9).DiplomacyAcceptCount, 0);
  EXPECT_TRUE(Shown(D()._diplomacyTutorial->tutorialOverlaySecond)) << "the tour goes on to its second step";
}

}  // namespace
