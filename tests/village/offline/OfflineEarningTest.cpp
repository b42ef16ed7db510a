// The offline earnings in the game scene: the offer for the time away (share,
// floor and cap), its texts and buttons, the three ways to collect it, the
// shop's panel after a short absence and the last-played time.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/inventory/InventoryController.h"
#include "core/neighbours/IIAPManager.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "court/family/Character.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/WallClock.h"
#include "presentation/effects/CanvasEffectManager.h"
#include "presentation/effects/CurrencyFlyAnimator.h"
#include "tests/village/income/KingdomScene.h"
#include "village/income/IncomeGenerator.h"
#include "village/income/IncomeManager.h"
#include "village/scene/BuildOfflineEarning.h"

namespace {

// Tests the offer made for time spent away, from its calculation to the payment into the first
// land. The fixture registers a recording shop, loads the kingdom scene with the offline manager
// and gives the kingdom a known income. A test then rewrites the last-played time in the save,
// lets the manager compute the offer again and checks its texts, buttons, payments and what the
// shop was asked to do. Simulated time is stepped where the shop's panel or the periodic saving
// follows with a delay.
class RecordedShop : public IIAPManager {
 public:
  int forced = 0;
  // The heights passed to ShowIAPPanel, in call order. The gem height of 1900 below is a
  // recognisable value: finding it here shows that the panel was opened at the gem section.
  std::vector<float> shown;
  void ActivateGemPanel(bool) override {}
  void ShowIAPPanel(float height) override { shown.push_back(height); }
  float GetGemHeight() const override { return 1900; }
  void ForceActivatePanel() override { ++forced; }
};

class OfflineEarning : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered before the scene loads, so that objects looking for the shop during start-up
    // already find this one.
    IIAPManager::Register(&shop_);
    LoadKingdomScene(w_, kingdom_,
                     [this](eng::Scene& scene) { offline_.emplace(BuildOfflineEarning(scene)); });
    w_.Frames(2);
  }
  // The registry was given the address of a fixture member, so it has to let go of it before the
  // fixture is destroyed.
  void TearDown() override { IIAPManager::Unregister(&shop_); }

  GameData& Game() { return *GlobalVariables::GameData.Get(); }
  OfflineEarningManager& Offline() { return offline_->manager; }
  LandData& FirstLand() { return *Game().Map->GetInitialLandData(); }
  eng::DateTime Now() { return w_.Engine().Wall().Now(); }
  // The kingdom earns exactly that much a second: one scene source, no family, no land.
  void IncomeOf(int perSecond) {
    // Only the first call silences the other earners, by deactivating the characters and emptying
    // the list of owned lands, and creates the source. Later calls in the same test just change
    // its amount. The closing check confirms that nothing else still earns.
    if (!source_) {
      for (Character* c : w_.FindAll<Character>(false)) c->Owner().SetActive(false);
      Game().Map->OwnedLandList->clear();
      source_ = &w_.Engine().Scenes().ActiveScene().CreateObject("Source").AddComponent<IncomeGenerator>();
    }
    source_->SetIncome(perSecond);
    ASSERT_EQ(village_->income.GetIncomePerSecond(), perSecond);
  }
  // The game was last played that many seconds ago; the offer is computed again.
  void AwayFor(double seconds) {
    // The time is stored in the save as a binary date, the same form the manager reads. A negative
    // number of seconds puts it in the future, as if the clock had been set back.
    Game().SetLong(OfflineEarningManager::LAST_PLAYED_BINARY_KEY,
                   (Now() - eng::TimeSpan::FromSeconds(seconds)).ToBinary());
    Offline().CalculateAndShowOfflineEarnings();
  }
  bool PopUpShown() { return offline_->popUp.ActiveSelf(); }
  // The money icons flying to the counter.
  static int MoneyIcons() {
    // Counts the children of the flight canvas. The tests compare the count before and after a
    // collection, so icons still in flight from earlier do not matter.
    const CurrencyFlyAnimator* flights = CanvasEffectManager::RegisteredInstance()->CurrencyFlyAnimator();
    return flights->canvas.Get()->GetTransform().ChildCount();
  }
  static std::string Text(const eng::Ref<eng::TextLabel>& label) { return label.Get()->Text(); }
  static bool Shown(const eng::Ref<eng::Button>& button) { return button.Get()->Owner().ActiveSelf(); }

  eng::testing::TestWorld w_;
  RecordedShop shop_;
  KingdomScene kingdom_;
  // A shorter name for the kingdom's village. It is bound before the scene exists and sees the
  // value once loading fills it in; it has to stay declared after kingdom_.
  std::optional<VillageObjects>& village_ = kingdom_.village;
  std::optional<OfflineEarningObjects> offline_;
  IncomeGenerator* source_ = nullptr;
};

