/*
 * Subscribes the view bar's controller to the court's card and king-prompt events, and gives the
 * switch button callbacks into the decision engine. The callbacks capture nothing: they ask for
 * the registered ActionManager at each press, so the engine need not exist yet when the button is
 * connected.
 */
#include "court/scene/ConnectViewBar.h"

#include "core/neighbours/ILand.h"
#include "court/actions/ActionManager.h"
#include "court/family/FamilyTreeManager.h"

void ConnectViewBar(ViewBarObjects& bar) {
  using C = SelectionAreaController;
  SelectionAreaController* controller = &bar.controller;
  ActionManager::OnActionPopUpSequenceStart->Add<&C::OnCardSequenceStart>(controller);
  ActionManager::OnActionPopUpSequenceEnd->Add<&C::OnCardSequenceEnd>(controller);
  FamilyTreeManager::OnForceKingUIOpened->Add<&C::OnForceKingUIOpened>(controller);
  FamilyTreeManager::OnForceKingUIClosed->Add<&C::OnForceKingUIClosed>(controller);
}

void ConnectSwitchButton(SwitchButtonHandler& switcher) {
  switcher.SetTimeCounter = [](float seconds) {
    if (ActionManager* actions = ActionManager::RegisteredInstance()) actions->SetTimeCounter(seconds);
  };
  switcher.SetMapTimeCounter = [](float seconds) {
    if (ActionManager* actions = ActionManager::RegisteredInstance()) actions->SetMapTimeCounter(seconds);
  };
  // Null when there is no engine or no selected land, so the caller must test the result before
  // moving the camera.
  switcher.SelectedLandTransform = []() -> eng::Transform* {
    ActionManager* actions = ActionManager::RegisteredInstance();
    ILand* land = actions ? actions->SelectedLand.Get() : nullptr;
    return land ? &land->GetTransform() : nullptr;
  };
}
