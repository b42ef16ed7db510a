/*
 * Turns the saved level of one statistic into texts, a fill bar and button states, and turns
 * presses into new levels. The level is not kept here: it is read again through the building
 * manager's selection and SelectedIndex, so a change of either needs a RefreshUI to become
 * visible. Both paid presses meet in Purchase, which pays, raises the level, plays the effects and
 * refreshes; the rewarded path shares IncreaseLevel but pays nothing. A money change re-evaluates
 * only whether the buttons can be pressed, not the texts.
 */
#include "village/upgrades/BaseUpgradeButton.h"

#include <cmath>

#include <fmt/format.h>

#include "core/data/DataManager.h"
#include "core/inventory/InventoryController.h"
#include "core/neighbours/IEventManager.h"
#include "core/neighbours/IIAPManager.h"
#include "core/neighbours/IMissionManager.h"
#include "core/neighbours/IQuillonEventManager.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/save/KingdomFamily.h"
#include "core/save/ResourceData.h"
#include "core/util/Utility.h"
#include "engine/Engine.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneObject.h"
#include "presentation/effects/VFXManager.h"
#include "presentation/scene/InterfaceTexts.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/upgrades/UpgradeHireWorker.h"

using Wrenfall::InventoryPlugin::InventoryController;

namespace {

constexpr int kBand = 50;

}  // namespace

// --- formats ---------------------------------------------------------------------------------

int BaseUpgradeButton::LevelCap(int level, int maxLevel) {
  // Integer division drops the remainder, so level 49 gives 0 * 50 + 50 = 50, while level 50
  // already belongs to the next band and gives 100. Near the top the maximum wins: level 120 of
  // 130 gives 150, cut to 130.
  const int cap = level / kBand * kBand + kBand;
  return cap < maxLevel ? cap : maxLevel;
}

int BaseUpgradeButton::GainDecimals(double gain) {
  const double d = std::fabs(gain);
  // The factors sit slightly above 100 and 10 so that rounding noise cannot push a boundary gain
  // into the finer format: 0.01 * 100.1 = 1.001 fails this test and gets two decimals, and 0.1
  // likewise gets one. A gain of 0.004 gives 0.4004 and gets three, as does a gain of 0.
  if (d * 100.1 < 1) return 3;
  if (d * 10.1 < 1) return 2;
  return 1;
}

std::string BaseUpgradeButton::FormatFixed(double value, int decimals) {
  return fmt::format("{:.{}f}", value, decimals);
}

std::string BaseUpgradeButton::ValueLine(double value, double gain) {
  // The gain alone decides the decimals, and the value shares them so that the two line up: 12.5
  // with a gain of 0.5 reads 12.5 and +0.5. From 1000 on only the value changes to the cash
  // format. A negative gain brings its own minus sign.
  const int decimals = GainDecimals(gain);
  const std::string shown = value < 1000 ? FormatFixed(value, decimals) : Utility::FormatCash(value);
  const std::string added = (gain > 0 ? "+" : "") + FormatFixed(gain, decimals);
  return shown + "  <size=36><color=#078C09><b>" + added + "</b></color></size>";
}

std::string BaseUpgradeButton::PriceText(double price) {
  return price == 0 ? "FREE" : Utility::FormatCash(price);
}

std::string BaseUpgradeButton::PanelText(const char* key, const char* fallback) {
  // The fallback covers three cases: no running engine, no resource at that path, and a load that
  // returns nothing.
  if (!eng::Engine::HasCurrent()) return fallback;
  const std::string path = std::string(InterfaceTexts::kResourcePrefix) + key;
  eng::Resources& resources = eng::Engine::Current().Resources();
  if (!resources.Has(path)) return fallback;
  const auto text = resources.Load<TextSO>(path);
  return text ? text->Text : fallback;
}

int BaseUpgradeButton::GemCount() {
  const InventoryController* inventory = InventoryController::Instance();
  return inventory ? inventory->GetQuantity(InventoryItemTypes::GEM) : 0;
}

std::string BaseUpgradeButton::TotalHireCountKey(const UpgradeableBuilding& building,
                                                 BuildingUpgradeType type) {
  // The layer is not part of the key, so all layers of a building share one count. The count is
  // stored under this text, so a changed format would start it again from 0.
  return fmt::format("{}{}_TotalHireCount", building.GetFullKey(), BuildingUpgradeTypeName(type));
}

