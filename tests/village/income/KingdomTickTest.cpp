// The kingdom's one-second tick in the game scene: the per-second figures,
// the sources on the family members and in the scene, the owned lands' base
// rates, the timer on running game time, the loan and the unlocks.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "core/data/DataManager.h"
#include "core/inventory/InventoryController.h"
#include "core/neighbours/IBoostHandler.h"
#include "core/neighbours/IStateTutorialManager.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/MinisterData.h"
#include "core/save/NodeData.h"
#include "core/save/ResourceData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "core/time/TimeManager.h"
#include "court/actions/ActionManager.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/Node.h"
#include "court/scene/BuildCourtObjects.h"
#include "engine/testing/TestWorld.h"
#include "presentation/scene/BuildPresentationObjects.h"
#include "tests/village/income/KingdomScene.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/income/HumanIncomeGenerator.h"
#include "village/income/HumanPopulationGenerator.h"
#include "village/income/IncomeGenerator.h"
#include "village/income/IncomeManager.h"
#include "village/income/PopulationGenerator.h"
#include "village/income/PopulationManager.h"
#include "village/scene/BuildKingdomTick.h"
#include "village/scene/BuildVillageObjects.h"

namespace {

class FixedBoost : public IBoostHandler {
 public:
  explicit FixedBoost(float m) : multiplier(m) {}
  float multiplier;
  float GetMultiplier() const override { return multiplier; }
};

// Reports that no tutorial is running and counts the map unlock calls, so a test can tell one call
// from two.
class RecordedTutorials : public IStateTutorialManager {
 public:
  int mapUnlocks = 0;
  bool IsTutorialActive() const override { return false; }
  void ActivateMapUnlockTutorial() override { ++mapUnlocks; }
};

class KingdomTick : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadKingdomScene(w_, kingdom_);
    // Two frames let the scene's objects start before time is stopped; from then on a payout comes
    // from the test's own calls unless it starts time again.
    w_.Frames(2);
    Time().StopTime();
  }
  // The registry holds a pointer to a member of this fixture, so it has to go before the fixture
  // is destroyed. It runs after tests that did not register it as well.
  void TearDown() override { IStateTutorialManager::Unregister(&tutorials_); }

  GameData& Game() { return *GlobalVariables::GameData.Get(); }
  IncomeManager& Income() { return village_->income; }
  PopulationManager& Population() { return village_->population; }
  FamilyTreeManager& Tree() { return *FamilyTreeManager::RegisteredInstance(); }
  TimeManager& Time() { return *TimeManager::RegisteredInstance(); }
  DataManager& Data() { return *DataManager::RegisteredInstance(); }
  LandData& FirstLand() { return *Game().Map->GetInitialLandData(); }
  // The living, real members at the time of the call; placeholder characters and the dead are left
  // out.
  std::vector<Character*> Members() {
    std::vector<Character*> members;
    for (Character* c : w_.FindAll<Character>(false))
      if (!c->_isFakeCharacter && !c->IsDead) members.push_back(c);
    return members;
  }
  // The family's sources leave the lists; only the test's own count.
  void WithoutFamily() {
    // Deactivating the object takes both of its sources off the managers' lists. A failed
    // assertion below leaves only this helper, and the calling test goes on.
    for (Character* c : Members()) c->Owner().SetActive(false);
    ASSERT_TRUE(Income().Generators().empty());
    ASSERT_TRUE(Population().Generators().empty());
  }
  // Empties only the list of owned lands that the managers sum; the lands themselves stay in the
  // map.
  void WithoutLands() { Game().Map->OwnedLandList->clear(); }
  // A scene source of each kind with the given values.
  void Sources(int income, int population) {
    eng::SceneObject& o = w_.Engine().Scenes().ActiveScene().CreateObject("Source");
    // The component joins the manager's list when it is added, so setting the value is all that is
    // left to do.
    o.AddComponent<IncomeGenerator>().SetIncome(income);
    o.AddComponent<PopulationGenerator>().SetPopulation(population);
  }

  // Declared first and so destroyed last, after the objects that live in its scene.
  eng::testing::TestWorld w_;
  KingdomScene kingdom_;
  // Short names for the two halves of kingdom_, which has to be declared above them. They are
  // bound while the optionals are still empty and see the objects once SetUp has loaded the scene.
  std::optional<CourtObjects>& court_ = kingdom_.court;
  std::optional<VillageObjects>& village_ = kingdom_.village;
  RecordedTutorials tutorials_;
};

