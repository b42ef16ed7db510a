// The map's timed offers in the game scene, with recording offer buttons and
// fixed per-second figures: when the interval runs, where an offer appears,
// the alternation of the kinds, the amounts and the ignore counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/data/DataManager.h"
#include "core/data/SpreadsheetContainer.h"
#include "core/neighbours/IIncomeManager.h"
#include "core/neighbours/IMapOfferButton.h"
#include "core/neighbours/IPopulationManager.h"
#include "core/neighbours/ISpinTransactionManager.h"
#include "core/save/TutorialData.h"
#include "engine/scene/SceneFunctions.h"
#include "tests/map/lands/MapFixture.h"

namespace {

using map_test::MapTest;

// An offer button that records what the manager asks of it.
class RecordingOfferButton : public eng::Component, public IMapOfferButton {
 public:
  OfferType kind = OfferType::Money;
  int offers = 0;
  // Starts at -1 so that an amount never set cannot be mistaken for a real one.
  int amount = -1;
  int updates = 0;

  OfferType Kind() const override { return kind; }
  void SetOfferCount() override { ++offers; }
  void SetAmount(int a) override { amount = a; }
  void UpdateMap() override { ++updates; }
  // The player let it run out / took it: what the real buttons do with the manager.
  void Expire() {
    // The ignored offer is counted for this button's kind first, then the offer is closed.
    MapOfferManager::RegisteredInstance()->IncreaseReject(kind);
    Close();
  }
  void Take() {
    // Taking an offer clears the count of ignored offers of this kind, then closes the same way as
    // Expire.
    MapOfferManager::RegisteredInstance()->ResetReject(kind);
    Close();
  }
  void Close() {
    // The button is a child of the offer object, so its parent is what gets hidden. The manager is
    // told afterwards and compares the button passed in with the one it holds.
    Owner().GetTransform().Parent()->Owner().SetActive(false);
    MapOfferManager::RegisteredInstance()->OnOfferClosed(*this);
  }
};

// Fixed per-second figures and the start of the rewarded minimum's rise.
class FixedIncome : public eng::Component, public IIncomeManager, public IPopulationManager {
 public:
  int income = 1000;
  int population = 50;
  int activations = 0;
  void OnCreate() override {
    // One component answers for both interfaces, so a test can change either figure through the
    // same pointer.
    IIncomeManager::Register(*this, *this);
    IPopulationManager::Register(*this, *this);
  }
  int GetIncomePerSecond() const override { return income; }
  int GetPopulationPerSecond() const override { return population; }
  void IncreaseActivation() override { ++activations; }
};

// Fixture with a recording button on each of the offers and a known set of player lands. Tests let
// an interval pass, look at the offer through Shown or ShownLand, and close it with Take or Expire
// before expecting the next one, since the interval stands still while an offer shows.
class MapOfferTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // The object needs a loaded scene, so it can be created only after the base SetUp.
    income_ =
        &w_.Engine().Scenes().LoadedScenes().front()->CreateObject("Income").AddComponent<FixedIncome>();
    for (auto* list : {&Offers().mapIncomeOffers, &Offers().mapPopulationOffers})
      for (const MapOfferEntry& entry : *list) {
        eng::Transform* button = entry.offer->GetTransform().Find("OfferButton");
        ASSERT_NE(button, nullptr);
        auto& fake = button->Owner().AddComponent<RecordingOfferButton>();
        // The list decides the kind. Without this the population buttons would keep the default
        // Money and the manager would find no button of the kind it looks for.
        fake.kind = list == &Offers().mapIncomeOffers ? OfferType::Money : OfferType::Population;
      }
    // Freeing all 88 lands first makes the player's set exactly 1, 5, 12 and 40, whatever the new
    // game handed out.
    for (int id = 1; id <= 88; ++id) Own(id, KingdomFamily::FREE_LAND);
    for (int id : {1, 5, 12, 40}) Own(id, KingdomFamily::DERADUR);
    Game().Tutorial->IsMapActive = true;
    Game().Tutorial->IsMapTutorialCompleted = true;
    w_.Frames(1);
    ChangeState(GameStates::MAP_VIEW);
    // The full interval is checked once here and then cut to 10 s, which keeps the other tests
    // short.
    EXPECT_EQ(Offers().mapOfferTimer, 240);
    Offers().mapOfferTimer = 10;
  }
  MapOfferManager& Offers() { return map_->offers; }
  // The offer now shown: its kind's button and land id (0: none).
  int ShownLand() {
    // The manager may still refer to an offer that has been hidden, so the object must also be
    // active to count as shown.
    eng::SceneObject* shown = Offers().ActiveOfferObject();
    if (!shown || !shown->ActiveSelf()) return 0;
    // The land id is the part of the object's name after the first space, so a name ending in "
    // 12" gives 12. A name without a number there would make stoi throw.
    return std::stoi(shown->Name().substr(shown->Name().find(' ') + 1));
  }
  RecordingOfferButton* Shown() {
    eng::SceneObject* shown = Offers().ActiveOfferObject();
    return shown && shown->ActiveSelf() ? shown->GetComponentInChildren<RecordingOfferButton>() : nullptr;
  }
  // One whole interval (the tests shorten it to 10 s, as the scene may), in quarter-second frames.
  void Interval() { Pass(Offers().mapOfferTimer + 0.25f); }
  // Four frames make a second and the cast drops any remainder: an interval of 10 s plus the extra
  // quarter gives 41 frames, one more than the 10 s need.
  void Pass(float seconds) { w_.Frames(static_cast<int>(seconds * 4), 0.25f); }
  // The content with one int row replaced (value) or removed (nullopt).
  void SetContentInt(const std::string& id, std::optional<int> value) {
    // Works on a copy of the current content and puts it in place at the end, so the manager reads
    // the changed row at its next offer.
    DataManager& data = *DataManager::Instance();
    auto content = std::make_shared<SpreadsheetContainer>();
    content->content = data.Data->Content();
    auto& rows = content->content.IntValue;
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r->Id == id; });
    // A failed assertion here leaves only this helper. The calling test goes on with the content
    // unchanged.
    ASSERT_NE(row, rows.end()) << id;
    // The copied list holds pointers to the same row objects as the content it came from. The row
    // is therefore cloned before its value changes, as writing through the old pointer would alter
    // both.
    if (value) {
      *row = std::make_shared<ContainerIntData>(**row);
      (*row)->Value = *value;
    } else {
      rows.erase(row);
    }
    data.Data = content;
  }
  FixedIncome* income_ = nullptr;
};