const ITutorialSubstep* BaseUpgradeButton::CurrentSubStep(
    const ITutorialSubstep* (ITycoonSubStepHolder::*getter)() const) {
  const ITycoonSubStepHolder* steps = ITycoonSubStepHolder::Current();
  const ITycoonTutorialManager* tutorial = ITycoonTutorialManager::Current();
  if (!steps || !tutorial) return nullptr;
  const ITutorialSubstep* step = (steps->*getter)();
  // A step the holder knows but the tutorial is not standing on counts as none, so callers can
  // treat a non-null result as the step in progress.
  return step && tutorial->GetCurrentSubStep() == step ? step : nullptr;
}

void BaseUpgradeButton::CompleteSubStep(const ITutorialSubstep* subStep) {
  if (ITycoonSubStepHolder* steps = ITycoonSubStepHolder::Current(); steps && subStep)
    steps->CompleteSubState(subStep);
}

void BaseUpgradeButton::CheckMissions() {
  if (IMissionManager* missions = IMissionManager::Current()) missions->CheckMissionProgress(false);
}

void BaseUpgradeButton::ShowIcon(eng::Image* icon, const eng::AssetRef<eng::Sprite>& sprite,
                                 const std::string& vehicle) const {
  const UpgradeableBuilding* building = Building();
  if (!icon || !building) return;
  // A given sprite wins and needs no mission manager. When the fallback finds nothing either, the
  // icon keeps the picture it has.
  if (sprite) {
    icon->SetSprite(sprite);
    return;
  }
  IMissionManager* missions = IMissionManager::Current();
  const auto target = BuildingManager::GetTargetTypeFromBuildingType(building->Type());
  if (!missions || !target) return;
  if (auto found = missions->GetMissionIcon(*target, vehicle)) icon->SetSprite(found);
}

// --- state -----------------------------------------------------------------------------------

UpgradeableBuilding* BaseUpgradeButton::Building() const {
  const BuildingManager* manager = BuildingManager::RegisteredInstance();
  return manager ? manager->Selected() : nullptr;
}

int BaseUpgradeButton::CurrentLevel() const {
  const UpgradeableBuilding* building = Building();
  return building ? BuildingManager::GetCurrentLevel(*building, BuildingUpgradeTypeName(_upgradeType),
                                                     SelectedIndex, 0)
                  : 0;
}

int BaseUpgradeButton::GetLevelCap(int level) const {
  return LevelCap(level, _levelLimit);
}

std::shared_ptr<ContainerUpgradeData> BaseUpgradeButton::GetData() const {
  const UpgradeableBuilding* building = Building();
  const DataManager* data = DataManager::RegisteredInstance();
  return building && data ? data->GetUpgradeData(_upgradeType, building->GetID(SelectedIndex)) : nullptr;
}

std::shared_ptr<ContainerExpandData> BaseUpgradeButton::GetExpandData() const {
  const UpgradeableBuilding* building = Building();
  const DataManager* data = DataManager::RegisteredInstance();
  return building && data ? data->GetExpandData(building->GetID(SelectedIndex)) : nullptr;
}

double BaseUpgradeButton::GetCost() const {
  const UpgradeableBuilding* building = Building();
  const BuildingManager* manager = BuildingManager::RegisteredInstance();
  // Without a building or manager the price is 0, which PriceText writes as FREE and IsAffordable
  // accepts; Purchase therefore tests for the building itself.
  return building && manager ? manager->GetPrice(*building, _upgradeType, SelectedIndex) : 0;
}

bool BaseUpgradeButton::IsAffordable() const {
  // This compares the price of the main button in its own currency. The separate gem button has
  // the flat price _gemCost and is judged in UpdateButtonInteractivity.
  if (_paymentType == PaymentType::Gem) return GemCount() >= GetCost();
  return ResourceData::GetTotalMoney(KingdomFamily::DERADUR) >= GetCost();
}

bool BaseUpgradeButton::IsMaxLevel() const {
  return CurrentLevel() >= _levelLimit;
}

