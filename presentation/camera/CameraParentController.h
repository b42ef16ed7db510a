#pragma once
// The camera rig's root: a scene object that slides over the ground plane,
// with the follow camera (CameraFollow) as its child. Each of the four views
// has its preset (CameraStateData); entering a view snaps the rig to it with
// a short breathing zoom, leaving a view remembers where the rig was. Touch
// input pans, pinches and double-taps through ProcessCameraInput; other
// systems move the rig with the focus moves and flights below. While a snap
// breathes, a flight runs or a focus waits for its subscriber, touch camera
// input is locked (CameraManager::CanCameraMove).
#include "core/save/SaveLoadController.h"
#include "core/state/GameStateDependency.h"
#include "core/state/GameStateFacade.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "presentation/camera/CameraFollow.h"
#include "presentation/camera/CameraStateData.h"

#include <optional>

class CameraParentController : public GameStateDependency, public SaveLoadController::IFreeCameraRig {
 public:
  static constexpr float PINCH_SENSITIVITY = 4;

  // Raised when a FocusOnObject move arrives (the decision card waits for it).
  static inline eng::ProcessStatic<eng::Event<>> OnObjectFocused{};

  // Scene values.
  eng::Ref<CameraFollow> _cameraFollow;  // else found among the children at start
  eng::Ref<eng::Camera> _mainCamera;     // projection, clip planes and mask follow the presets
  CameraStateData _mapState, _treeState, _tycoonState, _rollDiceState;
  eng::Vec3 _defaultOffset;               // PositionOffset outside the village
  eng::Vec3 _tycoonOffset{0, 500, -500};  // PositionOffset in the village
  float _breathZoomAmount = 0.05f;        // zoom added at the top of the breathing
  float _breathDuration = 0.25f;          // seconds, the whole breathing
  float speedRatio = 15;                  // base of the village pan-speed curve
  float _minMoveSpeed = 15;               // designer value, not read
  float _maxMoveSpeed = 60;               // the pan speed outside the village is its square root
  float _moveFactor = 0.5f;               // drag-to-move factor
  float LerpSpeed = 100;                  // per-second smoothing of pan moves
  eng::LayerMask _movementLayerMask;      // layers the double-tap ray hits
  eng::Rect _mapBounds;                   // pan limits on x and z outside the village
  eng::Rect _tycoonBounds;                // pan limits in the village

  // While set, the rig glides over it after every frame.
  eng::Ref<eng::Transform> FocusObject;

  float MoveFactor() const override { return _moveFactor; }
  // The village zoom to return to; the setter clamps to 0..1.
  float TycoonZoomSaved() const { return _tycoonZoomSaved; }
  void SetTycoonZoomSaved(float value);
  // Pan speed: in the village a curve of the zoom offset o (4 to 11), elsewhere sqrt(_maxMoveSpeed).
  float MoveSpeed() const;

  // The entry point of touch input: nothing while camera input is locked;
  // two or more touches pinch, a zoom input double-taps, else a pan.
  void ProcessCameraInput(eng::TouchPhase touchPhase, eng::Vec3 mousePosition, bool zoomInput);
  void ZoomOutPartial(float value);
  // The double-tap zoom: from the nearest zoom back to the farthest, recentring
  // on the tapped object; otherwise to the nearer end.
  void ZoomFull(eng::Vec3 mousePosition);
  void ZoomInFull();
  void ZoomOutFull();
  void SetZoom(float normalizedZoom);
  void SetZoomFromSlider(float sliderValue);

  // Moves keep the rig's own height plus the addition's y; x and z go to the object's plus the addition's.
  void MoveOnObject(eng::Transform& focusObject, eng::Vec3 addition);
  void MoveOnObjectWithGivenTime(eng::Transform& focusObject, eng::Vec3 addition, float moveDuration);
  // Locks camera input and moves onto the object in 0.3 s; raises OnObjectFocused on
  // arrival. The subscriber unlocks camera input.
  void FocusOnObject(eng::Transform& focusObject);
  // A flight that locks camera input until it ends; an empty sequence without a camera.
  eng::Sequence FlyToTarget(eng::Transform& target, eng::Vec3 offset, float duration,
                            std::optional<float> targetNormalizedZoom = std::nullopt,
                            std::optional<float> targetFOV = std::nullopt);
  // The building close-up; a null transform is logged and changes nothing.
  void FocusOnBuilding(eng::Transform* buildingTransform, eng::Vec3 offset, float targetZoom, float duration,
                       bool saveCurrentZoom, eng::Ease easeType);
  void ReleaseBuildingFocus();

  // Remembers the view being left (the state machine calls it before every change).
  void CacheStateData(GameStates state);
  void SetCachedPositionForState(GameStates state, eng::Vec3 position);
  void UpdateTycoonStateData(eng::Vec3 newPosition, float newSavedZoom);
  void RestoreSavedTycoonZoom();
  void RollDiceExecuteInstantSnap();

  // Pan bookkeeping, read by tests.
  eng::Vec2 PrevTouchPosition() const { return _prevTouchPosition; }

  void OnStart() override;
  void OnLateUpdate() override;
  void OnStateChangeTreeViewCallback() override;
  void OnStateChangeMapView() override;
  void OnStateChangeTycoon() override;
  void OnStateChangeRollDice() override;

 private:
  void ExecuteInstantSnap(CameraStateData& data, bool isTycoon, bool isFixedState);
  void Pan(eng::TouchPhase phase, eng::Vec2 pointer);
  void Pinch(eng::TouchPhase phase);
  bool InTycoon() const { return _gameState.CheckGameState(GameStates::TYCOON); }
  // The point a move to t + a reaches: (t.x + a.x, rig.y + a.y, t.z + a.z).
  eng::Vec3 MovePoint(const eng::Transform& t, eng::Vec3 addition) const;
  eng::Tween MoveTween(eng::Transform& t, eng::Vec3 addition, float duration);
  eng::Tween ZoomTween(float to, float duration);
  eng::Camera* RayCamera() const;

  float _tycoonZoomSaved = 0.5f;
  eng::Vec2 _currentTouchPosition;
  eng::Vec2 _prevTouchPosition;
  float _prevTouchesDistance = 0;
  eng::Sequence _activeCameraSequence;
  eng::Sequence _focusSequence;
  GameStateAdapter _gameState;
};
