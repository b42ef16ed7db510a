#pragma once
// One card of the technology panel: a one-time upgrade with a level number,
// a description (also the save key of its purchase, so two cards with the
// same description share one purchase), a price in money and an optional
// prerequisite card. Buying it takes the price from the player's lands in
// proportion to their money, marks it in the save, runs its effect and has
// every card refresh. Whether the button can be pressed is worked out when
// the card shows and after each purchase, not as the money changes.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class TechnologyUpgrade : public eng::Component {
 public:
  static constexpr const char* kCannotPurchase =
      "Cannot purchase upgrade. Conditions not met (cost or prerequisite).";

  // Raised after every purchase.
  static inline eng::ProcessStatic<eng::Event<>> OnTechnologyUpgraded{};

  int Level = 0;
  std::string Description;
  float UpgradeCost = 0;
  eng::Ref<TechnologyUpgrade> BindedUpgrade;
  eng::Ref<eng::Button> upgradeButton;
  eng::Ref<eng::TextLabel> levelText, descriptionText, upgradeText;
  eng::Ref<eng::SceneObject> purchasedText;
  // The description in the player's language; without one the card shows Description itself.
  eng::AssetRef<TextSO> DescriptionText;
  eng::SceneEvent<> UpgradeEffect;

  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

  bool IsPurchased() const;
  bool CanUpgrade() const;
  // The price, or "Unlock\nUpgrade <level>" while the prerequisite is not bought.
  std::string GetUpgradeButtonText() const;
  void UpdateUI();
  void OnUpgradeButtonClicked();

 private:
  bool PrerequisiteMet() const;
  bool subscribed_ = false;
};