eng::Transform* BaseUpgradeButton::GetButtonTransform() const {
  eng::Button* button = _button.Get();
  return button ? &button->GetTransform() : nullptr;
}

eng::Image* BaseUpgradeButton::GetBGImage() {
  if (eng::Image* image = _bgImage.Get()) return image;
  // The image found in the hierarchy is remembered, so the walk is repeated only until it
  // succeeds. An assigned _bgImage still takes precedence over it.
  if (bgImage_) return bgImage_;
  eng::Button* button = _button.Get();
  eng::Transform* first =
      button && button->GetTransform().ChildCount() > 0 ? button->GetTransform().GetChild(0) : nullptr;
  eng::Transform* inner = first && first->ChildCount() > 0 ? first->GetChild(0) : nullptr;
  if (inner) bgImage_ = inner->Owner().GetComponent<eng::Image>();
  return bgImage_;
}

// --- lifecycle -------------------------------------------------------------------------------

void BaseUpgradeButton::OnEnable() {
  if (eng::Button* button = _button.Get())
    button->OnClick.AddListener<&BaseUpgradeButton::OnButtonClick>(this);
  if (eng::Button* gem = _gemButton.Get())
    gem->OnClick.AddListener<&BaseUpgradeButton::OnGemButtonClick>(this);
  LandData::OnMoneyChanged->Add<&BaseUpgradeButton::UpdateButtonInteractivity>(this);
  // A layered button waits for OnLayerChange, since until then SelectedIndex may not name the
  // layer to be shown.
  if (!IsLayered) RefreshUI();
}

void BaseUpgradeButton::OnDisable() {
  if (eng::Button* button = _button.Get())
    button->OnClick.RemoveListener<&BaseUpgradeButton::OnButtonClick>(this);
  if (eng::Button* gem = _gemButton.Get())
    gem->OnClick.RemoveListener<&BaseUpgradeButton::OnGemButtonClick>(this);
  // The money event is static and can outlive this button, so a handler left behind would be
  // called on an object that is gone.
  LandData::OnMoneyChanged->Remove<&BaseUpgradeButton::UpdateButtonInteractivity>(this);
}

void BaseUpgradeButton::OnLayerChange(int index) {
  SelectedIndex = index;
  RefreshUI();
}

// --- the shown state -------------------------------------------------------------------------

void BaseUpgradeButton::RefreshUI() {
  const int level = CurrentLevel();
  // The limit has to be updated before the lines below, because the cap, the MAX texts and the
  // button states depend on it. Without a row the previous limit stays, which is 50 at first.
  if (const auto row = GetData()) _levelLimit = row->maxLvl;
  const int cap = GetLevelCap(level);
  SetLevelTexts(level, cap);
  SetLevelFillBar(level, cap);
  SetIncrementAndBoostText(level);
  SetCostTexts(level);
  SetGemRewardIcon(cap);
  SetIcon(nullptr);
  UpdateButtonInteractivity();
}

void BaseUpgradeButton::SetLevelTexts(int level, int cap) {
  const std::string word = PanelText(InterfaceTexts::kPanelLevel, "Lv.");
  if (eng::TextLabel* text = _levelCurrentText.Get()) text->SetText(fmt::format("{} {}", word, level));
  if (eng::TextLabel* text = _levelEndText.Get()) text->SetText(fmt::format("{} {}", word, cap));
  if (eng::TextLabel* text = _levelBarText.Get()) text->SetText(fmt::format("{}/{}", level, cap));
}

void BaseUpgradeButton::SetLevelFillBar(int level, int cap) {
  // The bar covers one band of 50 levels: level 60 with cap 100 gives (60 - 100 + 50) / 50 = 0.2.
  // Level 50 with cap 100 starts empty, and level 50 with cap 50 is full.
  if (eng::Image* bar = _levelFillBar.Get()) bar->SetFillAmount(FillAmount(level, cap));
}

