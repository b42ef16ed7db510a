/*
 * The local publisher SDK runs without a real ad network or store: a test sets its script, makes
 * calls and steps the rig's frames to receive the answers. Results arrive from the frame loop and
 * not from inside the call, so the tests check that nothing has happened before they step. Ads and
 * the store are used only after Start and its half second of delay. Calls are also logged, which
 * lets a test count them whatever their outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/Sdks.h"
#include "tests/engine/sdk/SdkRig.h"

namespace eng {
namespace {

using sdktest::SdkRig;

TEST(LocalPublisherSdk, ReadyArrivesOnTheFrameLoopAfterItsDelay) {
  SdkRig rig;
  auto& pub = rig.sdks.Publisher();
  int ready = 0;
  pub.AddOnReadyListener([&] { ++ready; });
  pub.Start();
  EXPECT_EQ(ready, 0);  // never inside the call
  // Stops 1/64 s short of the half second. Both numbers are exact in binary, so no rounding can
  // shift the frame on which the listener fires.
  rig.Seconds(0.5 - 1.0 / 64);
  EXPECT_EQ(ready, 0);
  EXPECT_FALSE(pub.IsReady());
  rig.Frames(1);
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(pub.IsReady());
  // The log notes the frame in which a call was made; none had run when Start was called.
  EXPECT_EQ(pub.Log().Calls("Start").at(0).at.frame, 0);
}

TEST(LocalPublisherSdk, RewardedScriptsDriveTheListenersInOrder) {
  struct Case {
    RewardedOutcome outcome;
    bool available;
    std::vector<std::string> expected;
  };
  // The reward may come before or after the close, or not at all, and listeners have to cope with
  // each order. In the last case no ad is available, so not even the opening is reported.
  const std::vector<Case> cases = {
      {RewardedOutcome::RewardThenClose, true, {"opened Rewarded", "rewarded shop", "closed Rewarded"}},
      {RewardedOutcome::CloseThenReward, true, {"opened Rewarded", "closed Rewarded", "rewarded shop"}},
      {RewardedOutcome::CloseWithoutReward, true, {"opened Rewarded", "closed Rewarded"}},
      {RewardedOutcome::RewardThenClose, false, {}},
  };
  for (const auto& c : cases) {
    // A new rig for each case keeps listeners, script and call counts from leaking into the next.
    SdkRig rig;
    auto& pub = rig.sdks.Publisher();
    std::vector<std::string> seen;
    pub.AddOnRewardedVideoAdRewardedListener(
        [&](const std::string& placement, const AdInfo&) { seen.push_back("rewarded " + placement); });
    pub.AddOnAdOpenedListener(
        [&](const std::string& unit, const AdInfo&) { seen.push_back("opened " + unit); });
    pub.AddOnAdClosedListener(
        [&](const std::string& unit, const AdInfo&) { seen.push_back("closed " + unit); });
    pub.Start();
    rig.Seconds(0.5);
    pub.Script().rewardedAvailable = c.available;
    pub.Script().nextRewarded = c.outcome;
    EXPECT_EQ(pub.IsRewardedVideoAvailable(), c.available);
    pub.ShowRewardedVideo("shop");
    EXPECT_TRUE(seen.empty());
    rig.Frames(1);
    // Without an available ad there is no opening to wait for; the check after the full run covers
    // that case.
    if (c.available) {
      EXPECT_EQ(seen, std::vector<std::string>{"opened Rewarded"});
    }
    // Together with the frame above this makes 63/64 s since the call, just short of a second, so
    // at most the opening has been reported.
    rig.Seconds(1.0 - 2.0 / 64);
    EXPECT_LE(seen.size(), 1u);
    // Goes past the full second, with enough room for both the reward and the close to arrive.
    rig.Seconds(0.25);
    EXPECT_EQ(seen, c.expected);
    // The call is counted even when no ad was available.
    EXPECT_EQ(pub.Count("ShowRewardedVideo"), 1);
  }
}

TEST(LocalPublisherSdk, CustomEventsKeepTheirTypedDictionary) {
  SdkRig rig;
  auto& pub = rig.sdks.Publisher();
  // Each value names its type, because the dictionary keeps the type along with the value. The
  // amount of 5,000,000,000 doesn't fit into 32 bits, so it would show any narrowing.
  pub.CustomEvent("land_action", {{"land_id", std::int32_t{38}},
                                  {"money", std::int64_t{5'000'000'000}},
                                  {"ratio", 0.5f},
                                  {"first", true},
                                  {"kind", std::string("buy")}});
  pub.CustomEvent("other", {});
  // Selects by event name, so the event "other" isn't in the result.
  auto events = pub.Events("land_action");
  ASSERT_EQ(events.size(), 1u);
  const auto& p = events[0].params;
  // std::get throws if another type is stored, so these lines check the type as well as the value.
  EXPECT_EQ(std::get<std::int32_t>(p.at("land_id")), 38);
  EXPECT_EQ(std::get<std::int64_t>(p.at("money")), 5'000'000'000);
  EXPECT_EQ(std::get<float>(p.at("ratio")), 0.5f);
  EXPECT_EQ(std::get<bool>(p.at("first")), true);
  EXPECT_EQ(std::get<std::string>(p.at("kind")), "buy");
  EXPECT_STREQ(SdkValueType(p.at("money")), "long");
  EXPECT_EQ(SdkValueText(p.at("ratio")), "0.5");
}

TEST(LocalPublisherSdk, StoreSellsItsCatalogueAfterReady) {
  SdkRig rig;
  auto& pub = rig.sdks.Publisher();
  pub.Script().products = {{"gems_1", 1.99, "EUR", ""}};
  int storeStarted = 0;
  pub.AddOnIapInitializationSuccessListener([&] { ++storeStarted; });
  pub.Start();
  // There is no catalogue until the SDK is ready, so callers have to allow for null.
  EXPECT_EQ(pub.GetProductCollection(), nullptr);
  rig.Seconds(0.5);
  ASSERT_NE(pub.GetProductCollection(), nullptr);
  EXPECT_EQ(storeStarted, 1);
  const StoreProduct* p = pub.GetProductCollection()->WithId("gems_1");
  ASSERT_NE(p, nullptr);
  // The price text is put together from the scripted price and currency code.
  EXPECT_EQ(p->localizedPriceString, "1.99 EUR");
  EXPECT_EQ(p->isoCurrencyCode, "EUR");

  std::vector<std::string> results;
  // Reduces each result to one line of text, so that order, success and reason can be compared
  // together.
  auto record = [&](const std::string& id, bool ok, const std::string& reason) {
    results.push_back(id + (ok ? " ok" : " fail " + reason));
  };
  pub.BuyProduct("gems_1", record);
  pub.BuyProduct("unknown", record);
  EXPECT_TRUE(results.empty());
  rig.Frames(1);
  // Changed only after the frame that delivered the earlier results, so the test doesn't depend on
  // when the script is read.
  pub.Script().purchase = PurchaseOutcome::Canceled;
  pub.BuyNoAds(record);
  rig.Frames(1);
  pub.Script().purchase = PurchaseOutcome::Success;
  pub.BuyNoAds(record);
  rig.Frames(1);
  // An unknown product fails with its own reason before any cancel is scripted, and a canceled
  // purchase doesn't block a later attempt.
  EXPECT_EQ(results, (std::vector<std::string>{"gems_1 ok", "unknown fail ProductUnavailable",
                                               "noads fail UserCancelled", "noads ok"}));
  EXPECT_TRUE(pub.IsProductOwned("gems_1"));
  EXPECT_TRUE(pub.IsNoAds());
  EXPECT_FALSE(pub.GetProductCollection()->WithId("gems_1")->receipt.empty());
}

TEST(LocalPublisherSdk, TriggerPointFinishesOnTheLoopWithOrWithoutInterstitial) {
  for (bool shows : {false, true}) {
    SdkRig rig;
    auto& pub = rig.sdks.Publisher();
    int closed = 0;
    pub.AddOnAdClosedListener(
        [&](const std::string& unit, const AdInfo&) { closed += unit == "Interstitial"; });
    pub.Start();
    rig.Seconds(0.5);
    pub.Script().interstitialShows = shows;
    SdkOperation op = pub.NotifyUiTriggerPoint("card_closed");
    EXPECT_FALSE(op.IsDone());
    rig.Frames(1);
    // The operation finishes whether or not an ad was shown, so a caller can wait for it in both
    // cases.
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(closed, shows ? 1 : 0);
  }
}

}  // namespace
}  // namespace eng
