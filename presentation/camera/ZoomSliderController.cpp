/*
 * Keeps the zoom sliders in step with the game state and the camera. Slider components are looked
 * up once at creation; state changes switch their objects on or off, and zoom events reach the
 * current view's slider while this component is enabled.
 */
#include "presentation/camera/ZoomSliderController.h"

#include "presentation/camera/CameraFollow.h"

namespace {
// An unset object or one without a slider gives an empty reference, which OnZoomValueChanged
// skips.
eng::Ref<eng::Slider> SliderOn(const eng::Ref<eng::SceneObject>& object) {
  eng::SceneObject* o = object.Get();
  return o ? eng::Ref<eng::Slider>(o->GetComponent<eng::Slider>()) : eng::Ref<eng::Slider>();
}

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void ZoomSliderController::OnCreate() {
  _mapSlider = SliderOn(_mapSliderObject);
  _treeSlider = SliderOn(_treeSliderObject);
  _tycoonSlider = SliderOn(_tycoonSliderObject);
}

void ZoomSliderController::OnEnable() {
  CameraFollow::OnZoomChanged->Add<&ZoomSliderController::OnZoomValueChanged>(this);
}

void ZoomSliderController::OnDisable() {
  CameraFollow::OnZoomChanged->Remove<&ZoomSliderController::OnZoomValueChanged>(this);
}

// In a state that is none of these three, all the sliders hide.
void ZoomSliderController::OnStateChangeCallback(GameStates state) {
  Show(_mapSliderObject, state == GameStates::MAP_VIEW);
  Show(_treeSliderObject, state == GameStates::TREE_VIEW);
  Show(_tycoonSliderObject, state == GameStates::TYCOON);
}

void ZoomSliderController::OnZoomValueChanged(float, float o) {
  eng::Slider* slider = nullptr;
  switch (_gameState.GetCurrentGameState()) {
    case GameStates::MAP_VIEW:
      slider = _mapSlider.Get();
      break;
    case GameStates::TREE_VIEW:
      slider = _treeSlider.Get();
      break;
    case GameStates::TYCOON:
      slider = _tycoonSlider.Get();
      break;
    default:
      break;
  }
  // A notifying set would send the value back to the rig that has just reported it.
  if (slider) slider->SetValueWithoutNotify(o);
}