TEST_F(KingdomTick, TheFiguresSumTheSourcesThenBoostAndAddThePercentage) {
  WithoutFamily();
  WithoutLands();
  EXPECT_EQ(Income().GetIncomePerSecond(), 0);
  EXPECT_EQ(Population().GetPopulationPerSecond(), 0);

  struct Case {
    std::vector<int> sources;
    float boost, percentage;
    int expected;
  };
  // A boost multiplies a gain but divides a loss, so -30 at 2 becomes -15. The percentage comes
  // after it: 60 + 10% = 66, and -15 - 1.5 = -16.5 is cut towards zero to -16. Sums beyond the int
  // range stop at its ends: twice INT_MAX stays INT_MAX, and INT_MIN - 5 stays INT_MIN.
  const Case cases[] = {
      {{10, 10, 10, 10}, 1, 0, 40},
      {{-30}, 2, 0, -15},
      {{30}, 2, 0, 60},
      {{30}, 2, 10, 66},
      {{-30}, 2, 10, -16},
      {{100}, 1, 29, 129},
      {{INT_MAX, INT_MAX}, 1, 0, INT_MAX},
      {{INT_MAX}, 2, 50, INT_MAX},
      {{INT_MIN, -5}, 1, 0, INT_MIN},
  };
  for (const Case& c : cases) {
    eng::SceneObject& holder = w_.Engine().Scenes().ActiveScene().CreateObject("Sources");
    for (int v : c.sources) {
      holder.AddComponent<IncomeGenerator>().SetIncome(v);
      holder.AddComponent<PopulationGenerator>().SetPopulation(v);
    }
    // Lives for one pass of the loop only, which is why both managers are set back to null before
    // the pass ends.
    FixedBoost boost(c.boost);
    Income().IncomeBooster = &boost;
    Population().PopulationBooster = &boost;
    Game().Resource->IncomePerSecPercentageIncrease = c.percentage;
    Game().Resource->PopulationPerSecPercentageIncrease = c.percentage;
    EXPECT_EQ(Income().GetIncomePerSecond(), c.expected) << c.sources.front() << " boost " << c.boost;
    EXPECT_EQ(Population().GetPopulationPerSecond(), c.expected) << c.sources.front() << " boost " << c.boost;
    Income().IncomeBooster = nullptr;
    Population().PopulationBooster = nullptr;
    // Takes this case's sources off the lists, so the next case starts again from an empty sum.
    holder.SetActive(false);
  }
}

TEST_F(KingdomTick, ASourceRegistersOnceAndPlainSourcesPayTheInventoryRoundedToEven) {
  WithoutFamily();
  WithoutLands();
  int changes = 0;
  IIncomeManager::OnIncomeListChanged->Add([&] { ++changes; });
  eng::SceneObject& o = w_.Engine().Scenes().ActiveScene().CreateObject("Source");
  auto& source = o.AddComponent<IncomeGenerator>();
  // Adding the component has already registered it, so the explicit call that follows finds it in
  // the list and raises nothing.
  EXPECT_EQ(changes, 1);
  Income().AddToIncomeList(source);
  EXPECT_EQ(changes, 1) << "already in the list";
  EXPECT_EQ(Income().Generators().size(), 1u);
  // Set before the income, because the addition is joined to the value when that is stored: 2 + 3
  // = 5.
  source.SetMinisterAddition(3);
  source.SetIncome(2);
  EXPECT_EQ(source.Income(), 5) << "the minister's addition is stored with the value";

  auto& inventory = *Wrenfall::InventoryPlugin::InventoryController::Instance();
  // 5 x 0.5 = 2.5 pays 2 and 5 x 1.5 = 7.5 pays 8: a half goes to the even neighbour, where
  // rounding up would pay 3 in the first case.
  for (const auto& [multiplier, paid] : std::vector<std::pair<float, int>>{{0.5f, 2}, {1.5f, 8}}) {
    Data()._incomeMl = multiplier;
    const int before = inventory.GetQuantity(InventoryItemTypes::INCOME);
    Income().GenerateIncome();
    EXPECT_EQ(inventory.GetQuantity(InventoryItemTypes::INCOME) - before, paid) << multiplier;
  }
  o.SetActive(false);
  // Deactivation removes the source and raises the event once; removing it a second time changes
  // nothing.
  EXPECT_EQ(changes, 2);
  Income().RemoveFromIncomeList(source);
  EXPECT_EQ(changes, 2) << "no longer in the list";
}

