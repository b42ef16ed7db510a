/*
 * Moves the camera rig for touch input, scripted focus moves and view changes. A view change runs
 * through ExecuteInstantSnap, which applies a preset to the rig, the follow camera and the main
 * camera; CacheStateData writes the rig's place and zoom back into the preset. Snaps and flights
 * share _activeCameraSequence and the CanCameraMove lock, so a new one first kills the running one
 * and only then takes the lock. The village zoom is also kept in _tycoonZoomSaved, which overrides
 * the preset's zoom on each entry to the village.
 */
#include "presentation/camera/CameraParentController.h"

#include <cmath>

#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/tween/Tw.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraTweens.h"
#include "presentation/camera/ScreenRaycast.h"

namespace {

constexpr float kMoveDuration = 0.3f;
constexpr float kGlideHeight = 120;
constexpr float kGlideSpeed = 3;
// Compared with a squared length, so it stands for a drag of 0.00001 pixels.
constexpr float kMinPanMove = 1e-10f;

void SetCanCameraMove(bool value) {
  *CameraManager::CanCameraMove = value;
}

// Missing game data or missing tutorial data counts as not completed.
bool TycoonStepsCompleted() {
  const auto& game = GlobalVariables::GameData.Get();
  return game && game->Tutorial && game->Tutorial->TycoonStepsCompleted;
}

}  // namespace

void CameraParentController::SetTycoonZoomSaved(float value) {
  _tycoonZoomSaved = eng::Mathf::Clamp01(value);
}

float CameraParentController::MoveSpeed() const {
  if (!InTycoon()) return std::sqrt(_maxMoveSpeed);
  const CameraFollow* follow = _cameraFollow.Get();
  const float o = follow ? follow->ZoomOutOffsetCurrent() : 0.0f;
  // Equals 2.5 * speedRatio^((650 - o) / 650), so the pan slows as the offset grows. With a ratio
  // of 15, o = 0 gives 37.5, clamped to 11; o = 325 gives about 9.7; o = 650 gives 2.5, raised to
  // 4.
  const float s = 2.5f * std::exp((650.0f - o) * std::log(speedRatio) / 650.0f);
  return eng::Mathf::Clamp(s, 4.0f, 11.0f);
}

eng::Vec3 CameraParentController::MovePoint(const eng::Transform& t, eng::Vec3 addition) const {
  const eng::Vec3 target = t.Position();
  return {target.x + addition.x, GetTransform().Position().y + addition.y, target.z + addition.z};
}

// The linear ease is a default; FlyToTarget replaces it by setting another one on the returned
// tween.
eng::Tween CameraParentController::MoveTween(eng::Transform& t, eng::Vec3 addition, float duration) {
  return eng::tw::Move(GetTransform(), MovePoint(t, addition), duration).SetEase(eng::Ease::Linear);
}

// Dereferences the follow camera unchecked, so every caller must make sure that it exists first.
eng::Tween CameraParentController::ZoomTween(float to, float duration) {
  return ZoomTo(*_cameraFollow.Get(), to, duration);
}

eng::Camera* CameraParentController::RayCamera() const {
  if (eng::Camera* camera = _mainCamera.Get()) return camera;
  return eng::Camera::Main();
}

// --- touch input -----------------------------------------------------------------

void CameraParentController::ProcessCameraInput(eng::TouchPhase touchPhase, eng::Vec3 mousePosition,
                                                bool zoomInput) {
  if (!*CameraManager::CanCameraMove) return;
  // Tested before the zoom input, so a double tap reported while two fingers are down still counts
  // as a pinch.
  if (eng::Input::TouchCount() >= 2) return Pinch(touchPhase);
  if (zoomInput) return ZoomFull(mousePosition);
  Pan(touchPhase, eng::Vec2(mousePosition));
}

