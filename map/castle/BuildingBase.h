#pragma once
// One building widget of the castle page: it shows and upgrades one castle
// building of the land chosen on the map's land panel, reading and writing
// the land's saved level, taking its curves from the land's economy and
// paying from the kingdom's money over all player lands. The first upgrade
// of the game on a widget marked InitialFree costs nothing. The level shows
// as an icon that changes with the level tiers, and as a fill bar.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiParticleEmitter.h"
#include "map/castle/BuildingDataHandler.h"
#include "map/castle/CastleUpgradeTypes.h"
#include "map/economy/LandMLData.h"
#include "presentation/localization/TextSO.h"

class Land;
class LandData;
class LandEconomySO;
class PanelUI;
class UpButtonDetail;

namespace MainCastle {

class BuildingBase : public eng::Component {
 public:
  // Raised at the end of every upgrade with the upgraded widget.
  static inline eng::ProcessStatic<eng::Event<BuildingBase&>> OnBuildingUpgrade{};

  bool InitialFree = false;
  eng::Ref<eng::Button> panelButton;
  eng::Ref<eng::Button> rewardedButton;
  eng::Ref<eng::Button> skipItButton;
  eng::Ref<eng::Button> panelInfoButton;
  eng::Ref<eng::CanvasGroup> panelButtonRewardedCanvas;
  eng::AssetRef<TextSO> panelText;
  eng::AssetRef<TextSO> detailText;
  eng::Ref<eng::TextLabel> upgradeCostText;
  eng::Ref<eng::TextLabel> upgradeCostTextShadow;
  eng::Ref<::PanelUI> panelUI;
  eng::Ref<eng::Image> panelIcon;
  eng::Ref<eng::Slider> fillArea;
  eng::Ref<eng::TextLabel> fillAreaText;
  eng::Ref<eng::Slider> rewardedFillArea;
  eng::Ref<eng::TextLabel> rewardedFillAreaText;
  eng::Ref<UpButtonDetail> buttonDetail;
  eng::Ref<eng::RectTransform> infoTransform;
  eng::Ref<eng::RectTransform> iconTransform;
  eng::Ref<eng::RectTransform> mainTransform;
  BuildingDataHandler buildingDataHandler;
  eng::Ref<eng::UiParticleEmitter> upgradeEffect;
  int buildingLevel = 0;
  LandMLData economy;
  eng::Vec3 originalIconScale{1, 1, 1};
  eng::Ref<eng::SceneObject> activeIconObject;
  eng::AssetRef<eng::ObjectTemplate> _activeIconPrefab;

  virtual int GetLevel() const = 0;
  virtual LandMLData GetEconomyData() const = 0;
  virtual void SetLevel(int level) = 0;
  virtual void OnLevelUpgraded() = 0;
  virtual MapUpgradeType GetUpgradeType() const = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Caches the curves, refreshes the price and the buttons, shows or hides the widget.
  void Init(bool isActive);
  void SetActive(bool active);
  // Pays and upgrades (the pay buttons).
  void OnUpgradeButtonPressed();
  // Upgrades without paying (a watched advertisement or a coupon).
  void OnUpgradedReward();
  // Opens the page's detail view of this widget.
  virtual void OnPanelButtonPressed();
  virtual void IncreaseLevel();
  virtual bool CanUpgrade() const;
  virtual bool CheckMaxLevelReached() const;
  // 0 for the free first upgrade, else the price curve at the next level.
  virtual float GetUpgradeCost() const;
  virtual eng::AssetRef<TextSO> GetPanelText() const { return panelText; }
  virtual eng::AssetRef<TextSO> GetDetailText() const { return detailText; }
  virtual std::string GetDetailInfoText() const { return {}; }
  virtual eng::AssetRef<eng::ObjectTemplate> GetUIPrefab() const;
  virtual eng::AssetRef<eng::Sprite> GetSprite() const;
  virtual std::string GetUpgradeTitle() const;
  virtual Land* GetSelectedLand() const;
  virtual void SetFillArea() {}
  virtual void UpdatePanelIcon(bool isOpeningSet);
  virtual void SetUIText();

  // The button a hint should pulse.
  eng::Button* GetButton() const;
  void ApplyCanvasEffect();
  void PlayNoMoreMoneyEffect(eng::Transform& origin);
  void PlayVFX(PaymentType payment, eng::Transform& origin);
  // The free first upgrade is open on this widget.
  bool IsFreeUpgrade() const;
  void SetUpgradeCostText();
  void SetUpgradeInteractable();
  void SetPosition();

  eng::RectTransform* InfoTransform() const { return infoTransform.Get(); }
  eng::RectTransform* IconTransform() const { return iconTransform.Get(); }
  eng::Transform* PanelbuttonTransform() const;

 protected:
  LandData* SelectedRecord() const;
  // The selected land's curves; null when it has none.
  const LandEconomySO* SelectedEconomy() const;
  // The fill bar of the four main buildings: (level - base) / (max - base).
  void SetLevelFill();
  // The land's curve value at the level (with the curve's skipped levels).
  double V(int level) const;
  LandType SelectedLandType() const;
  void CheckMissions() const;
  void SendAnalytics(LandUpgradeType type, const char* page, const char* name) const;
  void UpdateButtonValues(LandUpgradeType type) const;
  // The level read with negatives as 0 (written back).
  int ClampedLevel(std::int32_t& field) const;

 private:
  void OnBuildingUpgradedEvent(BuildingBase& building);
  void OnMoneyChanged();
  void OnTutorialStarted();
  void OnTutorialCompleted();
  void SpawnBuildingUI();
  void Bind();
  bool subscribed_ = false;
  bool bound_ = false;
};

}  // namespace MainCastle