TEST_F(KingdomTick, OwnedLandsEarnTheirBaseRatesWhileTheFigureCountsTheBase) {
  WithoutFamily();
  Game().Map->OwnedLandList->clear();
  // The list is rebuilt with the first land alone, so other lands cannot add to the figure.
  Game().Map->OwnedLandList->push_back(Game().Map->GetInitialLandData());
  LandData& land = FirstLand();
  land.BaseIncomePerSec = 12;
  land.BasePopulationPerSec = 7;
  land.hasRVLandLord = true;
  Data()._incomeMl = 1.5f;
  Data()._popMl = 1.5f;
  FixedBoost boost(2);
  Population().PopulationBooster = &boost;
  const double money = land.GetMoney(), people = land.GetPopulation();
  Income().GenerateIncome();
  Population().GeneratePopulation();
  // 12 x 1.5 = 18, doubled by the landlord to 36.
  EXPECT_DOUBLE_EQ(land.GetMoney() - money, 36.0);
  // 7 x 1.5 = 10.5, doubled by the boost and again by the landlord to 42. Cutting 10.5 to 10 on
  // the way would give 40, so the fraction has to survive until the end.
  EXPECT_DOUBLE_EQ(land.GetPopulation() - people, 42.0);
  EXPECT_EQ(Income().GetIncomePerSecond(), 12) << "no multiplier and no landlord in the figure";

  Population().PopulationBooster = nullptr;
  land.hasRVLandLord = false;
  Data()._popMl = 1.1f;
  const double again = land.GetPopulation();
  Population().GeneratePopulation();
  EXPECT_DOUBLE_EQ(land.GetPopulation() - again, 7.0) << "7.7 truncated";
  // A multiplier of 0 would wipe out all income, so it is replaced by 1.
  Data()._incomeMl = 0;  // not positive: 1
  EXPECT_FLOAT_EQ(IncomeManager::IncomeMultiplier(), 1.0f);
}

TEST_F(KingdomTick, TheVillageBuildingsCountInTheFiguresOnceTheVillageTutorialIsDone) {
  WithoutFamily();
  WithoutLands();
  Sources(1, 1);
  UpgradeableBuilding* earner = nullptr;
  UpgradeableBuilding* house = nullptr;
  for (UpgradeableBuilding* b : village_->buildings) {
    // Only locked buildings qualify, because the test compares the figures before and after
    // unlocking them.
    if (b->IsUnlocked()) continue;
    // The first match of each kind is kept: a building that earns money, and below it a house,
    // whose speed counts as population.
    if (!earner && b->IsEarningActive && b->Type() != BuildingType::House) earner = b;
    if (!house && b->IsSpeedActive && b->Type() == BuildingType::House) house = b;
  }
  ASSERT_NE(earner, nullptr);
  ASSERT_NE(house, nullptr);
  Game().Tutorial->TycoonStepsCompleted = true;
  // Read after the tutorial flag is set, since both figures are 0 without it. What the village
  // already earns is the base for the comparisons below.
  const int money = Income().GetTycoonIncomePerSec(), people = Population().GetTycoonPopulationPerSec();
  for (UpgradeableBuilding* b : {earner, house}) b->UnlockBuilding();
  ASSERT_GT(earner->CycleLength(), 0);
  ASSERT_GT(house->CycleLength(), 0);
  // Earning is an amount per cycle, so multiplying by the cycle length gives exactly 12.5 a second
  // whatever the building's cycle is.
  earner->Earning = 12.5 * earner->CycleLength();
  house->Speed = 4.5 * house->CycleLength();
  // Keeps the house out of the money figure, so the rise there comes from the earner alone.
  house->Earning = 0;
  EXPECT_EQ(Income().GetTycoonIncomePerSec(), money + 12) << "12.5 a second, truncated";
  EXPECT_EQ(Population().GetTycoonPopulationPerSec(), people + 4) << "4.5 a second, truncated";
  // The leading 1 is the scene source added at the start; the building's share joins it in the
  // same sum.
  EXPECT_EQ(Income().GetIncomePerSecond(), 1 + money + 12);
  EXPECT_EQ(Population().GetPopulationPerSecond(), 1 + people + 4);
  FixedBoost boost(2);
  Income().IncomeBooster = &boost;
  EXPECT_EQ(Income().GetTycoonIncomePerSec(), money + 12) << "the building's rewarded rate is not boosted";
  EXPECT_EQ(Income().GetIncomePerSecond(), 2 * (1 + money + 12)) << "the boost applies to the whole sum";
  Income().IncomeBooster = nullptr;
  earner->LockBuilding();
  // The house is still unlocked, but with an earning of 0 it leaves the money figure at its base.
  EXPECT_EQ(Income().GetTycoonIncomePerSec(), money) << "only unlocked buildings earn";

  Game().Tutorial->TycoonStepsCompleted = false;
  EXPECT_EQ(Income().GetTycoonIncomePerSec(), 0) << "before the village tutorial";
  EXPECT_EQ(Population().GetTycoonPopulationPerSec(), 0);
  // Without the buildings only the scene source's 1 is left.
  EXPECT_EQ(Income().GetIncomePerSecond(), 1);
}