void CameraParentController::Pan(eng::TouchPhase phase, eng::Vec2 pointer) {
  if (phase == eng::TouchPhase::Began) {
    // The first touch only sets the reference point; without it the first move would jump by the
    // distance from the previous drag's end.
    _currentTouchPosition = _prevTouchPosition = pointer;
    return;
  }
  if (phase != eng::TouchPhase::Moved && phase != eng::TouchPhase::Stationary) return;
  CameraFollow* follow = _cameraFollow.Get();
  if (!follow) return;
  const eng::Vec2 delta = pointer - _prevTouchPosition;
  _currentTouchPosition = pointer;
  // The previous position is left alone here, so that tiny movements add up until they are large
  // enough to count.
  if (delta.SqrMagnitude() < kMinPanMove) return;

  const float width = static_cast<float>(eng::Screen::Width());
  // Both axes are divided by the width, so a drag of equal length gives an equal factor in either
  // direction. The minus sign moves the rig against the finger: 108 pixels to the right on a 1080
  // wide screen with factor 0.5 gives mx = -0.05.
  const float mx = _moveFactor * -delta.x / width;
  const float mz = _moveFactor * -delta.y / width;
  const float s = MoveSpeed();
  eng::Transform& rig = GetTransform();
  const eng::Vec3 position = rig.Position();
  const eng::Vec3 desired =
      position + follow->GetTransform().Right() * (s * mx) + eng::Vec3::Forward() * (s * mz);
  // At a LerpSpeed of 100, a frame of 0.01 s or longer covers the whole step, and a frame of 0.005
  // s covers half of it.
  eng::Vec3 moved = position + (desired - position) * eng::Mathf::Clamp01(LerpSpeed * eng::Time::DeltaTime());

  const eng::Rect& bounds = InTycoon() ? _tycoonBounds : _mapBounds;
  moved.x = eng::Mathf::Clamp(moved.x, bounds.x, bounds.x + bounds.width);
  // The rectangle lies on the ground plane, so its y and height limit the rig's z.
  moved.z = eng::Mathf::Clamp(moved.z, bounds.y, bounds.y + bounds.height);
  // The camera's right vector may have a vertical part; a pan must not change the rig's height.
  moved.y = position.y;
  rig.SetPosition(moved);
  _prevTouchPosition = _currentTouchPosition;
}

void CameraParentController::Pinch(eng::TouchPhase phase) {
  const float distance =
      eng::Vec2::Distance(eng::Input::GetTouch(0).position, eng::Input::GetTouch(1).position);
  if (phase == eng::TouchPhase::Began) {
    _prevTouchesDistance = distance;
  } else if (phase == eng::TouchPhase::Moved || phase == eng::TouchPhase::Stationary) {
    const float height = static_cast<float>(eng::Screen::Height());
    // Dividing by the screen height makes the gesture independent of resolution: fingers spreading
    // by 96 pixels on a 1920 high screen add 4 * 96 / 1920 = 0.2 to the zoom value.
    ZoomOutPartial((distance - _prevTouchesDistance) * PINCH_SENSITIVITY / height);
    _prevTouchesDistance = distance;
  }
}

// --- zoom --------------------------------------------------------------------------

void CameraParentController::ZoomOutPartial(float value) {
  CameraFollow* follow = _cameraFollow.Get();
  if (!follow) return;
  const float v = follow->ZoomOutCurrentValue() + value;
  follow->Zoom(v);
  // Stored clamped to 0..1, while the follow camera receives the unclamped sum.
  if (InTycoon()) SetTycoonZoomSaved(v);
}

void CameraParentController::ZoomFull(eng::Vec3 mousePosition) {
  CameraFollow* follow = _cameraFollow.Get();
  if (!follow) return;
  if (follow->IsAtTheZoomOutMapView()) {
    ZoomInFull();
    eng::Camera* camera = RayCamera();
    if (!camera) return;
    const auto hit = ScreenRaycast::Cast(*camera, eng::Vec2(mousePosition), INFINITY, _movementLayerMask);
    // A tap that hits nothing on the movement layers still zooms, but the rig stays where it is.
    if (hit && hit->object) {
      const eng::Vec3 at = hit->object->GetTransform().Position();
      // The follow camera's offset is added on x and z only, and the rig keeps its height.
      const eng::Vec3 offset = follow->PositionOffset();
      eng::Transform& rig = GetTransform();
      rig.SetPosition({at.x + offset.x, rig.Position().y, at.z + offset.z});
    }
    return;
  }
  // The zoom goes to the end farther from the current value: 0.5 and below go to 1, and 0.6 goes
  // to 0.
  if (follow->ZoomOutCurrentValue() <= 0.5f) {
    ZoomOutFull();
  } else {
    ZoomInFull();
  }
}