void BaseUpgradeButton::SetIncrementAndBoostText(int level) {
  eng::TextLabel* text = _incrementText.Get();
  if (!text) return;
  const auto row = GetData();
  double shown = 0, gain = 0;
  if (row && !_reverseValue) {
    shown = BuildingManager::CalculateValue(*row, level);
    gain = BuildingManager::CalculateValue(*row, level + 1) - shown;
  } else if (row) {
    // The row is read from its far end: with a top of 50, level 10 shows the value of level 40,
    // and the gain is the value of 39 minus that of 40. At the top the next value equals the shown
    // one, so the gain is 0 and no level below 0 is asked for.
    const int top = row->maxLvl;
    shown = BuildingManager::CalculateValue(*row, top - level);
    const double next = level >= top ? shown : BuildingManager::CalculateValue(*row, top - level - 1);
    gain = next - shown;
  }
  text->SetText(ValueLine(shown, gain));
  if (eng::TextLabel* boost = _boostText.Get()) boost->SetText("");
}

void BaseUpgradeButton::SetCostTexts(int level) {
  // Both prices give way to MAX at the limit, so GetCost is not asked for a level past it.
  const bool atLimit = level >= _levelLimit;
  if (eng::TextLabel* text = _upgradeText.Get()) text->SetText(atLimit ? "MAX" : PriceText(GetCost()));
  if (eng::TextLabel* text = _gemUpgradeText.Get()) text->SetText(atLimit ? "MAX" : std::to_string(_gemCost));
}

void BaseUpgradeButton::SetGemRewardIcon(int cap) {
  // The icon tells whether the end of the current band brings a gem. With a limit of 50, cap 100
  // shows it, while a cap cut to 130 leaves 30 and hides it. Testing for a limit above 0 first
  // also avoids a division by zero.
  if (eng::Image* gem = _gemImage.Get())
    gem->Owner().SetActive(_giveGem && _gemGivenLimit > 0 && cap % _gemGivenLimit == 0);
}

bool BaseUpgradeButton::OtherHireAtZero() const {
  const eng::Transform* parent = GetTransform().Parent();
  if (!parent) return false;
  // This button is left out of the search; otherwise a hire button at level 0 would block its own
  // first purchase.
  for (const UpgradeHireWorker* hire : parent->Owner().GetComponentsInChildren<UpgradeHireWorker>())
    if (hire != this && hire->CurrentLevel() == 0) return true;
  return false;
}

void BaseUpgradeButton::SetInteractable(bool main, bool gem) {
  if (eng::Button* button = _button.Get()) button->SetInteractable(main);
  if (eng::Button* button = _gemButton.Get()) button->SetInteractable(gem);
}

void BaseUpgradeButton::UpdateButtonInteractivity() {
  // An unhired worker nearby or a reached limit turns both buttons off, however much money or how
  // many gems there are.
  if (OtherHireAtZero() || CurrentLevel() >= _levelLimit) {
    SetInteractable(false, false);
    return;
  }
  SetInteractable(IsAffordable(), GemCount() >= _gemCost);
}

// --- purchases -------------------------------------------------------------------------------

void BaseUpgradeButton::Purchase(eng::Button* pressed, bool withGems) {
  UpgradeableBuilding* building = Building();
  // The funds are not compared with the price here: that result arrives through the interactable
  // state, which UpdateButtonInteractivity set. A refused press still refreshes, so the shown
  // state catches up.
  if (!building || !pressed || !pressed->IsInteractable()) {
    RefreshUI();
    return;
  }
  const int before = CurrentLevel();
  const int levels = withGems ? _gemIncrement : 1;
  if (IQuillonEventManager* events = IQuillonEventManager::Current())
    events->SendUpgradeEvent("capital_upgrade", building->GetName(),
                             std::string(BuildingUpgradeTypeName(_upgradeType)), "none", "", before,
                             before + levels);
  // Payment comes before the level rises, because GetCost gives the price of the next level; the
  // other order would charge for the level after the one bought.
  if (withGems)
    ReduceGem();
  else
    ReduceMoney();
  IncreaseLevel(levels);
  UpgradeEffect();
  if (withGems)
    PlayGemParticle();
  else
    PlayParticle();
  RefreshUI();
}

void BaseUpgradeButton::OnButtonClick() {
  Purchase(_button.Get(), false);
}

void BaseUpgradeButton::OnGemButtonClick() {
  // The shortage case ends here even when no shop is registered, so no purchase is attempted.
  if (_gemButton && GemCount() < _gemCost) {
    if (IIAPManager* shop = IIAPManager::Current()) shop->ShowIAPPanel(shop->GetGemHeight());
    return;
  }
  Purchase(_gemButton.Get(), true);
}