TEST_F(KingdomTick, ACastlesIncreasesCountInTheLandsBaseRates) {
  WithoutFamily();
  Game().Map->OwnedLandList->clear();
  Game().Map->OwnedLandList->push_back(Game().Map->GetInitialLandData());
  LandData& land = FirstLand();
  // A landlord would double the payout and hide the plain sums of 12 + 3 and 7 + 2.
  land.hasRVLandLord = false;
  land.BaseIncomePerSec = 12;
  land.IncomePerSecIncrease = 3;
  land.BasePopulationPerSec = 7;
  land.PopulationPerSecIncrease = 2;
  Data()._incomeMl = 1;
  Data()._popMl = 1;
  EXPECT_EQ(Income().GetIncomePerSecond(), 15);
  EXPECT_EQ(Population().GetPopulationPerSecond(), 9);
  // The increases must count twice over: in the figure shown above and in the amount the land
  // really receives.
  const double money = land.GetMoney(), people = land.GetPopulation();
  Income().GenerateIncome();
  Population().GeneratePopulation();
  EXPECT_DOUBLE_EQ(land.GetMoney() - money, 15);
  EXPECT_DOUBLE_EQ(land.GetPopulation() - people, 9);
}

TEST_F(KingdomTick, TheCheatsFillAndEmptyTheFirstLand) {
  WithoutFamily();
  LandData& land = FirstLand();
  // Pairs the money cheat with the population cheat of the same size, so that one loop can check
  // both.
  struct Case {
    void (IncomeManager::*money)();
    void (PopulationManager::*people)();
    double amount;
  };
  const Case cases[] = {
      {&IncomeManager::AddMoney, &PopulationManager::AddPopulation, 100'000},
      {&IncomeManager::AddMoneyMap, &PopulationManager::AddPopulationMap, 5'000'000},
      {&IncomeManager::AddMoneyMapMore, &PopulationManager::AddPopulationMapMore, 500'000'000}};
  for (const Case& c : cases) {
    const double money = land.GetMoney(), people = land.GetPopulation();
    (Income().*c.money)();
    (Population().*c.people)();
    // The amounts arrive in full, and they add up over the loop, so each pass measures from its
    // own starting value.
    EXPECT_DOUBLE_EQ(land.GetMoney() - money, c.amount);
    EXPECT_DOUBLE_EQ(land.GetPopulation() - people, c.amount);
  }

  // The population cheats run the unlock checks at once.
  IStateTutorialManager::Register(&tutorials_);
  Game().Tutorial->IsResourceTutorialCompleted = true;
  // Cleared so that the unlock can be seen. The loop has left hundreds of millions of people in
  // the land, so the map's population limit is well passed.
  Game().Tutorial->IsMapActive = false;
  Population().AddPopulation();
  EXPECT_TRUE(Game().Tutorial->IsMapActive);
  EXPECT_EQ(tutorials_.mapUnlocks, 1);

  // Given values first, so the zeros checked below show that the additional amounts are emptied
  // along with the land.
  Game().Resource->AdditionMoney = 40;
  Game().Resource->AdditionPopulation = 50;
  Income().ConsumeAll();
  Population().ConsumeAll();
  EXPECT_DOUBLE_EQ(land.GetMoney(), 0);
  EXPECT_DOUBLE_EQ(land.GetPopulation(), 10) << "a land keeps its floor of people";
  EXPECT_DOUBLE_EQ(Game().Resource->AdditionMoney, 0);
  EXPECT_DOUBLE_EQ(Game().Resource->AdditionPopulation, 0);
}

TEST_F(KingdomTick, ATickNeedsOneSecondOfRunningGameTimeAndTheMapPathRaisesNoEvent) {
  int ticks = 0, peopleTicks = 0;
  // The events are raised by the timer's tick, not by a payout as such, so these counters count
  // ticks.
  IncomeManager::OnIncomeGenerated->Add([&] { ++ticks; });
  PopulationManager::OnPopulationGenerated->Add([&] { ++peopleTicks; });
  // Frames of 0.3 s (the engine keeps a frame within 1/3 s).
  w_.Frames(5, 0.3f);
  EXPECT_EQ(ticks, 0) << "game time stopped";
  Time().IsTimePlaying = true;
  // The playing flag alone may not be enough for time to run, so this is checked before any tick
  // is expected.
  ASSERT_TRUE(Time().IsTimeActive());
  // 0.9 s in all, still short of a full second.
  w_.Frames(3, 0.3f);
  EXPECT_EQ(ticks, 0);
  w_.Frames(1, 0.3f);
  EXPECT_EQ(ticks, 1) << "1.2 s";
  EXPECT_EQ(peopleTicks, 1);
  // Another 0.9 s. Had the 0.2 s left over from the first tick been kept, this would make 1.1 s
  // and tick.
  w_.Frames(3, 0.3f);
  EXPECT_EQ(ticks, 1) << "the excess over 1 s is dropped: the next tick needs a further full second";
  w_.Frames(1, 0.3f);
  EXPECT_EQ(ticks, 2);
  Time().StopTime();
  // Called directly, both methods pay without raising their events, so the counters stay at 2.
  Income().GenerateIncome();
  Population().GeneratePopulation();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(peopleTicks, 2);
}

TEST_F(KingdomTick, RewardedAmountsHaveAMinimumThatGrowsOnceTheFirstOfferShows) {
  WithoutFamily();
  WithoutLands();
  // 50 is below the minimum, so the rewarded amounts show the minimum and not the figure.
  Sources(50, 50);
  EXPECT_EQ(Income().GetIncomePerSecondForRewarded(), 100);
  EXPECT_EQ(Population().GetPopulationPerSecondRewarded(), 100);
  // Longer than a full minute, to show that the minimum does not grow by time alone.
  w_.Seconds(61);
  EXPECT_EQ(Income().GetIncomePerSecondForRewarded(), 100) << "no offer yet";
  Income().IncreaseActivation();
  // One second short of the minute counted from the offer.
  w_.Seconds(59);
  EXPECT_EQ(Income().GetIncomePerSecondForRewarded(), 100);
  // Now 60.5 s after the offer: the minimum has gone up by 5 to 105. Game time is stopped in this
  // test, so the rise does not depend on it.
  w_.Seconds(1.5);
  EXPECT_EQ(Income().GetIncomePerSecondForRewarded(), 105);
  Income().IncreaseActivation();  // a later offer does not start a second rise
  // A second full minute adds 5 once more; a second rise running beside the first would take it
  // beyond 110.
  w_.Seconds(60);
  EXPECT_EQ(Income().GetIncomePerSecondForRewarded(), 110);
}

TEST_F(KingdomTick, AFamilyMemberPaysIntoItsLandAndSavesItsValue) {
  Tree().GameStart(true);
  w_.Frames(1);
  Character* member = nullptr;
  // Picks a member with a land, the last one found, because the payout is checked on that land.
  for (Character* c : Members())
    if (c->GetLandData()) member = c;
  ASSERT_NE(member, nullptr);
  auto* income = member->GetComponent<HumanIncomeGenerator>();
  auto* people = member->GetComponent<HumanPopulationGenerator>();
  ASSERT_NE(income, nullptr);
  ASSERT_NE(people, nullptr);
  EXPECT_EQ(income->Income(), member->GetNodeData()->Resource->IncomePerSeconds);
  const std::size_t family = Members().size();
  // One income source for each living member, with nothing else in the list.
  EXPECT_EQ(Income().Generators().size(), family);

  // Only this member pays: the lands and the others are left out.
  for (Character* c : Members())
    if (c != member) {
      // The others stay active in the scene and lose only their place in the lists, unlike in
      // WithoutFamily.
      Income().RemoveFromIncomeList(*c->GetComponent<HumanIncomeGenerator>());
      Population().RemoveFromPopulationList(*c->GetComponent<HumanPopulationGenerator>());
    }
  WithoutLands();
  income->SetIncome(-7);
  // The saved record is updated by the setter itself, without waiting for a payout.
  EXPECT_EQ(member->GetNodeData()->Resource->IncomePerSeconds, -7) << "the record follows every change";
  FixedBoost boost(2);
  Income().IncomeBooster = &boost;
  Data()._incomeMl = 1.5f;
  LandData& land = *member->GetLandData();
  const double money = land.GetMoney();
  Income().GenerateIncome();
  // The boost divides a loss: -7 / 2 = -3.5, cut to -3 before the multiplier is applied, so the
  // land loses 4.5.
  EXPECT_DOUBLE_EQ(land.GetMoney() - money, -4.5) << "trunc(-3.5) = -3, x 1.5";
  Income().IncomeBooster = nullptr;

  people->SetPopulation(4);
  Data()._popMl = 1.5f;
  const double before = land.GetPopulation();
  Population().GeneratePopulation();
  // No population boost is set here, so 4 x 1.5 = 6 arrives whole.
  EXPECT_DOUBLE_EQ(land.GetPopulation() - before, 6.0);

  member->OnCharacterDead.Raise();
  // The dead member's were the last sources in the lists, so both are empty now.
  EXPECT_TRUE(Income().Generators().empty());
  EXPECT_TRUE(Population().Generators().empty());

  // A member without a land pays nothing and says so.
  Node& p = *member->_node.Get();
  // The new child brings fresh sources, which are the only ones in the lists after the death
  // above.
  Node* child = Tree().CreateChild(
      NodeData::CreateUnassigned("Wren", member->Surname, true, 0, 1, false, false, false, 1, 0,
                                 p.AnchorLayer + 1, static_cast<int>(p.Children.size()), p.ID, {},
                                 static_cast<int>(Tree().FamilyList().size())),
      false);
  ASSERT_NE(child, nullptr);
  w_.Frames(1);
  Character& young = *child->GetComponent<Character>();
  // Taken away after the frame that starts the child, so the payout finds a source without a land.
  young.GetNodeData()->AssignedLand = nullptr;
  young.GetComponent<HumanIncomeGenerator>()->SetIncome(9);
  Income().GenerateIncome();
  Population().GeneratePopulation();
  // The two warnings name the member differently: the income one by its scene object, the
  // population one by the character's own name.
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Warning, "Character " + young.Owner().Name() +
                                                        " has no assigned land data to add income to."))
      << w_.Logs().Dump();
  EXPECT_TRUE(
      w_.Logs().Has(eng::LogLevel::Warning,
                    "Character " + young.Name + " does not have an assigned land to add population to."));
}

