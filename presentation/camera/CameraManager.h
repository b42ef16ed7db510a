#pragma once
// The camera facade: other systems reach the rig and its camera through
// CameraManager::Instance. It holds the lock on touch camera input
// (CanCameraMove), the camera state that the preset cameras follow, the focus
// shortcuts onto members and nodes, and the village tutorial's worker
// close-up (the rig glides over the first worker while that sub-step runs).
#include <functional>
#include "core/neighbours/SceneHook.h"

#include "core/state/GameStateDependency.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/camera/CameraFollow.h"
#include "presentation/camera/CameraParentController.h"

// PlayerZoomed and PlayerUnZoomed are never set.
enum class CameraState {
  MainMenu = 0,
  TreeView = 1,
  FinalMomentum = 2,
  Complete = 3,
  Fail = 4,
  PlayerZoomed = 5,
  PlayerUnZoomed = 6,
  Tycoon = 7
};

enum class CameraTypes { FREE_CAMERA = 0, TARGET_CAMERA = 1 };

class CameraManager : public GameStateDependency {
 public:
  // The facade of the scene (set in its creation step; null once it is destroyed).
  static CameraManager* Instance();
  // Touch camera input is processed only while true.
  static inline eng::ProcessStatic<bool> CanCameraMove{true};
  // Raised when CameraState changes, with the new state.
  static inline eng::ProcessStatic<eng::Event<::CameraState>> OnCameraStateChange{};

  // Scene values.
  eng::Ref<eng::SceneObject> FreeCamera;                      // the rig
  eng::Ref<eng::SceneObject> TargetCamera;                    // the preset-driven camera
  eng::Ref<::CameraParentController> CameraParentController;  // else searched in the scene at start
  eng::Ref<::CameraFollow> CameraFollow;
  CameraTypes CameraType = CameraTypes::FREE_CAMERA;
  // Village tutorial sub-steps (components implementing ITutorialSubstep):
  // the worker close-up and the speed-upgrade focus; StoneyardOpenStep is not used.
  eng::Ref<eng::Component> WorkerFocusStep;
  eng::Ref<eng::Component> SpeedUpgradeFocusStep;
  eng::Ref<eng::Component> StoneyardOpenStep;

  // The reigning king's object on the tree; the court installs it. Unset or
  // null: there is no king.
  SceneHook<eng::Transform*()> KingTransform{"CameraManager.KingTransform"};

  ::CameraState CameraState() const { return _cameraState; }
  // A different value is stored and announced; the same value does nothing.
  void SetCameraState(::CameraState state);

  void RaiseCameraFocusBehaviour(eng::Transform& target);
  void FocusOnKing();
  void FocusOnNode(eng::Transform& nodeTransform);
  void ActivateDeactivateCamera(CameraTypes camType);
  // Tweens the main camera's field of view (linear); nothing without a main camera.
  void SetFOV(float fov, float duration);
  // The rig glides over the village's first worker.
  void StartWatching();
  // Ends the glide; the village preset moves to this manager's object, zoom 0.7.
  void EndWatching();
  // The rig's height back to 0, keeping x and z.
  void ResetCamera();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnStateChangeMainMenuCallback() override;
  void OnStateChangeTreeViewCallback() override;
  void OnStateChangeLevelCompleteCallback() override;
  void OnStateChangeLevelFailCallback() override;
  void OnStateChangeFinalMomentumCallback() override;
  void OnStateChangeTycoon() override;

 private:
  template <bool Hook>
  void HookTutorialSteps();

  ::CameraState _cameraState = ::CameraState::MainMenu;
  static inline eng::ProcessStatic<eng::Ref<CameraManager>> instance_{};
};
