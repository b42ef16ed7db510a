#pragma once
// The selected-land panel: opened by a tap on a rival or free land, it shows
// the land's owner, money, population and happiness, the enemy king, the
// attack or buy button with the chance or the price, the two rewarded
// buttons (a free land bought by views, the attack chance raised by views),
// the diplomacy button, the landlord area and the raid part. It also holds
// the map's selection, SelectedLand, which the castle page, the landlord
// slot and the attack read; a tap on an own land selects it too without
// opening this panel.
#include <string>

#include "core/neighbours/ILandCanvasHandler.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "map/lands/Land.h"
#include "presentation/localization/TextSO.h"

class DiplomacyHandler;
struct ButtonAction;
class LandData;

class LandAttackController;
class LandCanvasTutorial;
class LandInfoAttack;
class LandInfoDetail;
class LandInfoEnemy;
class LandOwner;
class LandRaidHandler;
class LandTakenRewardHandler;

class LandCanvasHandler : public Singleton<LandCanvasHandler>, public ILandCanvasHandler {
 public:
  static constexpr float kFreeLandHeight = 1050;
  static constexpr float kLandHeight = 1100;
  static constexpr const char* kFreeLandName = "FREE LAND";

  // --- references ---
  eng::Ref<DiplomacyHandler> diplomacyHandler;
  eng::Ref<LandAttackController> landAttackController;
  eng::Ref<LandTakenRewardHandler> _landTakenRewardHandler;
  eng::Ref<LandCanvasTutorial> _landCanvasTutorial;
  eng::Ref<LandOwner> _selectedLandOwner;
  eng::Ref<LandRaidHandler> _landRaidHandler;
  eng::Ref<eng::SceneObject> _canvasObject;

  // --- settings ---
  eng::Vec3 landFocusOffset{0, 25, 0};
  float landFocusTime = 0.3f;
  // The percent one completed run of increase-chance views adds.
  int CurrentAttackChance = 30;
  // The bonuses of the allies toggled on.
  int AllyAttackChanceIncrease = 0;

  // --- widgets ---
  eng::Ref<eng::TextLabel> _kingdomNameText;
  eng::Ref<eng::TextLabel> _kingdomNameShadowText;
  eng::Ref<eng::Button> _attackButton;
  eng::Ref<eng::Image> _attackButtonImage;
  eng::AssetRef<eng::Sprite> _blueAttackButton;
  eng::AssetRef<eng::Sprite> _greenAttackButton;
  eng::Ref<eng::SceneObject> _cashIcon;
  eng::Ref<eng::Button> _freelandBuyButton;
  eng::Ref<eng::TextLabel> _freelandBuyText;
  eng::Ref<eng::TextLabel> _freelandBuyShadowText;
  eng::Ref<eng::Button> _attackIncreaseChanceButton;
  eng::Ref<eng::TextLabel> _attackIncreaseChanceText;
  eng::Ref<eng::TextLabel> _attackIncreaseChanceShadowText;
  eng::Ref<eng::TextLabel> _increaseChanceText;  // over the increase-chance button
  eng::Ref<eng::TextLabel> _increaseChanceShadowText;
  eng::Ref<eng::SceneObject> _neighbourNote;
  eng::Ref<eng::SceneObject> _assignPanel;
  eng::Ref<eng::Button> _assignEmptyButton;
  eng::Ref<eng::SceneObject> _removeButton;
  eng::Ref<eng::SceneObject> _diplomacyButton;
  eng::Ref<eng::SceneObject> _warningObject;
  eng::Ref<eng::RectTransform> panelTransform;
  eng::Ref<LandInfoAttack> _landInfoAttack;
  eng::Ref<LandInfoEnemy> _landInfoEnemy;
  eng::Ref<LandInfoDetail> _landInfoDetail;
  eng::AssetRef<TextSO> _chanceSO;
  eng::AssetRef<TextSO> _attackTextSO;
  eng::AssetRef<TextSO> _buyTextSO;
  eng::AssetRef<TextSO> _chanceTextSO;

  // Registers as the map's land panel.
  void OnCreate() override;
  // Follows the family's new-land event.
  void OnStart() override;
  void OnDestroy() override;

  // --- selection ---
  Land* GetSelectedLand() const { return _selectedLand.Get(); }
  // Also hands the land to the landlord slot.
  void SetSelectedLand(Land* land);
  ILand* SelectedLand() const override;

  // --- opening and closing ---
  // Ignored while open; otherwise selects the land, moves the camera onto
  // it, opens the panel, fills it and, unless it is a village, offers the
  // attack tutorial.
  void ActivateCanvas(Land& land);
  void CloseCanvas();
  void SetObjectActive(bool active);
  bool IsCanvasActive() const;
  // Every part of the panel for the selected land.
  void UpdateAllUI();

  // --- buttons ---
  void OnAttackButtonPressed();
  // The selected land passes to the player without a roll.
  void OnLandAttackSuccess();
  void OnDiplomacyButtonPressed();
  void OnDiplomacyOptionClicked(const ButtonAction& option);
  void VassalButton();
  // A completed view of the free-land buy button: one more view on the
  // selected free land; the last one needed hands the land over.
  void OnFreeLandViewCompleted();
  // A completed view of the increase-chance button: one more view on the
  // selected land; the last of a run adds CurrentAttackChance to the land's
  // bought chance; then the panel is filled again.
  void OnIncreaseChanceViewCompleted();

  // --- texts and chances ---
  bool CanDoDiplomacy() const;
  // The chance line of a rival land: "<word> %K" or "<word> %K - %L".
  void SetChanceText(const Land& land);
  void SetAllyIncreaseChance(int addition);
  float GetKingdomChancePossibility(ILand& selectedLand) override;
  // "<color=yellow><collected>/<needed></color>" on both rewarded buttons.
  void RefreshFreeLandBuyButtonText() { UpdateRewardedButtonCountText(); }
  void UpdateFreeLandBuyButtonText() { UpdateRewardedButtonCountText(); }
  void UpdateRewardedButtonCountText();
  // "<color=#1BF106>%50</color>": green from 50, red below, no decimals
  // (halves rounded away from zero).
  static std::string FormatChance(float chance);

  // --- effects and tutorial ---
  void PlayLandTakenEffect();
  void CloseTutorial();
  // The warning shows exactly on a selected player land without a landlord.
  void SetWarningState() override;

 private:
  void OnNewLandAssigned();
  void SetOwnerName(const Land& land);
  void SetAttackObjects(const Land& land);
  void SetAttackIncreaseChanceButtonActive(const Land& land);
  void SetLandRewardedCount(LandData& record);
  void SetCurrentAttackChanceValue(const Land& land);
  void SetAssignArea(const Land& land);
  void SetEnemyKing(const Land& land);
  void SetStats(const Land& land);
  void SetPopulationDisplay(const Land& land);
  void SetPanelHeight(const Land& land);
  bool IsAdjacent(const Land& land) const;

  eng::Ref<Land> _selectedLand;
};
