#pragma once
// Turns the primary pointer into camera input for the rig in the three views
// that can be panned (TREE_VIEW, MAP_VIEW, TYCOON). Presses on the interface
// or on a family member are left alone until their release; a press less than
// 0.3 s after the previous accepted press is a double tap (unless a pop-up is
// open). Tutorials that hold the map still, and a dragged zoom slider, stop
// the camera input.
#include <functional>
#include "core/neighbours/SceneHook.h"

#include "core/state/GameStateFacade.h"
#include "engine/input/Touch.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

class InputManager : public eng::Component {
 public:
  // Camera input is read only while true (true from the start step).
  bool CanMoveMap = true;

  // Whether a family member is being pressed (the court installs it); unset: never.
  SceneHook<bool()> IsCharacterClicking{"InputManager.IsCharacterClicking"};

  // Nothing while a zoom slider is dragged; otherwise the phase, the pointer
  // position and the zoom flag go to the rig.
  void SetCameraInput(eng::TouchPhase phase, bool zoomInput);
  // The begin and end of a zoom slider drag.
  void SetIsDraggingSlider(bool dragging) { _isDraggingSlider = dragging; }
  void EnableMapMovement() { CanMoveMap = true; }
  void DisableMapMovement() { CanMoveMap = false; }
  // An interface raycast at the pointer hits at least one element.
  bool IsPointerOverUIObject() const;
  // Stores the current unscaled time as the current press and answers whether
  // it is less than 0.3 s after the previous accepted press.
  bool CheckDoubleTap();

  // Read by tests.
  float PrevTouchTime() const { return _prevTouchTime; }
  bool IsInputOverUI() const { return _isInputOverUI; }
  bool IsDraggingSlider() const { return _isDraggingSlider; }

  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  static constexpr float _doubleTapLimit = 0.3f;
  template <bool Subscribe>
  void FollowTutorials();

  GameStateAdapter _gameStateAdapter;
  eng::Vec3 _inputInitialPosition;
  eng::Vec3 _inputPreviousPosition;
  float _currentTouchTime = 0;
  float _prevTouchTime = 0;
  bool _isInputOverUI = false;
  bool _isDraggingSlider = false;
  bool subscribed_ = false;
};