TEST_F(KingdomTick, MoneyBelowZeroTakesALoanThenEndsTheReign) {
  WithoutFamily();
  ActionManager& actions = court_->actions;
  // Brings the land to exactly one million below zero, whatever it held before.
  FirstLand().AddToMoney(-FirstLand().GetMoney() - 1'000'000);
  Income().GenerateIncome();
  EXPECT_TRUE(Game().Resource->HasLoan);
  EXPECT_EQ(actions.SelectedAction, actions.LoanAction);
  EXPECT_FALSE(Game().GameEnded);
  // Cleared so that the next check sees a newly chosen card and not the loan's.
  actions.SelectedAction = nullptr;
  // The loan is already taken, so a second payout in debt ends the game and does not offer
  // another.
  Income().GenerateIncome();
  EXPECT_TRUE(Game().GameEnded);
  // The card is held under another pointer type, so it is cast before the two are compared.
  EXPECT_EQ(actions.SelectedAction, std::dynamic_pointer_cast<ActionSO>(Time().LoanFailed));
  // Outside the family view time runs on under the card: no second card while it is open.
  ASSERT_TRUE(actions.IsPopUpOpen());
  int shown = 0;
  // Counts cards from this point on; the one already open is not included.
  ActionManager::OnActionPopUpSequenceEnd->Add([&] { ++shown; });
  Income().GenerateIncome();
  EXPECT_EQ(shown, 0);
}

