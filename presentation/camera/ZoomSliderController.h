#pragma once
// The zoom sliders of the map, the family tree and the village: each shows
// only in its own view and follows the camera's zoom offset there (its range
// is the view's zoom range). A slider's own change goes back to the rig
// through CameraParentController::SetZoomFromSlider (bound in the scene).
#include "core/state/GameStateDependency.h"
#include "core/state/GameStateFacade.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"

class ZoomSliderController : public GameStateDependency {
 public:
  eng::Ref<eng::SceneObject> _mapSliderObject;
  eng::Ref<eng::SceneObject> _treeSliderObject;
  eng::Ref<eng::SceneObject> _tycoonSliderObject;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStateChangeCallback(GameStates state) override;
  // The slider of the current view takes the offset o, without raising its change event.
  void OnZoomValueChanged(float v, float o);

 private:
  eng::Ref<eng::Slider> _mapSlider;
  eng::Ref<eng::Slider> _treeSlider;
  eng::Ref<eng::Slider> _tycoonSlider;
  GameStateAdapter _gameState;
};
