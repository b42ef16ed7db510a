/*
 * Shows one panel per order state by switching all of them off and then the matching one on.
 * SwitchCanvas fills the map first, so it also works when the panels were assigned after creation.
 */
#include "village/orders/UITradeHandler.h"

void UITradeHandler::InitializeStatePanelMap() {
  // A handler made in code gets its panels after its creation step.
  if (!_statePanelMap.empty() && _statePanelMap.begin()->second) return;
  // The map holds copies of the panel references, so once its first entry is set, later changes to
  // the fields go unnoticed.
  _statePanelMap = {
      {OrderState::Order_Waiting, _waitingStatePanel},
      {OrderState::Order_New, _newStatePanel},
      {OrderState::Order_Deliver, _deliverStatePanel},
      {OrderState::Order_Complete, _completeStatePanel},
  };
}

void UITradeHandler::DeactivateAllPanels() {
  for (auto& [state, panel] : _statePanelMap)
    if (eng::SceneObject* p = panel.Get()) p->SetActive(false);
}

void UITradeHandler::SwitchCanvas(OrderState state) {
  InitializeStatePanelMap();
  DeactivateAllPanels();
  const auto at = _statePanelMap.find(state);
  if (at != _statePanelMap.end())
    if (eng::SceneObject* panel = at->second.Get()) panel->SetActive(true);
  _currentState = state;
}
