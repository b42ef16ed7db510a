// The map offers' rewarded buttons in the game scene, with fixed per-second
// figures: the amount shown, the countdown and its end, the tripled amount
// after three ignored offers and the reward of a watched advertisement.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "core/neighbours/IIncomeManager.h"
#include "core/neighbours/IPopulationManager.h"
#include "core/save/TutorialData.h"
#include "engine/sdk/Sdks.h"
#include "engine/testing/UiActions.h"
#include "services/ads/RewardedButtonMapMoney.h"
#include "services/ads/RewardedButtonMapPopulation.h"
#include "services/scene/BuildServicesObjects.h"
#include "tests/map/lands/MapFixture.h"

namespace {

// Serves as both the income and the population source, so the offers' amounts follow from
// constants: 1000 for 108 seconds is 108000, 300 for 90 seconds is 27000.
class FixedIncome : public eng::Component, public IIncomeManager, public IPopulationManager {
 public:
  void OnCreate() override {
    IIncomeManager::Register(*this, *this);
    IPopulationManager::Register(*this, *this);
  }
  int GetIncomePerSecond() const override { return 1000; }
  int GetPopulationPerSecond() const override { return 300; }
};

class MapOfferButtons : public map_test::MapTest {
 protected:
  // The fixed source is in the scene before the buttons are built. The map state is entered last,
  // after the lands, tutorial flags and offer timer have been set, so the first offer already
  // meets them all.
  void SetUp() override {
    MapTest::SetUp();
    w_.Engine().Scenes().LoadedScenes().front()->CreateObject("Income").AddComponent<FixedIncome>();
    BuildMapOfferButtons(Offers(), CardLibrary{});
    w_.Sdk().Publisher().Start();
    // All 88 lands are freed before two are given to the player, which fixes where offers can
    // stand whatever the initial map was.
    for (int id = 1; id <= 88; ++id) Own(id, KingdomFamily::FREE_LAND);
    for (int id : {1, 7}) Own(id, KingdomFamily::DERADUR);
    Game().Tutorial->IsMapActive = true;
    Game().Tutorial->IsMapTutorialCompleted = true;
    Offers().mapOfferTimer = 10;
    ChangeState(GameStates::MAP_VIEW);
    Pass(1);
    // No decision card comes over the offers.
    map_->hud.time->manualTimeStop = true;
  }
  MapOfferManager& Offers() { return map_->offers; }
  // Moves in frames of a quarter second, so 10.25 seconds are 41 frames; a remainder below a
  // quarter is cut off.
  void Pass(float seconds) { w_.Frames(static_cast<int>(seconds * 4), 0.25f); }
  // The next offer: its button, or null when none came.
  RewardedButtonMapOffer* Next() {
    // One frame more than the time left, so that the timer has surely run out.
    Pass(Offers().mapOfferTimer + 0.25f);
    eng::SceneObject* shown = Offers().ActiveOfferObject();
    return shown && shown->ActiveSelf() ? shown->GetComponentInChildren<RewardedButtonMapOffer>() : nullptr;
  }
  std::string AmountShown(RewardedButtonMapOffer& b) { return b.amountText->Text(); }
  // The button's click (cards and pop-ups of the growing kingdom may lie over
  // the map; the play transcripts tap through them).
  void Take(RewardedButtonMapOffer& b) {
    b.OnClick();
    w_.Seconds(1.5);
  }
  int Events(const std::string& placement, const std::string& status) {
    int n = 0;
    // The name is compared first, so placement and status are looked up only on rewarded_video
    // events.
    for (const eng::SdkEvent& e : w_.Sdk().Publisher().Log().Events())
      if (e.name == "rewarded_video" && eng::SdkValueText(e.params.at("placement")) == placement &&
          eng::SdkValueText(e.params.at("status")) == status)
        ++n;
    return n;
  }
  eng::testing::UiActions ui_{w_.Driver()};
};

TEST_F(MapOfferButtons, AnOfferShowsItsAmountAndCountsDownToItsEnd) {
  RewardedButtonMapOffer* money = Next();
  ASSERT_NE(money, nullptr);
  ASSERT_EQ(money->Kind(), OfferType::Money);
  EXPECT_EQ(money->Owner().GetTransform().Parent()->Owner().Name(), "MoneyOffer 7");
  EXPECT_EQ(money->Amount(), 108000) << "1000/s for the first stage's 108 s";
  EXPECT_EQ(AmountShown(*money), "108K");
  EXPECT_EQ(Events(RewardedButtonMapMoney::kPlacement, "offered"), 1);
  EXPECT_EQ(RewardedVideoButton::OfferCount(RewardedButtonMapMoney::kPlacement), 1);
  EXPECT_EQ(RewardedVideoButton::OfferCount(RewardedButtonMapPopulation::kPlacement), 0);
  // The offer stands beside the land's label: both stay in reach.
  std::string why;
  EXPECT_TRUE(eng::testing::UiActions::CanReach(*money->button.Get(), &why)) << why;
  EXPECT_TRUE(
      eng::testing::UiActions::CanReach(*Tile(7)._canvas->GetComponentInChildren<eng::Button>(), &why))
      << why;
  // Some of the 45 seconds may have passed since the offer appeared, so the later figures are
  // reckoned from this reading.
  const float start = money->Countdown();
  EXPECT_GT(start, 43);
  Pass(20);
  EXPECT_FLOAT_EQ(money->Countdown(), start - 20);
  EXPECT_EQ(money->timerText->Text(), fmt::format("{:.0f}", start - 20));
  // The bar shows the share of the full 45 seconds: starting from 44, 20 seconds later it stands
  // at 24 / 45, about 0.53.
  EXPECT_FLOAT_EQ(money->fillImage->FillAmount(), (start - 20) / 45);
  // Stops one frame before the end, so the two checks around the next frame pin the closing to the
  // moment the countdown reaches 0.
  Pass(start - 20 - 0.25f);
  EXPECT_TRUE(money->Owner().GetTransform().Parent()->Owner().ActiveSelf()) << "a quarter second to go";
  Pass(0.25f);
  EXPECT_FALSE(money->Owner().GetTransform().Parent()->Owner().ActiveSelf()) << "closed at 0";
  EXPECT_EQ(Offers().RewardedButtonMapMoney(), nullptr);
  // Running out counts as a refusal, just as the "declined" event reports; these refusals lead to
  // the tripled amount.
  EXPECT_EQ(Offers().RejectCount(OfferType::Money), 1);
  EXPECT_EQ(Events(RewardedButtonMapMoney::kPlacement, "declined"), 1);
}

TEST_F(MapOfferButtons, ThreeIgnoredMoneyOffersTripleTheNextOnesUntilOneIsTaken) {
  const double before = Record(1).GetMoney();
  double credited = 0;
  // Rounds 0 to 2 offer 108000 and are ignored, round 3 offers 324000 and is ignored as well, and
  // round 4 takes the 324000. Money and population offers alternate, so every round also takes one
  // of population.
  for (int round = 0; round < 5; ++round) {
    RewardedButtonMapOffer* money = Next();
    ASSERT_NE(money, nullptr) << round;
    ASSERT_EQ(money->Kind(), OfferType::Money);
    EXPECT_EQ(money->Amount(), round < 3 ? 108000 : 324000) << round;
    if (round < 4) {
      // Longer than the 45 seconds an offer lasts, so it ends unanswered.
      Pass(46);  // ignored (from the fourth on, still tripled)
    } else {
      Take(*money);
      credited += money->Amount();
    }
    RewardedButtonMapOffer* population = Next();
    ASSERT_NE(population, nullptr) << round;
    ASSERT_EQ(population->Kind(), OfferType::Population);
    // Each population offer is taken, so refusals of money must not spill over into its ratio.
    EXPECT_EQ(population->Amount(), 300 * 90) << "population offers stay single: " << round;
    Take(*population);
  }
  EXPECT_EQ(Offers().AdditionRatios.at(OfferType::Money), 1) << "taking one returns money offers to single";
  // One money offer was taken in five rounds, so the credit is 324000; the four ignored ones add
  // nothing.
  EXPECT_DOUBLE_EQ(Record(1).GetMoney(), before + credited) << "the whole amount goes to land 1";
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(MapOfferButtons, TakingAnOfferCreditsLandOneOnlyOnceTheAdvertisementHasBeenWatched) {
  RewardedButtonMapOffer* money = Next();
  ASSERT_NE(money, nullptr);
  const double before = Record(1).GetMoney();
  w_.Sdk().Publisher().Script().nextRewarded = eng::RewardedOutcome::CloseWithoutReward;
  ASSERT_TRUE(ui_.Press(*money->button.Get())) << w_.Snapshot().text;
  w_.Seconds(1.5);
  EXPECT_DOUBLE_EQ(Record(1).GetMoney(), before) << "no reward without a watched advertisement";
  // The offer survives the unrewarded view, so the same button can be used again for the rewarded
  // one below.
  EXPECT_TRUE(money->Owner().GetTransform().Parent()->Owner().ActiveSelf());
  w_.Sdk().Publisher().Script().nextRewarded = eng::RewardedOutcome::RewardThenClose;
  Take(*money);
  EXPECT_DOUBLE_EQ(Record(1).GetMoney(), before + 108000);
  EXPECT_FALSE(money->Owner().GetTransform().Parent()->Owner().ActiveSelf());
  EXPECT_EQ(Offers().RewardedButtonMapMoney(), nullptr);

  RewardedButtonMapOffer* population = Next();
  ASSERT_NE(population, nullptr);
  const double people = Record(1).GetPopulation();
  Take(*population);
  // The credit is 27000 people, and it goes to land 1 like the money, though the money offer
  // itself may stand on another land.
  EXPECT_DOUBLE_EQ(Record(1).GetPopulation(), people + 300 * 90);
}

}  // namespace
