#pragma once
// The panel set of one trade building: only the panel of the order's current
// state is shown.
#include <map>

#include "core/save/OrderState.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class UITradeHandler : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> _waitingStatePanel, _newStatePanel, _deliverStatePanel, _completeStatePanel;

  OrderState CurrentState() const { return _currentState; }

  void OnCreate() override { InitializeStatePanelMap(); }
  void SwitchCanvas(OrderState state);

 private:
  void InitializeStatePanelMap();
  void DeactivateAllPanels();

  OrderState _currentState = OrderState::Order_Waiting;
  std::map<OrderState, eng::Ref<eng::SceneObject>> _statePanelMap;
};
