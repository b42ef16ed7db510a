#pragma once
// The money the kingdom earned while the player was away. At each start it
// reads when the game was last played ("LastPlayedBinary"); after 20 minutes
// or more away it offers a share of the income per second for that time,
// capped at one minute of income: one button collects it as it is, the
// rewarded advertisement three times, and once the village is active a gem
// purchase more. The chosen amount goes into the first land. The last-played
// time is written at start and every 30 s.
#include <string>

#include "core/singleton/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/res/Asset.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class OfflineEarningManager : public Singleton<OfflineEarningManager> {
 public:
  static constexpr const char* LAST_PLAYED_BINARY_KEY = "LastPlayedBinary";
  static constexpr const char* REWARDED_RATIO_KEY = "OfflineEarningAdReward";
  static constexpr const char* GEM_RATIO_KEY = "OfflineEarningGemReward";
  static constexpr const char* GEM_NEEDED_KEY = "OfflineEarningGemNeeded";

  eng::Ref<eng::SceneObject> offlineEarningPopUp;
  double earningsPerSecond = 1;
  double offlineEarnings = 1000;
  int RewardedRatio = 3;
  int GemRatio = 10;
  int GemNeeded = 0;

  eng::Ref<eng::TextLabel> offlineEarningText, offlineEarningRewardedText, offlineEarningRewardedButtonText,
      offlineEarningWaitingText, offlineEarningGemRewardText, offlineEarningGemNeededText,
      offlineEarningGemEarningText;
  // The captions before the time away and the two multipliers.
  eng::AssetRef<TextSO> offlineEarningWaitingBubble, offlineEarningRewardedEarning, offlineEarningGemEarning;
  eng::Ref<eng::Button> offlineEarningTycoonContinueButton, offlineEarningContinueButton,
      offlineEarningGemButton, offlineEarningRewardedButton;

  // Shown (true) or hidden (false).
  static inline eng::ProcessStatic<eng::Event<bool>> OnPopUpActivated{};

  // The base amount (both continue buttons).
  void CollectOfflineEarnings();
  // The advertisement amount, once the rewarded advertisement was watched.
  void CollectOfflineEarningsRewardedComplete();
  // The gem amount for GemNeeded gems; with too few the shop opens at its
  // gem section and the offer stays.
  void CollectOfflineEarningsGemComplete();
  void SetOfflineEarningPopUp(bool isActive);

  // The steps of the start, one by one.
  // The three ratios from the content; a missing row keeps the value.
  void LoadSettingsFromDataManager();
  // The offer for the time since the last play: none on a first start, the
  // shop's panel after a short absence, else the pop-up.
  void CalculateAndShowOfflineEarnings();
  // Stores the local date and time under "LastPlayedBinary".
  void SaveTimestamp();
  // The buttons of the pop-up for the village being active or not.
  void ActivateState();
  // Asks the shop to open its panel one second later (real time).
  void ActivateIAPPanel();

  // The advertisement button's local positions once the village is active, and before.
  eng::Vec3 _rewardedButtonTycoonPosition{-200, -418.91f, 0};
  eng::Vec3 _rewardedButtonDefaultPosition{200, -418.91f, 0};

  void OnStart() override;

 private:
  eng::Routine StartSequence();
  eng::Routine TimestampLoop();
  void SetUI(double awaySeconds);
  void SetGemUI();
  void FinalizeCollection(double amount, bool withEffect);

  int _minOfflineTimeToTriggerSeconds = 1200;
  double _offlineEarningFactor = 0.008;
  int _maxOfflineEarningsDurationSeconds = 60;
  int _lowestEarning = 1;
};