void CameraParentController::ZoomInFull() {
  if (CameraFollow* follow = _cameraFollow.Get()) follow->Zoom(0);
}

void CameraParentController::ZoomOutFull() {
  if (CameraFollow* follow = _cameraFollow.Get()) follow->Zoom(1);
}

// Leaves the saved village zoom unchanged, unlike the pinch and the slider, so the next village
// entry returns to the earlier value.
void CameraParentController::SetZoom(float normalizedZoom) {
  if (CameraFollow* follow = _cameraFollow.Get()) follow->Zoom(normalizedZoom);
}

void CameraParentController::SetZoomFromSlider(float sliderValue) {
  CameraFollow* follow = _cameraFollow.Get();
  if (!follow) return;
  const float min = follow->ZoomMin(), max = follow->ZoomMax();
  // Equal limits would make the division below divide by zero.
  if (eng::Mathf::Approximately(min, max)) {
    follow->Zoom(0);
    return;
  }
  // Maps the slider's range to 0..1: with limits 200 and 700, a slider at 450 gives 0.5.
  const float v = eng::Mathf::Clamp01((sliderValue - min) / (max - min));
  follow->Zoom(v);
  if (InTycoon()) _tycoonZoomSaved = v;
}

// --- moves ---------------------------------------------------------------------------

void CameraParentController::MoveOnObject(eng::Transform& focusObject, eng::Vec3 addition) {
  MoveTween(focusObject, addition, kMoveDuration);
}

void CameraParentController::MoveOnObjectWithGivenTime(eng::Transform& focusObject, eng::Vec3 addition,
                                                       float moveDuration) {
  MoveTween(focusObject, addition, moveDuration);
}

void CameraParentController::FocusOnObject(eng::Transform& focusObject) {
  SetCanCameraMove(false);
  MoveTween(focusObject, eng::Vec3::Zero(), kMoveDuration).OnComplete([] { OnObjectFocused->Raise(); });
}

eng::Sequence CameraParentController::FlyToTarget(eng::Transform& target, eng::Vec3 offset, float duration,
                                                  std::optional<float> targetNormalizedZoom,
                                                  std::optional<float> targetFOV) {
  // Returns before the lock is taken, since no sequence would exist to release it.
  if (!_cameraFollow || !_mainCamera) return {};
  // Killing runs the release callback, which empties _activeCameraSequence, so the kill goes
  // through a copy of the handle.
  eng::Sequence running = _activeCameraSequence;
  running.Kill(false);
  // Must follow the kill, because the old sequence's release callback unlocks input.
  SetCanCameraMove(false);
  eng::Sequence flight = eng::tw::NewSequence();
  flight.Append(MoveTween(target, offset, duration).SetEase(eng::Ease::InOutCubic));
  if (targetNormalizedZoom)
    flight.Join(ZoomTween(*targetNormalizedZoom, duration).SetEase(eng::Ease::InOutCubic));
  if (targetFOV)
    flight.Join(FieldOfViewTo(*_mainCamera.Get(), *targetFOV, duration).SetEase(eng::Ease::InOutCubic));
  auto release = [this] {
    SetCanCameraMove(true);
    _activeCameraSequence = {};
  };
  // Release is attached to both endings, so a flight that is killed midway unlocks input just as a
  // finished one does.
  flight.OnComplete(release).OnKill(release).SetTarget(*this);
  _activeCameraSequence = flight;
  return flight;
}