TEST_F(MapOfferTest, AtStartTheManagerStandsUnderTheLandManagerWithNothingCounted) {
  EXPECT_EQ(Offers().GetTransform().Parent(), &Lands().GetTransform());
  EXPECT_EQ(Offers().mapIncomeOffers.size(), 88u);
  EXPECT_EQ(Offers().mapPopulationOffers.size(), 88u);
  EXPECT_TRUE(Offers().IsIncomeTurn());
  EXPECT_EQ(Offers().AdditionRatios.at(OfferType::Money), 1);
  EXPECT_EQ(Offers().AdditionRatios.at(OfferType::Population), 1);
  EXPECT_EQ(ShownLand(), 0);
}

TEST_F(MapOfferTest, AnOfferComesEveryIntervalOnlyWhileTheMapMayOffer) {
  // Puts back the full interval that SetUp shortened.
  Offers().mapOfferTimer = MapOfferManager::kDefaultOfferInterval;
  // 239 s are 956 frames and stay short of the interval. The 5 frames that follow bring the total
  // to 240.25 s.
  Pass(239);
  EXPECT_EQ(ShownLand(), 0);
  Pass(1.25f);
  EXPECT_NE(ShownLand(), 0) << "240 s of map play";
  EXPECT_EQ(income_->activations, 1) << "the first offer starts the rise of the rewarded minimum";
  // While it shows the interval stands still.
  const float timer = Offers().Timer();
  // Longer than a whole interval, so a timer that kept running would be noticed.
  Pass(300);
  EXPECT_EQ(Offers().Timer(), timer);
  Shown()->Expire();
  EXPECT_EQ(ShownLand(), 0);

  // Each condition of the interval holds it still.
  const struct {
    const char* why;
    void (*apply)(TutorialData&, bool);
  } holds[] = {
      {"map inactive", [](TutorialData& t, bool on) { t.IsMapActive = !on; }},
      {"map tutorial open", [](TutorialData& t, bool on) { t.IsMapTutorialCompleted = !on; }},
      {"village tutorial running",
       [](TutorialData& t, bool on) {
         t.IsTycoonActive = on;
         t.TycoonStepsCompleted = false;
       }},
  };
  // Each condition is applied, given 5 s to show an effect and undone before the next, so that a
  // still timer can be put down to that one alone.
  for (const auto& hold : holds) {
    const float before = Offers().Timer();
    hold.apply(*Game().Tutorial, true);
    Pass(5);
    EXPECT_EQ(Offers().Timer(), before) << hold.why;
    hold.apply(*Game().Tutorial, false);
  }
  // A running village tutorial holds the interval only until its steps are completed. With both
  // flags set the timer moves again.
  Game().Tutorial->IsTycoonActive = true;
  Game().Tutorial->TycoonStepsCompleted = true;
  w_.Seconds(1);
  EXPECT_GT(Offers().Timer(), 0) << "a finished village tutorial lets it run";
}

