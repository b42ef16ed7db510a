/*
 * Follows one pointer press from down through held to up and passes it to the camera rig as Began,
 * Moved and Ended. OnUpdate first checks that the map may move and that the view can be panned,
 * then decides at the press whether the gesture belongs to the camera; _isInputOverUI carries that
 * decision to the release. Tutorial events switch CanMoveMap through the handlers that
 * FollowTutorials adds in OnStart and removes in OnDestroy.
 */
#include "presentation/input/InputManager.h"

#include "core/neighbours/IMapTutorialManager.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/time/PopUpQuery.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "presentation/camera/CameraManager.h"

namespace {
float UnscaledNow() {
  return static_cast<float>(eng::Time::UnscaledNow());
}

eng::Vec3 Pointer() {
  const eng::Vec2 p = eng::Input::PointerPosition();
  return {p.x, p.y, 0};
}
}  // namespace

void InputManager::SetCameraInput(eng::TouchPhase phase, bool zoomInput) {
  if (_isDraggingSlider) return;
  CameraManager* cameras = CameraManager::Instance();
  CameraParentController* rig = cameras ? cameras->CameraParentController.Get() : nullptr;
  if (rig) rig->ProcessCameraInput(phase, Pointer(), zoomInput);
}

bool InputManager::IsPointerOverUIObject() const {
  return eng::EventSystem::HasCurrent() &&
         !eng::EventSystem::Current().RaycastAll(eng::Input::PointerPosition()).empty();
}

bool InputManager::CheckDoubleTap() {
  _currentTouchTime = UnscaledNow();
  return _currentTouchTime - _prevTouchTime < _doubleTapLimit;
}

// One list of events serves both directions, chosen at compile time, so an event added to it is
// also removed again on destruction.
template <bool Subscribe>
void InputManager::FollowTutorials() {
  using M = InputManager;
  auto hold = [this](eng::Event<>& event, bool enable) {
    if constexpr (Subscribe) {
      if (enable) {
        event.Add<&M::EnableMapMovement>(this);
      } else {
        event.Add<&M::DisableMapMovement>(this);
      }
    } else {
      if (enable) {
        event.Remove<&M::EnableMapMovement>(this);
      } else {
        event.Remove<&M::DisableMapMovement>(this);
      }
    }
  };
  hold(*IMapTutorialManager::OnMapAttackTutorialStart, false);
  hold(*IMapTutorialManager::OnBrightwindMoveTutorialStart, false);
  hold(*IMapTutorialManager::OnMapAttackTutorialEnd, true);
  hold(*IMapTutorialManager::OnBrightwindMoveTutorialEnd, true);
  hold(*ITycoonTutorialManager::OnTutorialShown, false);
  hold(*ITycoonTutorialManager::OnTutorialHidden, true);
}

void InputManager::OnStart() {
  CanMoveMap = true;
  FollowTutorials<true>();
  subscribed_ = true;
}

void InputManager::OnDestroy() {
  if (subscribed_) FollowTutorials<false>();
  subscribed_ = false;
}

void InputManager::OnUpdate() {
  if (!CanMoveMap) return;
  const GameStates state = _gameStateAdapter.GetCurrentGameState();
  if (state != GameStates::TREE_VIEW && state != GameStates::MAP_VIEW && state != GameStates::TYCOON) return;

  if (eng::Input::PointerDown()) {
    if (IsPointerOverUIObject()) {
      _isInputOverUI = true;
      return;
    }
    // An unset hook counts as no family member pressed. A true answer claims the gesture just as
    // an interface hit does.
    _isInputOverUI = IsCharacterClicking && IsCharacterClicking();
    if (_isInputOverUI) return;
    const float now = UnscaledNow();
    _currentTouchTime = now;
    // Time is measured from press to press: presses at 10.0 and 10.2 are 0.2 s apart and count as
    // a double tap, 10.0 and 10.4 do not. The zoom call comes in addition to the ordinary Began
    // below.
    if (now - _prevTouchTime < _doubleTapLimit && !PopUpQuery::IsPopUpActive())
      SetCameraInput(eng::TouchPhase::Began, true);
    _inputInitialPosition = _inputPreviousPosition = Pointer();
    SetCameraInput(eng::TouchPhase::Began, false);
  } else if (eng::Input::PointerHeld()) {
    // The decision made at the press holds, so sliding off the interface does not start a pan.
    if (_isInputOverUI) return;
    SetCameraInput(eng::TouchPhase::Moved, false);
    _inputPreviousPosition = Pointer();
  } else if (eng::Input::PointerUp()) {
    if (_isInputOverUI) {
      _isInputOverUI = false;
      return;
    }
    // The press time moves here only on an accepted release, so a press on the interface cannot be
    // the first half of a double tap.
    _prevTouchTime = _currentTouchTime;
    SetCameraInput(eng::TouchPhase::Ended, false);
    _inputInitialPosition = _inputPreviousPosition = eng::Vec3::Zero();
  }
}
