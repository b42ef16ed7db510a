#pragma once
// How the local stand-in of the publisher's SDK behaves; tests change it
// through LocalPublisherSdk::Script() before (or between) the calls they script.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace eng {

enum class RewardedOutcome { RewardThenClose, CloseThenReward, CloseWithoutReward };
enum class PurchaseOutcome { Success, Failed, Canceled };

struct LocalProduct {
  std::string id;
  double price = 0.99;
  std::string currency = "USD";
  std::string priceText;  // empty: "<price with two decimals> <currency>"
};

struct LocalPublisherConfig {
  double readyAfter = 0.5;  // unscaled seconds from Start to the ready callback
  std::map<std::string, int> remoteInts;
  bool rewardedAvailable = true;
  RewardedOutcome nextRewarded = RewardedOutcome::RewardThenClose;
  double rewardedDuration = 1.0;   // unscaled seconds from open to the outcome
  bool interstitialShows = false;  // a UI trigger point shows an interstitial (closed at once)
  std::vector<LocalProduct> products;
  PurchaseOutcome purchase = PurchaseOutcome::Success;
  std::set<std::string> owned;
  bool storeAvailable = true;
  std::string noAdsProductId = "noads";
  std::optional<double> adRevenue = 0.0;
  std::string adNetwork = "LocalNetwork";
};

}  // namespace eng