TEST_F(OfflineEarning, TheFirstStartOffersNothingAndTheLastPlayedTimeIsKeptUpToDate) {
  EXPECT_FALSE(PopUpShown());
  ASSERT_TRUE(Game().HasKeyExist("LastPlayedBinary"));
  const std::int64_t first = Game().GetLong("LastPlayedBinary", 0);
  EXPECT_LT(std::abs((Now() - eng::DateTime::FromBinary(first)).TotalSeconds()), 1.0);
  w_.Seconds(5);
  EXPECT_EQ(shop_.forced, 0) << "no shop panel on a first start";
  // 29 s after the start nothing has been rewritten yet; the next step reaches 30.5 s and passes
  // the rewrite.
  w_.Seconds(24);
  EXPECT_EQ(Game().GetLong("LastPlayedBinary", 0), first);
  w_.Seconds(1.5);
  const eng::DateTime rewritten = eng::DateTime::FromBinary(Game().GetLong("LastPlayedBinary", 0));
  EXPECT_LT(std::abs((Now() - rewritten).TotalSeconds()), 1.0) << "rewritten 30 s after the start";
  EXPECT_GT((rewritten - eng::DateTime::FromBinary(first)).TotalSeconds(), 29.0);
}

// The figures amount to 0.008 of the income for the time away: 3600 s * 1000 * 0.008 = 28800. The
// cap is 60 s * 1000 = 60000, which 2 h 5 min reaches exactly (7500 * 8) and 3 h would exceed with
// 86400.
TEST_F(OfflineEarning, TheOfferIsAShareOfTheTimeAwayCappedAtAMinuteOfIncome) {
  EXPECT_EQ(Offline().RewardedRatio, 3) << "the shipped content";
  EXPECT_EQ(Offline().GemRatio, 5);
  EXPECT_EQ(Offline().GemNeeded, 15);
  IncomeOf(1000);
  struct Case {
    double away;
    double offered;
    const char* waiting;
  };
  const Case cases[] = {
      {3600, 28800, "1h 0m"},
      {3 * 3600, 60000, "3h 0m"},
      {2 * 3600 + 5 * 60, 60000, "2h 5m"},
      {26 * 3600 + 5 * 60, 60000, "2h 5m"},  // whole days are not shown
      {1200, 9600, "0h 20m"},
  };
  for (const Case& c : cases) {
    AwayFor(c.away);
    EXPECT_TRUE(PopUpShown()) << c.away;
    EXPECT_DOUBLE_EQ(Offline().offlineEarnings, c.offered) << c.away;
    EXPECT_EQ(Text(Offline().offlineEarningWaitingText),
              std::string("Your kingdom prospered while you were away for ") + c.waiting);
    EXPECT_EQ(Text(Offline().offlineEarningText), Utility::FormatCash(c.offered));
    // The multiples apply after the cap and are not capped again: a capped offer of 60000 shows
    // 180000 and 300000.
    EXPECT_EQ(Text(Offline().offlineEarningRewardedText), Utility::FormatCash(c.offered * 3));
    EXPECT_EQ(Text(Offline().offlineEarningGemRewardText), Utility::FormatCash(c.offered * 5));
    // Closed after each case, so that finding it open in the next one proves that the new offer
    // opened it.
    Offline().SetOfflineEarningPopUp(false);
  }
  EXPECT_EQ(Text(Offline().offlineEarningRewardedButtonText), "Watch 3x");
  EXPECT_EQ(Text(Offline().offlineEarningGemEarningText), "Gems 5x");
  EXPECT_EQ(Text(Offline().offlineEarningGemNeededText), "15");

  // The rewarded minimum of 100 a second stands in for a smaller income.
  IncomeOf(0);
  // The floor replaces the income before the share is taken: 3600 * 100 * 0.008 = 2880, below the
  // cap of 60 * 100 = 6000.
  AwayFor(3600);
  EXPECT_DOUBLE_EQ(Offline().earningsPerSecond, 100);
  EXPECT_DOUBLE_EQ(Offline().offlineEarnings, 2880);
}

TEST_F(OfflineEarning, AShortAbsenceOrAClockSetBackOpensTheShopASecondLater) {
  IncomeOf(1000);
  // 1199 s is one second short of the 1200 s that still earned an offer in the test above. The
  // negative value places the last-played time an hour ahead of now.
  for (const double away : {1199.0, -3600.0}) {
    // Reset for each case, so that the count of 1 belongs to this absence alone.
    shop_.forced = 0;
    AwayFor(away);
    EXPECT_FALSE(PopUpShown()) << away;
    w_.Seconds(0.9);
    EXPECT_EQ(shop_.forced, 0) << away;
    w_.Seconds(0.2);
    EXPECT_EQ(shop_.forced, 1) << away;
  }
}

