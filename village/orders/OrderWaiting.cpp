/*
 * Counts the waited seconds up in _timer and mirrors them into the save data, from which the next
 * activation resumes. OnUpdate does the counting while CanCount agrees, and it alone moves the
 * order on to new offers. A skip just sets _timer to its end and leaves the state change to the
 * next update that may count.
 */
#include "village/orders/OrderWaiting.h"

#include <string>

#include "core/inventory/InventoryController.h"
#include "core/neighbours/IBuildingFinder.h"
#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "core/save/TycoonOrderData.h"
#include "core/state/GlobalVariables.h"
#include "engine/core/CompatFormat.h"
#include "engine/time/Time.h"
#include "village/orders/OrderHandler.h"

using Wrenfall::InventoryPlugin::InventoryController;

namespace {

const TutorialData* Tutorial() {
  const auto& game = GlobalVariables::GameData.Get();
  return game ? game->Tutorial.get() : nullptr;
}

}  // namespace

void OrderWaiting::Activate(bool isActive) {
  OrderBase::Activate(isActive);
  if (!isActive) return;
  OrderHandler* handler = Handler();
  // Resumes from the saved seconds: with 12 saved and a duration of 30, the labels start at 18.
  // Without save data _timer keeps its present value.
  if (handler && handler->SelectedSaveData) _timer = handler->SelectedSaveData->WaitingTime;
  const TutorialData* tutorial = Tutorial();
  if (eng::SceneObject* skip = _skipItObject.Get())
    skip->SetActive(tutorial && tutorial->IsTradeTutorialFinished);
  SetTexts();
  SetSkipIt();
}

bool OrderWaiting::CanCount() {
  OrderHandler* handler = Handler();
  if (!handler || handler->CurrentOrderState != OrderState::Order_Waiting) return false;
  const TutorialData* tutorial = Tutorial();
  if (!tutorial || !tutorial->IsTycoonActive) return false;
  IBuildingFinder* finder = IBuildingFinder::Current();
  const IVillageBuilding* building = finder ? finder->GetBuildingByType(handler->SelectedBuilding) : nullptr;
  return building && building->IsUnlocked();
}

void OrderWaiting::OnUpdate() {
  if (!CanCount()) return;
  // Safe to dereference, since CanCount has already turned down a missing handler.
  OrderHandler& handler = *Handler();
  _timer += eng::Time::DeltaTime();
  SetTexts();
  if (handler.SelectedSaveData) handler.SelectedSaveData->WaitingTime = _timer;
  if (_timer < _countdownDuration) return;
  // Both counters are cleared before the state changes; otherwise the next wait would load a full
  // WaitingTime in Activate and end on its first counted update.
  _timer = 0;
  if (handler.SelectedSaveData) handler.SelectedSaveData->WaitingTime = 0;
  handler.SetOrderState(OrderState::Order_New);
}

void OrderWaiting::SetTexts() {
  const float remaining = _countdownDuration - _timer;
  const std::string seconds = eng::CompatFormat::Fixed(remaining, 0);
  if (eng::TextLabel* text = _countdownText.Get()) text->SetText("<color=red>" + seconds + " sec</color>");
  if (eng::TextLabel* text = _countdownUIText.Get()) text->SetText(seconds + " s");
}

void OrderWaiting::OnSkipItButtonPressed() {
  InventoryController* inventory = InventoryController::Instance();
  if (!inventory || !inventory->UseItem(InventoryItemTypes::GEM, SkipCost)) return;
  ForceCompleteTimer();
}

void OrderWaiting::ForceCompleteTimer() {
  _timer = _countdownDuration;
  SetTexts();
}

void OrderWaiting::SetSkipIt() {
  eng::TextLabel* cost = _skipItCostText.Get();
  eng::Button* button = _skipItButton.Get();
  if (!cost || !button) return;
  cost->SetText(std::to_string(SkipCost));
  const InventoryController* inventory = InventoryController::Instance();
  // This is a snapshot of the gem count; a later change shows on the button only after another
  // call.
  button->SetInteractable(inventory && inventory->GetQuantity(InventoryItemTypes::GEM) >= SkipCost);
}