TEST_F(KingdomTick, AKingdomWithoutPeopleGetsItsCardOnce) {
  WithoutFamily();
  ActionManager& actions = court_->actions;
  // Without this, a missing card would equal an empty selection and the check below would pass for
  // nothing.
  ASSERT_NE(Population().PopulationIncreaseAction, nullptr);
  // Writes the field directly, to put the population below zero whatever rules the land's methods
  // apply.
  FirstLand().PopulationDouble = -5;
  // The check hangs on the tick's event, so raising it does the work of a tick without running
  // time.
  PopulationManager::OnPopulationGenerated->Raise();
  EXPECT_TRUE(Game().Resource->HasPopulationIncreaseEvent);
  EXPECT_EQ(actions.SelectedAction, Population().PopulationIncreaseAction);
  actions.SelectedAction = nullptr;
  // The population is still below zero, but the saved flag keeps the card from coming back.
  PopulationManager::OnPopulationGenerated->Raise();
  EXPECT_EQ(actions.SelectedAction, nullptr);
}

TEST_F(KingdomTick, PopulationUnlocksThePostsFromPrestigeTwoAndTheMapAtItsLimit) {
  WithoutFamily();
  MinisterData& ministers = *Game().Minister;
  // The limits of these two posts are low enough for the starting population, so only the prestige
  // level holds them back.
  ministers.EconomyUnlockLimit = 100;
  ministers.MilitaryUnlockLimit = 200;
  ministers.IsEconomyUnlocked = ministers.IsMilitaryUnlocked = false;
  // Out of reach for the population, so these posts must stay locked even at the right level.
  ministers.InteriorUnlockLimit = ministers.DiplomacyUnlockLimit = ministers.ReligionUnlockLimit = INT_MAX;
  ministers.IsInteriorUnlocked = ministers.IsDiplomacyUnlocked = ministers.IsReligionUnlocked = false;
  // Keeps the map's unlock out of the first part, which is about the posts only.
  Game().Tutorial->IsResourceTutorialCompleted = false;
  Population().GeneratePopulation();
  EXPECT_FALSE(ministers.IsEconomyUnlocked) << "prestige level 1";

  // The population is left as it was; the level is the one thing that changes between the two
  // calls.
  GlobalVariables::PrestigeLevel = 2;
  Population().GeneratePopulation();
  EXPECT_TRUE(ministers.IsEconomyUnlocked);
  EXPECT_TRUE(ministers.IsMilitaryUnlocked);
  EXPECT_FALSE(ministers.IsInteriorUnlocked);
  const auto* notice = court_->family.ministers._ministerUnlockText.Get();
  ASSERT_NE(notice, nullptr);
  // Two posts open in the same call, and the notice has to name Economy.
  EXPECT_NE(notice->Text().find("Economy"), std::string::npos) << notice->Text();
  // Closes the notice before the map part begins.
  court_->family.ministers.CloseMinisterUnlockCanvas();

  // The map: once the resource tutorial is done and the population reaches the limit.
  IStateTutorialManager::Register(&tutorials_);
  int mapActive = 0;
  IPopulationManager::OnMapActive->Add([&] { ++mapActive; });
  // Set while the tutorial is still open, to show that enough people alone do not open the map.
  FirstLand().SetPopulation(20000);
  Population().GeneratePopulation();
  EXPECT_FALSE(Game().Tutorial->IsMapActive) << "resource tutorial not completed";
  Game().Tutorial->IsResourceTutorialCompleted = true;
  // Switched on so that the check below can tell that opening the map stops the time.
  Time().IsTimePlaying = true;
  Population().GeneratePopulation();
  EXPECT_TRUE(Game().Tutorial->IsMapActive);
  EXPECT_EQ(mapActive, 1);
  EXPECT_EQ(tutorials_.mapUnlocks, 1);
  EXPECT_FALSE(Time().IsTimePlaying);
  // The map is active by now, so a further payout above the limit raises no second event.
  Population().GeneratePopulation();
  EXPECT_EQ(mapActive, 1);
}

}  // namespace