TEST_F(MapOfferTest, AnIntervalEndingOutsideTheMapViewPassesWithoutAnOffer) {
  // The timer runs on outside the map view. The view matters at the moment the interval ends, and
  // then the interval is used up without changing the turn.
  ChangeState(GameStates::TREE_VIEW);
  Interval();
  EXPECT_EQ(ShownLand(), 0);
  EXPECT_LT(Offers().Timer(), 1) << "the timer starts again from 0";
  EXPECT_TRUE(Offers().IsIncomeTurn());
  ChangeState(GameStates::MAP_VIEW);
  Interval();
  EXPECT_NE(ShownLand(), 0);
}

TEST_F(MapOfferTest, OffersAppearOnlyOnThePlayersThreeHighestLandsAndAlternate) {
  std::set<int> lands;
  // Sixteen rounds give eight offers of each kind and leave room for the choice of land to reach
  // all three candidates. Taking each offer lets the next interval run.
  for (int i = 0; i < 16; ++i) {
    Interval();
    RecordingOfferButton* shown = Shown();
    ASSERT_NE(shown, nullptr) << i;
    EXPECT_EQ(shown->kind, i % 2 == 0 ? OfferType::Money : OfferType::Population) << i;
    lands.insert(ShownLand());
    shown->Take();
  }
  // The player owns 1, 5, 12 and 40. The three highest ids are 40, 12 and 5, so land 1 must never
  // appear.
  EXPECT_EQ(lands, (std::set<int>{5, 12, 40}));
  int counted = 0;
  for (auto* list : {&Offers().mapIncomeOffers, &Offers().mapPopulationOffers})
    for (const MapOfferEntry& entry : *list)
      counted += entry.offer->GetComponentInChildren<RecordingOfferButton>(true)->offers;
  EXPECT_EQ(counted, 16) << "one offer counted per showing";
}

TEST_F(MapOfferTest, AFailedAttemptKeepsTheTurnOnTheSameSide) {
  // With the four lands freed the player has none left, so the attempt at the end of the interval
  // finds no place for an offer.
  for (int id : {1, 5, 12, 40}) Own(id, KingdomFamily::FREE_LAND);
  Interval();
  EXPECT_EQ(ShownLand(), 0) << "no player land carries an offer";
  EXPECT_TRUE(Offers().IsIncomeTurn());
  Own(12, KingdomFamily::DERADUR);
  Interval();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->kind, OfferType::Money);
  EXPECT_EQ(ShownLand(), 12);
  Shown()->Take();
  // An offer object without the button of its kind fails the same way.
  eng::Destroy(*Offers().mapPopulationOffers[11].offer->GetComponentInChildren<RecordingOfferButton>(true));
  // Land 12 is the player's only land and its population offer is entry 11, since the lists start
  // with land 1. With that button gone there is no other land to turn to.
  w_.Frames(1);
  Interval();
  EXPECT_EQ(ShownLand(), 0);
  EXPECT_FALSE(Offers().IsIncomeTurn()) << "still the population turn";
}

