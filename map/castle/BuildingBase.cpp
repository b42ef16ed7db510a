/*
 * Drives one building's widget for the selected land: its price, fill bar, icon and buttons, and
 * the way from a press to a higher level. Showing the widget reloads the economy and the level,
 * redraws and subscribes to the shared events; hiding it unsubscribes. A paid press deducts money
 * and a rewarded one does not, but both meet in IncreaseLevel, which stores the level through
 * SetLevel and then calls OnLevelUpgraded. The price, maximum and fill methods read the cached
 * economy and buildingLevel, so these must be loaded first.
 */
#include "map/castle/BuildingBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "core/data/ABKeys.h"
#include "core/neighbours/IEventManager.h"
#include "core/neighbours/IMissionManager.h"
#include "core/neighbours/IQuillonEventManager.h"
#include "core/save/GameData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/tween/Tw.h"
#include "map/castle/MainCastleTutorial.h"
#include "map/castle/MainCastleUI.h"
#include "map/castle/PanelUI.h"
#include "map/castle/UpButtonDetail.h"
#include "map/economy/LandEconomy.h"
#include "map/lands/Land.h"
#include "map/panel/LandCanvasHandler.h"
#include "presentation/effects/VFXManager.h"

namespace MainCastle {

namespace {

void SetText(const eng::Ref<eng::TextLabel>& label, const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

void BuildingBase::OnCreate() {}

// The widget is built hidden and wired after it is created: its icon scale
// and button bindings are taken when it first shows.
void BuildingBase::Bind() {
  // OnEnable calls this at each show. The flag keeps the buttons to one registration and
  // originalIconScale to the size first seen, before an animation can have changed it.
  if (bound_) return;
  bound_ = true;
  if (eng::Image* icon = panelIcon.Get()) originalIconScale = icon->Owner().GetTransform().LocalScale();
  if (eng::Button* b = panelButton.Get()) b->OnClick.AddListener<&BuildingBase::OnUpgradeButtonPressed>(this);
  if (eng::Button* b = panelInfoButton.Get())
    b->OnClick.AddListener<&BuildingBase::OnUpgradeButtonPressed>(this);
}

void BuildingBase::OnDestroy() {
  if (!bound_) return;
  if (eng::Button* b = panelButton.Get())
    b->OnClick.RemoveListener<&BuildingBase::OnUpgradeButtonPressed>(this);
  if (eng::Button* b = panelInfoButton.Get())
    b->OnClick.RemoveListener<&BuildingBase::OnUpgradeButtonPressed>(this);
}

void BuildingBase::OnEnable() {
  Bind();
  // The economy and the level come first because the steps below work from them: the icon, price,
  // buttons and fill would otherwise show the values of the land selected before.
  economy = GetEconomyData();
  buildingLevel = GetLevel();
  UpdatePanelIcon(true);
  SetUIText();
  SetUpgradeCostText();
  SetUpgradeInteractable();
  SetPosition();
  SetFillArea();
  if (UpButtonDetail* detail = buttonDetail.Get()) detail->Init(*this);
  // The flag pairs with OnDisable, so a repeated enable adds no second subscription and a repeated
  // disable removes nothing twice.
  if (!subscribed_) {
    subscribed_ = true;
    LandData::OnMoneyChanged->Add<&BuildingBase::OnMoneyChanged>(this);
    OnBuildingUpgrade->Add<&BuildingBase::OnBuildingUpgradedEvent>(this);
    MainCastleTutorial::OnMapCastleTutorialStarted->Add<&BuildingBase::OnTutorialStarted>(this);
    MainCastleTutorial::OnMapCastleTutorialCompleted->Add<&BuildingBase::OnTutorialCompleted>(this);
  }
}

void BuildingBase::OnTutorialStarted() {
  // The loop count of -1 never ends by itself; OnTutorialCompleted has to kill this pulse.
  if (eng::Button* button = panelButton.Get())
    eng::tw::Scale(button->Owner().GetTransform(), 1.1f, 0.5f)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Yoyo);
}

void BuildingBase::OnTutorialCompleted() {
  if (eng::Button* button = panelButton.Get()) {
    eng::tw::Kill(button->Owner().GetTransform());
    // Killing the loop leaves the button at whatever size it had reached, up to 1.1, so the scale
    // is put back by hand.
    button->Owner().GetTransform().SetLocalScale({1, 1, 1});
  }
}

void BuildingBase::OnDisable() {
  if (subscribed_) {
    subscribed_ = false;
    LandData::OnMoneyChanged->Remove<&BuildingBase::OnMoneyChanged>(this);
    OnBuildingUpgrade->Remove<&BuildingBase::OnBuildingUpgradedEvent>(this);
    MainCastleTutorial::OnMapCastleTutorialStarted->Remove<&BuildingBase::OnTutorialStarted>(this);
    MainCastleTutorial::OnMapCastleTutorialCompleted->Remove<&BuildingBase::OnTutorialCompleted>(this);
  }
  // The upgrade animation may be cut short while the icon is at 0.7 or 1.1 of its size. Restoring
  // the scale here lets the next show start from the right one.
  if (eng::Image* icon = panelIcon.Get()) {
    eng::tw::Kill(icon->Owner().GetTransform());
    icon->Owner().GetTransform().SetLocalScale(originalIconScale);
  }
}

void BuildingBase::OnMoneyChanged() {
  SetUpgradeInteractable();
}

// Each visible widget hears of an upgrade to any building and refreshes its fill, but only the
// upgraded one changes its icon.
void BuildingBase::OnBuildingUpgradedEvent(BuildingBase& building) {
  SetFillArea();
  if (&building == this) UpdatePanelIcon(false);
}

void BuildingBase::Init(bool isActive) {
  economy = GetEconomyData();
  SetUpgradeCostText();
  SetUpgradeInteractable();
  SetActive(isActive);
}

void BuildingBase::SetActive(bool active) {
  Owner().SetActive(active);
}

// The panel is asked at each call and nothing is kept, so the widget follows the selection. With
// no panel the result is null, which the callers have to handle.
Land* BuildingBase::GetSelectedLand() const {
  const LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance();
  return panel ? panel->GetSelectedLand() : nullptr;
}

// Hands out a plain pointer without a share in the record's ownership; use it at once and do not
// store it.
LandData* BuildingBase::SelectedRecord() const {
  const Land* land = GetSelectedLand();
  return land ? land->GetLandData().get() : nullptr;
}

const LandEconomySO* BuildingBase::SelectedEconomy() const {
  Land* land = GetSelectedLand();
  LandEconomy* economyOf = land ? land->GetComponent<LandEconomy>() : nullptr;
  return economyOf ? economyOf->economyData().get() : nullptr;
}

LandType BuildingBase::SelectedLandType() const {
  const Land* land = GetSelectedLand();
  const save::Ptr<LandData> record = land ? land->GetLandData() : nullptr;
  // With no land or no record the type falls back to Village, so the template, sprite and title
  // lookups still get a valid type.
  return record ? record->LandType : LandType::Village;
}

double BuildingBase::V(int level) const {
  return economy.Value.GetValue(level, economy.baseLevel);
}

// Corrects the caller's field as well as the result: a stored -1 becomes 0 in place, although the
// method itself is const.
int BuildingBase::ClampedLevel(std::int32_t& field) const {
  if (field < 0) field = 0;
  return field;
}

// The completion mark is a single key in the game data, not one per land or building. Once it is
// set, another level 0 building with InitialFree has to be paid for. Without game data nothing is
// free.
bool BuildingBase::IsFreeUpgrade() const {
  const auto& game = GlobalVariables::GameData.Get();
  return InitialFree && buildingLevel == 0 && game &&
         game->GetInt(ABKeys::MainBuildingUpgradeTutorialCompleted, 0) == 0;
}

bool BuildingBase::CanUpgrade() const {
  // A free upgrade costs 0, so it passes even when the kingdom has no money.
  return ResourceData::GetTotalMoney(KingdomFamily::DERADUR) >= GetUpgradeCost();
}

bool BuildingBase::CheckMaxLevelReached() const {
  // A level beyond the maximum, for example after the economy's limit was lowered, counts as
  // maximum too.
  return buildingLevel >= economy.maxLevel;
}

// The price is that of the level to be reached: at level 2 the curve is asked for level 3. The
// maximum is not checked here, so callers test CheckMaxLevelReached themselves.
float BuildingBase::GetUpgradeCost() const {
  if (IsFreeUpgrade()) return 0;
  return static_cast<float>(economy.Price.GetValue(buildingLevel + 1, 0));
}

void BuildingBase::OnUpgradeButtonPressed() {
  if (!CanUpgrade() || CheckMaxLevelReached()) return;
  // Taken before IncreaseLevel: afterwards GetUpgradeCost would give the next level's price, and a
  // free first upgrade would no longer be free.
  const float cost = GetUpgradeCost();
  ResourceData::DeductMoneyAmountProportionally(KingdomFamily::DERADUR, cost);
  MainCastleUI* page = MainCastleUI::RegisteredInstance();
  LandUpgradeEventData* visit = page ? &page->Visit() : nullptr;
  // The cast drops the fraction: a cost of 120.7 lowers hc by 120, while the kingdom pays the full
  // amount.
  if (visit) visit->hc -= static_cast<int>(cost);
  IncreaseLevel();
  SetUpgradeCostText();
  SetUpgradeInteractable();
  if (eng::Button* button = panelButton.Get()) PlayVFX(PaymentType::Money, button->Owner().GetTransform());
  // Without the castle page the upgrade still stands; only the visit's counters are skipped.
  if (!visit) return;
  ++visit->upgrades;
  switch (GetUpgradeType()) {
    case MapUpgradeType::Farm:
      // The Farm slot on a city land is counted as a town hall, elsewhere as a farm.
      ++(SelectedLandType() == LandType::City ? visit->townhall_upgrades : visit->farm_upgrades);
      break;
    case MapUpgradeType::Village:
      ++visit->village_upgrades;
      break;
    case MapUpgradeType::Barracks:
      ++visit->baracks_upgrades;
      break;
    case MapUpgradeType::Walls:
      ++visit->walls_upgrades;
      break;
  }
}

// The level is raised without a charge and without a check of money or maximum. The limit is kept
// by SetUpgradeInteractable, which enables the rewarded group only below the maximum. The visit
// counts a rewarded view here, not a paid upgrade.
void BuildingBase::OnUpgradedReward() {
  IncreaseLevel();
  SetUpgradeCostText();
  SetUpgradeInteractable();
  if (eng::Button* button = panelButton.Get()) PlayVFX(PaymentType::Money, button->Owner().GetTransform());
  if (MainCastleUI* page = MainCastleUI::RegisteredInstance()) ++page->Visit().total_rv_watch;
}

void BuildingBase::IncreaseLevel() {
  // The mark must be set before the level rises, because IsFreeUpgrade holds only at level 0.
  // After the increment it would be false and the mark would never be stored. An upgrade through
  // the rewarded path uses up the free one as well.
  if (IsFreeUpgrade())
    if (const auto& game = GlobalVariables::GameData.Get())
      game->SetInt(ABKeys::MainBuildingUpgradeTutorialCompleted, 1);
  ++buildingLevel;
  SetLevel(buildingLevel);
  OnLevelUpgraded();
  if (::PanelUI* page = panelUI.Get()) page->UpdatePanelAfterUpgrade();
}

void BuildingBase::OnPanelButtonPressed() {
  if (::PanelUI* page = panelUI.Get()) page->Init(this);
}

eng::AssetRef<eng::ObjectTemplate> BuildingBase::GetUIPrefab() const {
  return buildingDataHandler.GetPrefabForLevel(SelectedLandType(), buildingLevel);
}

eng::AssetRef<eng::Sprite> BuildingBase::GetSprite() const {
  return buildingDataHandler.GetSpriteForLevel(SelectedLandType(), buildingLevel);
}

std::string BuildingBase::GetUpgradeTitle() const {
  return buildingDataHandler.GetUpgradeTitle(SelectedLandType());
}

eng::Transform* BuildingBase::PanelbuttonTransform() const {
  eng::Button* button = panelButton.Get();
  return button ? &button->Owner().GetTransform() : nullptr;
}

// Picks the button the player can use now: the coupon button if it is visible, then the rewarded
// one, both only while the rewarded group is interactable. Otherwise the pay button is returned,
// even when it is disabled.
eng::Button* BuildingBase::GetButton() const {
  const eng::CanvasGroup* group = panelButtonRewardedCanvas.Get();
  const bool rewardedUsable = group && group->Interactable();
  if (eng::Button* coupon = skipItButton.Get();
      rewardedUsable && coupon && coupon->Owner().ActiveInHierarchy())
    return coupon;
  if (eng::Button* rewarded = rewardedButton.Get(); rewardedUsable && rewarded) return rewarded;
  return panelButton.Get();
}

void BuildingBase::ApplyCanvasEffect() {
  eng::Button* button = GetButton();
  if (!button) return;
  eng::Transform& t = button->Owner().GetTransform();
  // The target is 1.15 times the current scale, so a second call during the tween would build on
  // an enlarged button: 1.15, then 1.3225. Four yoyo loops, an even number, end at the starting
  // size.
  if (!eng::tw::IsTweening(t))
    eng::tw::Scale(t, t.LocalScale().x * 1.15f, 0.25f).SetLoops(4, eng::LoopType::Yoyo);
  eng::Image* image = button->Owner().GetComponent<eng::Image>();
  if (image && !eng::tw::IsTweening(*image)) {
    // The tween outlives this call, so its callbacks go through a Ref and skip an image that has
    // been destroyed meanwhile.
    const eng::Ref<eng::Image> ref(*image);
    eng::tw::To(std::function<eng::Color()>([ref] { return ref ? ref->GetColor() : eng::Color{}; }),
                std::function<void(eng::Color)>([ref](eng::Color c) {
                  if (eng::Image* i = ref.Get()) i->SetColor(c);
                }),
                eng::Color{1, 0, 0, 1}, 0.25f)
        .SetLoops(4, eng::LoopType::Yoyo)
        .SetTarget(*image);
  }
}

void BuildingBase::PlayNoMoreMoneyEffect(eng::Transform& origin) {
  const eng::Button* button = panelButton.Get();
  // A disabled pay button means either too little money or the maximum level; ruling out the
  // maximum leaves only the lack of money.
  if (!button || button->Interactable() || CheckMaxLevelReached()) return;
  if (VFXManager* vfx = VFXManager::RegisteredInstance()) vfx->ActivateNoMoreMoney(origin);
}

void BuildingBase::PlayVFX(PaymentType payment, eng::Transform& origin) {
  if (VFXManager* vfx = VFXManager::RegisteredInstance()) {
    if (payment == PaymentType::Money)
      vfx->CreateMoneySpend(origin.Position());
    else
      vfx->CreateGemSpend(origin.Position());
  }
  // The widget's own effect plays even when there is no VFXManager.
  if (eng::UiParticleEmitter* effect = upgradeEffect.Get()) effect->Play();
}

void BuildingBase::SetUpgradeCostText() {
  std::string text;
  // The maximum is tested first, so no price is asked for a level that does not exist.
  if (CheckMaxLevelReached())
    text = "MAX";
  else if (IsFreeUpgrade())
    text = "FREE";
  else
    text = Utility::FormatCash(GetUpgradeCost());
  SetText(upgradeCostText, text);
  SetText(upgradeCostTextShadow, text);
}

// Leaves one of three states: at the maximum both ways to upgrade are off; with enough money the
// pay buttons are on; with too little, the rewarded group replaces them. It must run again after
// each change of money or level.
void BuildingBase::SetUpgradeInteractable() {
  eng::Button* pay = panelButton.Get();
  if (!pay) return;
  const bool atMax = CheckMaxLevelReached();
  const bool canPay = !atMax && CanUpgrade();
  pay->SetInteractable(canPay);
  if (eng::Button* info = panelInfoButton.Get()) info->SetInteractable(canPay);
  if (eng::CanvasGroup* group = panelButtonRewardedCanvas.Get()) {
    const bool rewarded = !atMax && !canPay;
    // Alpha alone would leave an invisible group that still catches presses, so interaction and
    // raycasts are switched along with it.
    group->SetAlpha(rewarded ? 1 : 0);
    group->SetInteractable(rewarded);
    group->SetBlocksRaycasts(rewarded);
  }
}

void BuildingBase::SetLevelFill() {
  // The fill is the share of the way from base to maximum level: base 1, maximum 11 and level 6
  // give 5 / 10, shown as 50%. Equal base and maximum would divide by zero, so the share is then
  // 0.
  const int span = economy.maxLevel - economy.baseLevel;
  const float p =
      span != 0 ? static_cast<float>(buildingLevel - economy.baseLevel) / static_cast<float>(span) : 0;
  eng::Slider* bar = fillArea.Get();
  if (bar) bar->SetValue(p);
  // The value is read back from the bar, so the texts and the rewarded bar agree with what the bar
  // accepted. Without a bar the share is clamped to 0..1 here.
  const float shown = bar ? bar->Value() : std::clamp(p, 0.0f, 1.0f);
  const std::string text = fmt::format("{:.0f}%", shown * 100);
  SetText(fillAreaText, text);
  if (eng::Slider* rewarded = rewardedFillArea.Get()) rewarded->SetValue(shown);
  SetText(rewardedFillAreaText, text);
}

void BuildingBase::SetUIText() {
  if (const eng::AssetRef<TextSO> caption = panelText)
    if (auto* label = Owner().GetComponentInChildren<eng::TextLabel>(true)) label->SetText(caption->Text);
}

void BuildingBase::UpdatePanelIcon(bool isOpeningSet) {
  eng::Image* icon = panelIcon.Get();
  if (!icon) return;
  const eng::AssetRef<eng::ObjectTemplate> prefab = GetUIPrefab();
  // The image serves as the anchor and is not drawn itself; the template spawned under it is what
  // the player sees.
  icon->SetEnabled(false);
  eng::Transform& t = icon->Owner().GetTransform();
  // Neighbouring levels can share a template. Then nothing is respawned and the icon only gives a
  // short punch, unless an animation is already running on it.
  if (!prefab || prefab == _activeIconPrefab) {
    if (!eng::tw::IsTweening(t)) eng::tw::PunchScale(t, {0.035f, 0.035f, 0.035f}, 0.35f, 10, 1);
    return;
  }
  _activeIconPrefab = prefab;
  // On opening, or with no object yet, there is nothing to animate away from, so the building
  // appears at once.
  if (!activeIconObject.Get() || isOpeningSet) {
    SpawnBuildingUI();
    return;
  }
  // A running animation is stopped first, and the new one works from originalIconScale rather than
  // the current scale, so quick upgrades in a row cannot make the icon drift in size.
  eng::tw::Kill(t);
  const eng::Vec3 scale = originalIconScale;
  const eng::Ref<eng::Image> ref(*icon);
  const auto fade = [ref](float to) {
    return eng::tw::To(std::function<float()>([ref] { return ref ? ref->GetColor().a : 0.0f; }),
                       std::function<void(float)>([ref](float a) {
                         if (eng::Image* i = ref.Get()) {
                           eng::Color c = i->GetColor();
                           c.a = a;
                           i->SetColor(c);
                         }
                       }),
                       to, 0.2f);
  };
  // The icon shrinks to 0.7 in 0.2 s, the object is swapped at the smallest point, then it grows
  // to 1.1 and settles at its own size, 0.55 s in all. The callback checks its references because
  // the widget may be gone by then. SetTarget ties the sequence to the transform, so that Kill and
  // IsTweening find it.
  eng::tw::NewSequence()
      .Append(eng::tw::Scale(t, scale * 0.7f, 0.2f).SetEase(eng::Ease::InBack))
      .Join(fade(0))
      .AppendCallback([self = eng::Ref<BuildingBase>(*this), ref] {
        if (eng::Image* i = ref.Get())
          if (VFXManager* vfx = VFXManager::RegisteredInstance())
            vfx->PlayConfetti(i->Owner().GetTransform().Position());
        if (BuildingBase* widget = self.Get()) widget->SpawnBuildingUI();
      })
      .Append(eng::tw::Scale(t, scale * 1.1f, 0.2f).SetEase(eng::Ease::OutBack))
      .Join(fade(1))
      .Append(eng::tw::Scale(t, scale, 0.15f))
      .SetTarget(t);
}

void BuildingBase::SpawnBuildingUI() {
  eng::Image* icon = panelIcon.Get();
  if (!icon || !_activeIconPrefab) return;
  if (eng::SceneObject* old = activeIconObject.Get()) eng::Destroy(*old);
  eng::SceneObject& spawned = eng::Instantiate(*_activeIconPrefab, &icon->Owner().GetTransform());
  spawned.GetTransform().SetAsFirstSibling();
  activeIconObject = &spawned;
  // The new object still has its template's placement, so the level's position and scale are
  // applied right away.
  SetPosition();
}

void BuildingBase::SetPosition() {
  const BuildingPositionHandler record =
      buildingDataHandler.GetBuildingPositionHandeler(SelectedLandType(), buildingLevel);
  // Only the spawned object is scaled; the main and info transforms move even when no object
  // exists yet.
  if (eng::SceneObject* spawned = activeIconObject.Get()) {
    spawned->GetTransform().SetLocalPosition({0, 0, 0});
    spawned->GetTransform().SetLocalScale({record.scale, record.scale, record.scale});
  }
  if (eng::RectTransform* main = mainTransform.Get())
    main->SetAnchoredPosition({record.parentPosition.x, record.parentPosition.y});
  if (eng::RectTransform* info = infoTransform.Get())
    info->SetAnchoredPosition({record.infoPosition.x, record.infoPosition.y});
}

void BuildingBase::CheckMissions() const {
  if (IMissionManager* missions = IMissionManager::Current()) missions->CheckMissionProgress(false);
}

// Must be called after the level was raised: at buildingLevel 3 the upgrade is reported as going
// from 2 to 3. Without a land record neither event is sent.
void BuildingBase::SendAnalytics(LandUpgradeType type, const char* page, const char* name) const {
  const Land* land = GetSelectedLand();
  const save::Ptr<LandData> record = land ? land->GetLandData() : nullptr;
  if (!record) return;
  if (IEventManager* events = IEventManager::Current())
    events->MapUpgradeEvent(LandTypeName(record->LandType), record->LandID, LandUpgradeTypeName(type),
                            buildingLevel);
  if (IQuillonEventManager* publisher = IQuillonEventManager::Current())
    publisher->SendUpgradeEvent("land_upgrade", page, name, "none", 0, buildingLevel - 1, buildingLevel);
}

void BuildingBase::UpdateButtonValues(LandUpgradeType type) const {
  if (UpButtonDetail* detail = buttonDetail.Get()) detail->UpdateUI(GetSelectedLand(), type);
}

}  // namespace MainCastle