TEST_F(OfflineEarning, TheButtonsFollowTheVillage) {
  IncomeOf(1000);
  // The flag is set before AwayFor, because the buttons and the position of the rewarded one are
  // chosen when the offer is computed and shown. That is also why the second half calls AwayFor
  // again after switching it.
  Game().Tutorial->IsTycoonActive = false;
  AwayFor(3600);
  EXPECT_TRUE(Shown(Offline().offlineEarningContinueButton));
  EXPECT_FALSE(Shown(Offline().offlineEarningTycoonContinueButton));
  EXPECT_FALSE(Shown(Offline().offlineEarningGemButton));
  EXPECT_TRUE(Shown(Offline().offlineEarningRewardedButton));
  EXPECT_EQ(offline_->rewardedButton.GetTransform().LocalPosition(),
            Offline()._rewardedButtonDefaultPosition);

  Game().Tutorial->IsTycoonActive = true;
  AwayFor(3600);
  EXPECT_FALSE(Shown(Offline().offlineEarningContinueButton));
  EXPECT_TRUE(Shown(Offline().offlineEarningTycoonContinueButton));
  EXPECT_TRUE(Shown(Offline().offlineEarningGemButton));
  EXPECT_TRUE(Shown(Offline().offlineEarningRewardedButton));
  EXPECT_EQ(offline_->rewardedButton.GetTransform().LocalPosition(), Offline()._rewardedButtonTycoonPosition);
}

TEST_F(OfflineEarning, EachWayToCollectPaysTheFirstLandAndClosesTheOffer) {
  IncomeOf(1000);
  std::vector<bool> shownEvents;
  OfflineEarningManager::OnPopUpActivated->Add([&](bool shown) { shownEvents.push_back(shown); });
  auto& inventory = *Wrenfall::InventoryPlugin::InventoryController::Instance();

  AwayFor(3600);
  // Overwritten by hand to get a fraction, which the round figures of the other cases never
  // produce. The payment drops it: 1234.9 pays 1234.
  Offline().offlineEarnings = 1234.9;
  double money = FirstLand().GetMoney();
  int icons = MoneyIcons();
  Offline().offlineEarningContinueButton.Get()->OnClick.Invoke();
  EXPECT_DOUBLE_EQ(FirstLand().GetMoney() - money, 1234) << "truncated";
  EXPECT_GT(MoneyIcons(), icons) << "the money flies to its counter";
  EXPECT_FALSE(PopUpShown());
  // One event for the offer opening in AwayFor and one for its closing on collection.
  EXPECT_EQ(shownEvents, (std::vector<bool>{true, false}));
  // Just past the one-second delay after which the shop's panel opens.
  w_.Seconds(1.1);
  EXPECT_EQ(shop_.forced, 1) << "the shop's panel follows the collection";

  AwayFor(3600);
  money = FirstLand().GetMoney();
  icons = MoneyIcons();
  // Calls the completion directly, as if the advertisement had been watched. It pays three times
  // the offer, 28800 * 3 = 86400.
  Offline().CollectOfflineEarningsRewardedComplete();
  EXPECT_DOUBLE_EQ(FirstLand().GetMoney() - money, 28800 * 3);
  EXPECT_EQ(MoneyIcons(), icons) << "the advertisement button flies the money itself";
  EXPECT_FALSE(PopUpShown());

  // Gems: too few open the shop at its gem section and leave the offer open.
  Game().Tutorial->IsTycoonActive = true;
  AwayFor(3600);
  // Adding the difference sets the count to exactly 14 whatever it was before, one short of the 15
  // gems needed.
  inventory.AddGem(14 - inventory.GetQuantity(InventoryItemTypes::GEM));
  money = FirstLand().GetMoney();
  Offline().offlineEarningGemButton.Get()->OnClick.Invoke();
  EXPECT_EQ(shop_.shown, (std::vector<float>{1900}));
  EXPECT_TRUE(PopUpShown());
  EXPECT_DOUBLE_EQ(FirstLand().GetMoney(), money);
  EXPECT_EQ(inventory.GetQuantity(InventoryItemTypes::GEM), 14);
  // 14 + 6 = 20 gems now cover the price and leave 5. The offer is still the one opened above, so
  // pressing the button again pays 28800 * 5 = 144000 without a new calculation.
  inventory.AddGem(6);
  Offline().offlineEarningGemButton.Get()->OnClick.Invoke();
  EXPECT_DOUBLE_EQ(FirstLand().GetMoney() - money, 28800 * 5);
  EXPECT_EQ(inventory.GetQuantity(InventoryItemTypes::GEM), 5);
  EXPECT_FALSE(PopUpShown());
}

}  // namespace
