#pragma once
// The completed order waiting for its reward: collect pays the card's reward,
// the rewarded collect pays it times the content ratio "PostReward", and
// collect x50 takes 50 gems and pays fifty times the reward. The money goes
// to the player's first land; then the order waits a full countdown again.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"
#include "village/orders/OrderBase.h"

class OrderComplete : public OrderBase {
 public:
  static constexpr int DiamondCostFor50xReward = 50;
  static constexpr const char* kRatioKey = "PostReward";
  // Raised after each collection.
  static inline eng::ProcessStatic<eng::Event<>> OrderCompleteAction{};

  eng::Ref<eng::Image> _iconImage;
  eng::Ref<eng::TextLabel> _orderAmount, _rewardAmount, _rewardTextAmount, _reward2xAmount, _reward50xAmount,
      _diamondAmountText, _rewardCollectText;
  eng::Ref<eng::Button> _rewardButton, _reward50xButton;
  eng::Ref<eng::SceneObject> _completeNormal, _completeSpecial, _bgSelectionNormal, _bgSelectionSpecial,
      _particleObject;
  eng::AssetRef<TextSO> collectTextSO;

  int RewardRatio() const { return _rewardRatio; }

  void Activate(bool isActive) override;
  void OnTabOpened() override;

  void OnAcceptButtonClicked() { ProcessOrderCompletion(1, true); }
  void OnRewardedAcceptCompleted() { ProcessOrderCompletion(_rewardRatio, true); }
  // Takes 50 gems, then collects fifty times the reward; nothing without them.
  void OnAccept50xButtonClicked();
  void ProcessOrderCompletion(int multiplier, bool resetMultiplier);

  void Refresh();

 private:
  void ReadRewardRatio();

  int _rewardRatio = 2;
};