void CameraParentController::FocusOnBuilding(eng::Transform* buildingTransform, eng::Vec3 offset,
                                             float targetZoom, float duration, bool saveCurrentZoom,
                                             eng::Ease easeType) {
  // The owner's id marks this rig's building close-ups, so a new call replaces the one in
  // progress. The kill precedes the null check, so a null target also stops a running close-up.
  const eng::TweenId id(Owner().Id());
  eng::tw::KillById(id);
  if (!buildingTransform) {
    eng::Log::Warning("FocusOnBuilding called with a null target.", this);
    return;
  }
  CameraFollow* follow = _cameraFollow.Get();
  if (!follow) return;
  // Before the village tutorial steps are completed the saved zoom is kept, and
  // ReleaseBuildingFocus then returns to that older value.
  if (saveCurrentZoom && TycoonStepsCompleted()) _tycoonZoomSaved = follow->ZoomOutCurrentValue();
  eng::Sequence focus = eng::tw::NewSequence();
  focus.Append(MoveTween(*buildingTransform, offset, duration));
  // Inserted at time 0 so that the zoom runs alongside the move instead of after it.
  focus.Insert(0, ZoomTween(targetZoom, duration).SetEase(eng::Ease::Linear));
  focus.SetId(id).SetEase(easeType);
  focus.SetTarget(*this);
  _focusSequence = focus;
  _focusSequence.Play();
}

// Only the zoom goes back; the rig stays over the building.
void CameraParentController::ReleaseBuildingFocus() {
  if (!_cameraFollow) return;
  ZoomTween(_tycoonZoomSaved, kMoveDuration).SetEase(eng::Ease::Linear);
}

// --- view presets ----------------------------------------------------------------------

void CameraParentController::ExecuteInstantSnap(CameraStateData& data, bool isTycoon, bool isFixedState) {
  CameraFollow* follow = _cameraFollow.Get();
  if (!follow) return;
  eng::Sequence running = _activeCameraSequence;
  // Unlike FlyToTarget, this completes the running sequence before the preset is applied. The lock
  // again comes after it, since release would undo it.
  running.Kill(true);
  SetCanCameraMove(false);
  // A fixed view switches the follow camera component off; the next snap to a view that is not
  // fixed switches it on again.
  follow->SetEnabled(!isFixedState);

  // Offset and zoom range belong to the kind of view, so they are set before the preset's
  // normalized zoom is applied.
  follow->SetPositionOffset(isTycoon ? _tycoonOffset : _defaultOffset);
  if (isTycoon) {
    follow->ConfigureZoom(CameraFollow::TYCOON_ZOOM_MIN, CameraFollow::TYCOON_ZOOM_MAX);
  } else {
    follow->ConfigureZoom(CameraFollow::MAP_ZOOM_MIN, CameraFollow::MAP_ZOOM_MAX);
  }
  GetTransform().SetPosition(data.GetPosition());
  follow->SetAngle(data.Angle);

  if (eng::Camera* camera = _mainCamera.Get()) {
    if (data.ProjectionMode == CameraProjectionMode::Orthographic) {
      camera->SetOrthographic(true);
      camera->SetOrthographicSize(data.OrthographicSize);
    } else {
      camera->SetOrthographic(false);
      camera->SetFieldOfView(data.FOV);
    }
    camera->SetCullingMask(static_cast<int>(data.cullingMask.value));
    camera->SetNearClip(data.CameraClamp.x);
    camera->SetFarClip(data.CameraClamp.y);
  }

  follow->Zoom(data.Zoom);
  follow->InstantCamChange();
  if (isTycoon) _tycoonZoomSaved = data.Zoom;

  // A fixed view has no breathing whose end could unlock input, so the lock is released here.
  if (isFixedState) {
    SetCanCameraMove(true);
    running = _activeCameraSequence;
    running.Kill(false);
    return;
  }
  const float half = _breathDuration / 2;
  eng::Sequence breathing = eng::tw::NewSequence();
  // With zoom 0.5, amount 0.05 and duration 0.25 the zoom rises to 0.55 in 0.125 s and returns in
  // another 0.125 s, after which input is unlocked. Near the top the rise is cut: 0.98 goes only
  // to 1.
  breathing.Append(
      ZoomTween(eng::Mathf::Clamp01(data.Zoom + _breathZoomAmount), half).SetEase(eng::Ease::OutSine));
  breathing.Append(ZoomTween(data.Zoom, half).SetEase(eng::Ease::InSine));
  auto release = [this] {
    SetCanCameraMove(true);
    _activeCameraSequence = {};
  };
  breathing.OnComplete(release).OnKill(release).SetTarget(*this);
  _activeCameraSequence = breathing;
}

