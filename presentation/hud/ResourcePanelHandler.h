#pragma once
// Which layout the head-up display shows and its canvas's sorting order. The
// saved choice "ResourcePanelActivation" (default 0) shows the main layout;
// 1 shows the village layout, for good from the first entry into the village
// view on (only that entry writes it, and only from 0 to 1).
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

class ResourcePanelHandler : public eng::Component {
 public:
  static constexpr const char* ActivationSaveKey = "ResourcePanelActivation";
  static constexpr int kFrontSortingOrder = 100;
  static constexpr int kBackSortingOrder = -1;

  eng::Ref<eng::Canvas> _resourceCanvas;
  eng::Ref<eng::SceneObject> _resourcePanel;
  eng::Ref<eng::SceneObject> _resourcePanelTycoon;

  void OnStart() override;

  // The main layout exactly when the saved choice is not 1, the village
  // layout exactly when it is 1; the shop shows its gem counter with the village layout.
  void ShowResourcePanel();
  // The village view was entered (bound to the state controller's village
  // event): a choice of 0 becomes 1 and the village layout shows.
  void OnStateChangeTycoon();
  // In front of panels (land panels and the mission tab open).
  void ResourceOrderIncrease();
  // Back behind them.
  void ResourceOrderDecrease();
};