TEST_F(MapOfferTest, TheAmountIsTheRewardedFigureTimesTheStagesSecondsSaturated) {
  // The land level picks the row: at Level2 the seconds come from the rows ending in _2. The three
  // intervals below take turns as money, population and money.
  Map().SetCurrentLandLevel(LandLevel::Level2);
  SetContentInt("MoneyOfferMap_2", 200);
  Interval();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->amount, 200000) << "1000/s for 200 s";
  Shown()->Take();
  // The population figure is raised to the rewarded minimum (100 at start).
  income_->population = 20;
  SetContentInt("PopulationOfferMap_2", 150);
  Interval();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->amount, 20 * 150) << "the stand-in figure is the population per second itself";
  Shown()->Take();
  income_->income = 2000000000;
  Interval();
  ASSERT_NE(Shown(), nullptr);
  // 2,000,000,000 per second for 200 s is 400,000,000,000, far beyond an int, so the amount stops
  // at the largest int.
  EXPECT_EQ(Shown()->amount, 2147483647) << "never a wrapped, negative amount";
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(MapOfferTest, AMissingStageRowIsReportedAndNothingIsOfferedThatInterval) {
  SetContentInt("MoneyOfferMap_1", std::nullopt);
  Interval();
  EXPECT_EQ(ShownLand(), 0);
  EXPECT_TRUE(Offers().IsIncomeTurn());
  // The failed interval is spent like any other: the timer starts over instead of trying again in
  // the next frame.
  EXPECT_LT(Offers().Timer(), 1);
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error, "MoneyOfferMap_1")) << w_.Logs().Dump();
  // The buttons are searched with inactive ones included, because nothing is showing. A zero on
  // all of them proves that the missing row stops the attempt before an offer is counted.
  for (const auto* list : {&Offers().mapIncomeOffers})
    for (const MapOfferEntry& entry : *list)
      EXPECT_EQ(entry.offer->GetComponentInChildren<RecordingOfferButton>(true)->offers, 0)
          << "no offer counted for " << entry.landId;
}

TEST_F(MapOfferTest, ThreeIgnoredOffersOfAKindTripleItsRatioUntilOneIsTaken) {
  for (int i = 0; i < 3; ++i) Offers().IncreaseReject(OfferType::Money);
  EXPECT_EQ(Offers().AdditionRatios.at(OfferType::Money), 3);
  EXPECT_EQ(Offers().AdditionRatios.at(OfferType::Population), 1);
  // A fourth ignored offer leaves the ratio at 3, so the tripling happens once and does not build
  // up.
  Offers().IncreaseReject(OfferType::Money);
  EXPECT_EQ(Offers().AdditionRatios.at(OfferType::Money), 3);
  Offers().ResetReject(OfferType::Money);
  EXPECT_EQ(Offers().AdditionRatios.at(OfferType::Money), 1);
  // The count goes back to 0 along with the ratio, so it again takes three ignored offers to raise
  // it.
  EXPECT_EQ(Offers().RejectCount(OfferType::Money), 0);
}

TEST_F(MapOfferTest, TheShownOfferCountsDownInEveryViewAndHidesDuringADiceAction) {
  Interval();
  RecordingOfferButton* shown = Shown();
  ASSERT_NE(shown, nullptr);
  const int updates = shown->updates;
  ChangeState(GameStates::TREE_VIEW);
  w_.Frames(10);
  // The button is updated at least once a frame although the map view has been left.
  EXPECT_GE(shown->updates, updates + 10);
  ChangeState(GameStates::MAP_VIEW);
  ISpinTransactionManager::SpinActionStarted->Raise();
  // The common parent is hidden for the length of the dice action, and the offer under it comes
  // back when the action completes.
  EXPECT_FALSE(Offers().OfferParent->ActiveSelf());
  ISpinTransactionManager::SpinActionCompleted->Raise();
  EXPECT_TRUE(Offers().OfferParent->ActiveSelf());
  // A land lost after its offer appeared keeps the offer.
  const int land = ShownLand();
  // Ownership matters when the land is chosen. Handing it to another family afterwards does not
  // withdraw the offer.
  Own(land, KingdomFamily::ARLON);
  w_.Seconds(1);
  EXPECT_EQ(ShownLand(), land);
  // Closing another button leaves the manager's reference alone.
  RecordingOfferButton* other =
      Offers().mapIncomeOffers[0].offer->GetComponentInChildren<RecordingOfferButton>(true);
  // Entry 0 belongs to land 1, which is never among the three highest lands here, so this cannot
  // be the shown button.
  Offers().OnOfferClosed(*other);
  EXPECT_EQ(Offers().RewardedButtonMapMoney(), shown);
  shown->Close();
  EXPECT_EQ(Offers().RewardedButtonMapMoney(), nullptr);
}

}  // namespace