void CameraParentController::OnStateChangeTreeViewCallback() {
  ExecuteInstantSnap(_treeState, false, false);
}

void CameraParentController::OnStateChangeMapView() {
  ExecuteInstantSnap(_mapState, false, false);
}

void CameraParentController::OnStateChangeTycoon() {
  // The saved zoom wins over the preset's, so pinch and slider changes survive leaving the
  // village.
  _tycoonState.Zoom = _tycoonZoomSaved;
  ExecuteInstantSnap(_tycoonState, true, false);
}

void CameraParentController::OnStateChangeRollDice() {
  RollDiceExecuteInstantSnap();
}

void CameraParentController::RollDiceExecuteInstantSnap() {
  ExecuteInstantSnap(_rollDiceState, false, true);
}

void CameraParentController::CacheStateData(GameStates state) {
  const CameraFollow* follow = _cameraFollow.Get();
  if (!follow) return;
  // The rig stands at the preset's place plus the banner offset while the
  // banner shows; the preset keeps the place without it, so that reopening
  // the view does not move it by the offset once more.
  auto remember = [this](CameraStateData& data, float zoom) {
    data.Position = GetTransform().Position() - data.ActiveBannerOffset();
    data.Zoom = zoom;
  };
  switch (state) {
    case GameStates::TYCOON:
      // Uses the saved zoom, not the current one, so a building close-up does not become the
      // village's zoom.
      remember(_tycoonState, _tycoonZoomSaved);
      break;
    case GameStates::TREE_VIEW:
      remember(_treeState, follow->ZoomOutCurrentValue());
      break;
    case GameStates::MAP_VIEW:
      remember(_mapState, follow->ZoomOutCurrentValue());
      break;
    // Other views, the dice roll among them, are not remembered and open from their preset as it
    // stands.
    default:
      break;
  }
}

// Changes only the preset, so the rig moves at the next snap to that view; leaving the same view
// first overwrites the position.
void CameraParentController::SetCachedPositionForState(GameStates state, eng::Vec3 position) {
  switch (state) {
    case GameStates::TYCOON:
      _tycoonState.Position = position;
      break;
    case GameStates::TREE_VIEW:
      _treeState.Position = position;
      break;
    case GameStates::MAP_VIEW:
      _mapState.Position = position;
      break;
    default:
      break;
  }
}

void CameraParentController::UpdateTycoonStateData(eng::Vec3 newPosition, float newSavedZoom) {
  _tycoonState.Position = newPosition;
  _tycoonState.Zoom = newSavedZoom;
  // Both copies are written because entering the village replaces the preset's zoom with the saved
  // one.
  _tycoonZoomSaved = newSavedZoom;
}

void CameraParentController::RestoreSavedTycoonZoom() {
  _tycoonState.Zoom = 0.3f;
  _tycoonZoomSaved = 0.3f;
}

// --- lifecycle ---------------------------------------------------------------------------

void CameraParentController::OnStart() {
  GameStateDependency::OnStart();
  // The follow camera must be found before the village snap below, which does nothing without it.
  if (!_cameraFollow) _cameraFollow = GetComponentInChildren<CameraFollow>();
  OnStateChangeTycoon();
}

void CameraParentController::OnLateUpdate() {
  const eng::Transform* focus = FocusObject.Get();
  if (!focus) return;
  eng::Transform& rig = GetTransform();
  const eng::Vec3 position = rig.Position();
  const eng::Vec3 at = focus->Position();
  const eng::Vec3 goal{at.x, kGlideHeight, at.z};
  // Covers a share of the remaining distance per frame, so the glide slows as it nears the goal: a
  // 0.02 s frame covers 6 percent. The clamp keeps a frame longer than a third of a second from
  // overshooting.
  rig.SetPosition(position + (goal - position) * eng::Mathf::Clamp01(kGlideSpeed * eng::Time::DeltaTime()));
}
