/*
 * Sells a one-time upgrade and keeps the card's display in line with the save. A click checks the
 * conditions, takes the money, marks the purchase, runs the effect and then raises a shared event
 * that makes the subscribed cards run UpdateUI. Nothing about the purchase is cached in the card;
 * it is read from the save each time.
 */
#include "village/technology/TechnologyUpgrade.h"

#include <fmt/format.h>

#include "core/save/GameData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "engine/log/Log.h"

void TechnologyUpgrade::OnStart() {
  // The subscription lasts from start to destruction and not just while shown, and the flag keeps
  // it to one per card.
  if (subscribed_) return;
  OnTechnologyUpgraded->Add<&TechnologyUpgrade::UpdateUI>(this);
  subscribed_ = true;
}

void TechnologyUpgrade::OnDestroy() {
  if (subscribed_) OnTechnologyUpgraded->Remove<&TechnologyUpgrade::UpdateUI>(this);
  subscribed_ = false;
}

void TechnologyUpgrade::OnEnable() {
  UpdateUI();
}

bool TechnologyUpgrade::IsPurchased() const {
  GameData* game = GlobalVariables::GameData.Get().get();
  return game && game->GetInt(Description, 0) == 1;
}

bool TechnologyUpgrade::PrerequisiteMet() const {
  const TechnologyUpgrade* prerequisite = BindedUpgrade.Get();
  // No prerequisite counts as met; only the direct one is asked, not its own prerequisites.
  return !prerequisite || prerequisite->IsPurchased();
}

bool TechnologyUpgrade::CanUpgrade() const {
  return PrerequisiteMet() && ResourceData::GetTotalMoney(KingdomFamily::DERADUR) >= UpgradeCost;
}

std::string TechnologyUpgrade::GetUpgradeButtonText() const {
  if (PrerequisiteMet()) return Utility::FormatCash(UpgradeCost);
  // BindedUpgrade can be used here because PrerequisiteMet is false only when it is set.
  return fmt::format("Unlock\nUpgrade {}", BindedUpgrade->Level);
}

void TechnologyUpgrade::UpdateUI() {
  const bool purchased = IsPurchased();
  if (eng::SceneObject* text = purchasedText.Get()) text->SetActive(purchased);
  eng::Button* button = upgradeButton.Get();
  // Hiding the button is what ends the sale, since CanUpgrade judges only the prerequisite and the
  // money.
  if (button) button->Owner().SetActive(!purchased);
  if (eng::TextLabel* label = levelText.Get()) label->SetText(std::to_string(Level));
  if (eng::TextLabel* label = descriptionText.Get())
    label->SetText(DescriptionText && !DescriptionText->Text.empty() ? DescriptionText->Text : Description);
  if (eng::TextLabel* label = upgradeText.Get()) label->SetText(GetUpgradeButtonText());
  if (button) button->SetInteractable(CanUpgrade());
}

void TechnologyUpgrade::OnUpgradeButtonClicked() {
  // Checked again on the click because the money may have changed since the button was last
  // refreshed.
  if (!CanUpgrade()) {
    eng::Log::Info(kCannotPurchase, this);
    return;
  }
  ResourceData::DeductMoneyAmountProportionally(KingdomFamily::DERADUR, UpgradeCost);
  // Marked before the event is raised, so that the refreshing cards already see this purchase and
  // dependent ones unlock.
  if (GameData* game = GlobalVariables::GameData.Get().get()) game->SetInt(Description, 1);
  UpgradeEffect.Invoke();
  OnTechnologyUpgraded->Raise();
}
