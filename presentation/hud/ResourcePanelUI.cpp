#include "presentation/hud/ResourcePanelUI.h"

#include <string>

#include "core/neighbours/ISkipItManager.h"
#include "core/neighbours/ISlotManager.h"
#include "core/save/GameData.h"
#include "core/save/KingdomFamily.h"
#include "core/save/LandData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "presentation/hud/ResourcePanelHandler.h"

using Wrenfall::InventoryPlugin::InventoryController;

namespace {

constexpr KingdomFamily kPlayer = KingdomFamily::DERADUR;

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void ResourcePanelUI::OnStart() {
  RefreshAllResourceTexts();
  if (subscribed_) return;
  subscribed_ = true;
  LandData::OnMoneyChanged->Add<&ResourcePanelUI::OnMoneyChanged>(this);
  LandData::OnPopulationChanged->Add<&ResourcePanelUI::OnPopulationChanged>(this);
  LandData::OnHappinessChanged->Add<&ResourcePanelUI::OnHappinessChanged>(this);
  LandData::OnLandOwnerChanged->Add<&ResourcePanelUI::RefreshAllResourceTexts>(this);
  if (InventoryController* inventory = InventoryController::Instance()) {
    inventory->OnInventoryChanged.Add<&ResourcePanelUI::OnGemChanged>(this);
    inventory_ = eng::Ref<InventoryController>(inventory);
  }
}

void ResourcePanelUI::OnDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  LandData::OnMoneyChanged->Remove<&ResourcePanelUI::OnMoneyChanged>(this);
  LandData::OnPopulationChanged->Remove<&ResourcePanelUI::OnPopulationChanged>(this);
  LandData::OnHappinessChanged->Remove<&ResourcePanelUI::OnHappinessChanged>(this);
  LandData::OnLandOwnerChanged->Remove<&ResourcePanelUI::RefreshAllResourceTexts>(this);
  if (InventoryController* inventory = inventory_.Get())
    inventory->OnInventoryChanged.Remove<&ResourcePanelUI::OnGemChanged>(this);
  inventory_.Reset();
}

void ResourcePanelUI::RefreshAllResourceTexts(std::int32_t) {
  OnMoneyChanged();
  OnPopulationChanged();
  OnHappinessChanged();
  OnSkipItCountChanged();
  OnSpinCountChanged();
  RefreshGems();
}

void ResourcePanelUI::SetPunched(const eng::Ref<eng::TextLabel>& label, std::string text) {
  eng::TextLabel* l = label.Get();
  if (!l) return;
  l->SetText(std::move(text));
  _animationHandler.PlayAnimation(&l->GetTransform());
}

void ResourcePanelUI::OnMoneyChanged() {
  SetPunched(IncomeText, Utility::FormatCash(ResourceData::GetTotalMoney(kPlayer)));
}

void ResourcePanelUI::OnPopulationChanged() {
  SetPunched(PopulationText, Utility::FormatCash(ResourceData::GetTotalPopulation(kPlayer)));
}

void ResourcePanelUI::OnHappinessChanged() {
  const int h = ResourceData::GetTotalHappiness(kPlayer);
  SetPunched(HappinessText, std::to_string(h) + "%");
  const auto& game = GlobalVariables::GameData.Get();
  const int layout = game ? game->GetInt(ResourcePanelHandler::ActivationSaveKey, 0) : 0;
  if (eng::Image* bar = HappinessBar.Get())
    bar->SetFillAmount(static_cast<float>(h / 100.0 * (layout != 1 ? 0.85 : 0.8)));
  SetHappinessIcon(h);
}

int ResourcePanelUI::FaceIndex(int happiness) {
  if (happiness < 25) return 0;
  if (happiness < 40) return 1;
  if (happiness < 60) return 2;
  if (happiness < 75) return 3;
  return 4;
}

void ResourcePanelUI::SetHappinessIcon(int happiness) {
  if (static_cast<int>(HappinessSprites.size()) < kFaceCount) return;
  eng::Image* icon = HappinessIcon.Get();
  if (!icon) return;
  const auto& face = HappinessSprites[static_cast<std::size_t>(FaceIndex(happiness))];
  if (icon->GetSprite() == face) return;
  icon->SetSprite(face);
  _animationHandler.PlayAnimation(&icon->GetTransform());
}

void ResourcePanelUI::OnSkipItCountChanged() {
  const ISkipItManager* coupons = ISkipItManager::Current();
  eng::TextLabel* label = SkipItText.Get();
  if (coupons && label) label->SetText(Utility::FormatCash(coupons->SkipItCount()));
}

void ResourcePanelUI::OnSpinCountChanged() {
  const ISlotManager* slots = ISlotManager::Current();
  eng::TextLabel* label = SpinText.Get();
  if (slots && label) label->SetText(Utility::FormatCash(slots->SpinCount()));
}

void ResourcePanelUI::OnGemChanged(InventoryItemTypes type, std::int32_t) {
  if (type == InventoryItemTypes::GEM) RefreshGems();
}

void ResourcePanelUI::RefreshGems() {
  const InventoryController* inventory = InventoryController::Instance();
  SetPunched(GemText, Utility::FormatCash(inventory ? inventory->GetQuantity(InventoryItemTypes::GEM) : 0));
}

void ResourcePanelUI::ShowIncomeBoostIndicator() {
  Show(Income2xTextObject, true);
}
void ResourcePanelUI::HideIncomeBoostIndicator() {
  Show(Income2xTextObject, false);
}
void ResourcePanelUI::ShowPopulationBoostIndicator() {
  Show(Population2xTextObject, true);
}
void ResourcePanelUI::HidePopulationBoostIndicator() {
  Show(Population2xTextObject, false);
}
