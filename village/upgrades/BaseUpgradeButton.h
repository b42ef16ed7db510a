#pragma once
// The common base of a building panel's upgrade buttons. A button shows the
// saved level of its statistic for the selected building (and layer), the
// band of 50 levels it is in, the value the next level adds and its price;
// it buys one level for money or `_gemIncrement` levels for gems, or grants
// one for a watched advertisement, and gives a gem every `_gemGivenLimit`
// levels when `_giveGem` is on. Each new level is announced on OnUpgrade; the
// subclasses add their statistic's own event in UpgradeEffect.
//
// The selected building and layer are the building manager's; the button's
// `SelectedIndex` follows the layer the panel's layer selection chose.
#include <memory>
#include <string>

#include "core/data/BuildingUpgradeType.h"
#include "core/data/ContainerExpandData.h"
#include "core/data/ContainerUpgradeData.h"
#include "core/neighbours/IBaseUpgradeButton.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "village/upgrades/PaymentType.h"

class UpgradeableBuilding;
class ITutorialSubstep;
class ITycoonSubStepHolder;

class BaseUpgradeButton : public IBaseUpgradeButton {
 public:
  // Raised at every gem level with the building and the upgrade kind; the
  // building kinds advance their look on the levels of their choice.
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*, BuildingUpgradeType>> OnBuildingUpdate{};
  // Raised for every level bought with the building, the upgrade kind and the
  // new level (for hires, the building's total hire count).
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*, BuildingUpgradeType, int>> OnUpgrade{};

  eng::Ref<eng::Button> _button;
  eng::Ref<eng::Button> _gemButton;
  bool _giveGem = false;
  int _gemIncrement = 1;
  // The value is shown counted down from the top level.
  bool _reverseValue = false;
  BuildingUpgradeType _upgradeType = BuildingUpgradeType::Earning;
  PaymentType _paymentType = PaymentType::Money;
  eng::Ref<eng::TextLabel> _levelCurrentText, _levelEndText, _levelBarText, _incrementText, _boostText,
      _upgradeText, _gemUpgradeText;
  eng::Ref<eng::Image> _levelFillBar, _gemImage, _bgImage;
  int SelectedIndex = -1;
  // The layer selection refreshes this button; it does not refresh itself when enabled.
  bool IsLayered = false;
  int _gemGivenLimit = 50;
  int _gemCost = 50;
  // The highest level; the row's maxLvl at every refresh.
  int _levelLimit = 50;

  void OnEnable() override;
  void OnDisable() override;

  // Stores the layer and refreshes.
  virtual void OnLayerChange(int index);
  // One free level for a watched advertisement.
  virtual void OnRewardedButtonClicked();
  virtual void OnButtonClick();
  // With fewer than `_gemCost` gems it opens the shop at its gem section instead.
  virtual void OnGemButtonClick();
  // The background image, or else the image on the button's first child's first child.
  virtual eng::Image* GetBGImage();
  virtual void RefreshUI();
  virtual void SetLevelTexts(int level, int cap);
  virtual void SetLevelFillBar(int level, int cap);
  virtual void SetIncrementAndBoostText(int level);
  virtual void SetCostTexts(int level);
  virtual void SetGemRewardIcon(int cap);
  virtual void SetIcon(const eng::AssetRef<eng::Sprite>& /*sprite*/) {}
  // n levels, one by one, stopping at the limit.
  virtual void IncreaseLevel(int n);
  virtual void UpdateButtonInteractivity();
  virtual void ReduceMoney();
  virtual void ReduceGem();
  virtual void UpgradeEffect() {}
  virtual void PlayParticle();
  virtual void PlayGemParticle();
  // The price of the next level of the selected building (and layer).
  virtual double GetCost() const;

  bool IsAffordable() const override;
  bool IsMaxLevel() const;
  bool IsFull() const { return IsMaxLevel(); }
  // The next multiple of 50 above the level, at most `_levelLimit`.
  int GetLevelCap(int level) const;
  std::shared_ptr<ContainerUpgradeData> GetData() const;
  std::shared_ptr<ContainerExpandData> GetExpandData() const;
  eng::Button* GetUpgradeButton() const { return _button.Get(); }
  eng::Transform* GetButtonTransform() const;
  BuildingUpgradeType UpgradeType() const { return _upgradeType; }
  PaymentType GetPaymentType() const { return _paymentType; }
  // The saved level of the statistic for the selected building and layer.
  int CurrentLevel() const;

  // The band and fill of a level under a top level.
  static int LevelCap(int level, int maxLevel);
  static float FillAmount(int level, int cap) { return static_cast<float>(level - cap + 50) / 50.0f; }
  // The decimals a gain is written with: 3 below 0.01, 2 below 0.1, else 1.
  static int GainDecimals(double gain);
  static std::string FormatFixed(double value, int decimals);
  // The value line: the value, then the gain in green (with "+" when positive).
  static std::string ValueLine(double value, double gain);
  // The price line: the price through FormatCash, "FREE" for 0.
  static std::string PriceText(double price);
  // The panel text of that language key in the current language; the
  // fallback without one.
  static std::string PanelText(const char* key, const char* fallback);
  // The gem count of the player's inventory.
  static int GemCount();
  // The key of the building's total hire count: its full key (type and Id,
  // stable for a building and different between buildings) and the kind name.
  static std::string TotalHireCountKey(const UpgradeableBuilding& building, BuildingUpgradeType type);

 protected:
  UpgradeableBuilding* Building() const;
  // Another hire button under the same parent shows level 0 (a layer without a hired mover).
  bool OtherHireAtZero() const;
  void SetInteractable(bool main, bool gem);
  // Pays, raises the level by n and refreshes; only refreshes when the button is missing or off.
  void Purchase(eng::Button* pressed, bool withGems);
  // The village tutorial's sub-step named by the holder's getter, when it is the current one; else null.
  static const ITutorialSubstep* CurrentSubStep(const ITutorialSubstep* (ITycoonSubStepHolder::*getter)()
                                                    const);
  static void CompleteSubStep(const ITutorialSubstep* subStep);
  static void CheckMissions();
  // The sprite on the icon, or without one the mission icon of the selected
  // building's kind (of that vehicle kind when one is named).
  void ShowIcon(eng::Image* icon, const eng::AssetRef<eng::Sprite>& sprite, const std::string& vehicle) const;

 private:
  eng::Image* bgImage_ = nullptr;
};