void BaseUpgradeButton::OnRewardedButtonClicked() {
  // This path skips Purchase and with it the interactable test and the payment. The level limit,
  // the gem reward and the announcements still apply, because they belong to IncreaseLevel.
  if (!Building()) return;
  IncreaseLevel(1);
  UpgradeEffect();
  if (IQuillonEventManager* events = IQuillonEventManager::Current())
    if (TycoonUpgradeEventData* record = events->TycoonUpgradeEvent()) ++record->total_rv_watch;
  RefreshUI();
}

void BaseUpgradeButton::ReduceMoney() {
  ResourceData::DeductMoneyAmountProportionally(KingdomFamily::DERADUR, GetCost());
}

void BaseUpgradeButton::ReduceGem() {
  // The price is flat for the whole purchase, whatever _gemIncrement is.
  if (InventoryController* inventory = InventoryController::Instance())
    inventory->UseItem(InventoryItemTypes::GEM, _gemCost);
}

void BaseUpgradeButton::IncreaseLevel(int n) {
  UpgradeableBuilding* building = Building();
  GameData* game = BaseBuilding::Game();
  if (!building) return;
  const std::string_view kind = BuildingUpgradeTypeName(_upgradeType);
  // Going level by level keeps a reward inside a larger step from being missed: from 48, five
  // levels pass 49 to 53, and with a limit of 50 the gem is given at 50.
  for (int i = 0; i < n; ++i) {
    const int level = CurrentLevel();
    if (level >= _levelLimit) break;
    const int next = level + 1;
    // Saved before the announcements, so listeners that read the level see the new one, as does
    // the next round of this loop.
    BuildingManager::SetCurrentLevel(*building, kind, next, SelectedIndex);
    int announced = next;
    // Hires announce the building's running total instead of the layer's level. With a stored
    // count of 5, a hire that takes one layer from 2 to 3 announces 6. Without a game the plain
    // level is announced.
    if (_upgradeType == BuildingUpgradeType::Hire && game) {
      const std::string key = TotalHireCountKey(*building, _upgradeType);
      announced = game->GetInt(key, 0) + 1;
      game->SetInt(key, announced);
    }
    OnUpgrade->Raise(building, _upgradeType, announced);
    if (_giveGem && _gemGivenLimit > 0 && next % _gemGivenLimit == 0) {
      OnBuildingUpdate->Raise(building, _upgradeType);
      if (InventoryController* inventory = InventoryController::Instance())
        inventory->AddItem(InventoryItemTypes::GEM, 1);
      if (IQuillonEventManager* events = IQuillonEventManager::Current())
        events->SendCollectEvent("capital_upgrade", building->Id, "gem", "none", "upgrade", 1, 0, 0, 0, 0);
    }
    if (IQuillonEventManager* events = IQuillonEventManager::Current())
      if (TycoonUpgradeEventData* record = events->TycoonUpgradeEvent()) {
        record->building_type = building->Id;
        ++record->upgrades;
        const int price = static_cast<int>(GetCost());
        if (_paymentType == PaymentType::Money)
          record->hc -= price;
        else
          record->soft_c -= price;
      }
    if (IEventManager* events = IEventManager::Current())
      events->SendBuildingUpgradeEvent(building->Id, std::string(kind), next);
  }
}

void BaseUpgradeButton::PlayParticle() {
  if (eng::Button* button = _button.Get())
    if (VFXManager* vfx = VFXManager::RegisteredInstance())
      vfx->CreateMoneySpend(button->GetTransform().Position());
  // The building plays its effect even when the button or the effects manager is absent; only the
  // flying money depends on those.
  if (UpgradeableBuilding* building = Building()) building->PlayUpgradeEffect();
}

void BaseUpgradeButton::PlayGemParticle() {
  if (eng::Button* button = _gemButton.Get())
    if (VFXManager* vfx = VFXManager::RegisteredInstance())
      vfx->CreateGemSpend(button->GetTransform().Position());
  if (UpgradeableBuilding* building = Building()) building->PlayUpgradeEffect();
}
