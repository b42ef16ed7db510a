/*
 * Translates game-state callbacks into one camera state, which is announced only when it changes,
 * and passes focus requests on to the camera rig. The instance is registered on creation and
 * cleared on destruction, while the tutorial listeners live from enable to disable. During the
 * worker step the manager only hands the rig an object to follow, and the rig does the moving in
 * its own late update. Requests that need the rig do nothing when there is none.
 */
#include "presentation/camera/CameraManager.h"

#include "core/neighbours/IBuildingFinder.h"
#include "core/neighbours/ICameraSettings.h"
#include "core/neighbours/ITutorialSubstep.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFunctions.h"
#include "presentation/camera/CameraTweens.h"

CameraManager* CameraManager::Instance() {
  CameraManager* p = instance_->Get();
  // The reference can still hold a manager that is no longer alive, so callers get null in that
  // case too.
  return p && p->IsAlive() ? p : nullptr;
}

void CameraManager::OnCreate() {
  instance_ = eng::Ref<CameraManager>(this);
}

void CameraManager::OnDestroy() {
  GameStateDependency::OnDestroy();
  // Only the registered manager clears the slot; if another one has registered since, that one
  // stays reachable.
  if (instance_->Get() == this) instance_->Reset();
}

// One body serves both directions, so the listeners removed on disable are the same ones that were
// added on enable.
template <bool Hook>
void CameraManager::HookTutorialSteps() {
  // An unset reference, or a component that is not a tutorial sub-step, gives null here and its
  // hooks are skipped.
  auto step = [](const eng::Ref<eng::Component>& ref) { return dynamic_cast<ITutorialSubstep*>(ref.Get()); };
  using M = CameraManager;
  if (ITutorialSubstep* worker = step(WorkerFocusStep)) {
    if constexpr (Hook) {
      worker->OnStartFunctions().AddListener<&M::StartWatching>(this);
      worker->OnCompleteFunctions().AddListener<&M::EndWatching>(this);
    } else {
      worker->OnStartFunctions().RemoveListener<&M::StartWatching>(this);
      worker->OnCompleteFunctions().RemoveListener<&M::EndWatching>(this);
    }
  }
  if (ITutorialSubstep* speed = step(SpeedUpgradeFocusStep)) {
    if constexpr (Hook) {
      speed->OnCompleteFunctions().AddListener<&M::ResetCamera>(this);
    } else {
      speed->OnCompleteFunctions().RemoveListener<&M::ResetCamera>(this);
    }
  }
}

void CameraManager::OnEnable() {
  HookTutorialSteps<true>();
}

void CameraManager::OnDisable() {
  HookTutorialSteps<false>();
}

void CameraManager::OnStart() {
  GameStateDependency::OnStart();
  if (!CameraParentController) CameraParentController = eng::FindObjectOfType<::CameraParentController>();
  if (ICameraSettings* settings = ICameraSettings::Current()) settings->SetCameraValues();
}

void CameraManager::SetCameraState(::CameraState state) {
  // The stored state begins as MainMenu, so entering the main menu first raises nothing.
  if (state == _cameraState) return;
  _cameraState = state;
  OnCameraStateChange->Raise(state);
}

void CameraManager::OnStateChangeMainMenuCallback() {
  SetCameraState(::CameraState::MainMenu);
}
void CameraManager::OnStateChangeTreeViewCallback() {
  SetCameraState(::CameraState::TreeView);
}
void CameraManager::OnStateChangeLevelCompleteCallback() {
  SetCameraState(::CameraState::Complete);
}
void CameraManager::OnStateChangeLevelFailCallback() {
  SetCameraState(::CameraState::Fail);
}
void CameraManager::OnStateChangeFinalMomentumCallback() {
  SetCameraState(::CameraState::FinalMomentum);
}
void CameraManager::OnStateChangeTycoon() {
  SetCameraState(::CameraState::Tycoon);
}

void CameraManager::RaiseCameraFocusBehaviour(eng::Transform& target) {
  if (::CameraParentController* rig = CameraParentController.Get()) rig->FocusOnObject(target);
}

void CameraManager::FocusOnKing() {
  eng::Transform* king = KingTransform ? KingTransform() : nullptr;
  if (!king) return;
  if (::CameraParentController* rig = CameraParentController.Get())
    rig->MoveOnObject(*king, eng::Vec3::Zero());
}

void CameraManager::FocusOnNode(eng::Transform& nodeTransform) {
  if (::CameraParentController* rig = CameraParentController.Get())
    rig->MoveOnObject(nodeTransform, eng::Vec3::Zero());
}

void CameraManager::ActivateDeactivateCamera(CameraTypes camType) {
  const bool target = camType == CameraTypes::TARGET_CAMERA;
  // A value outside the two known types leaves both cameras as they are; otherwise exactly one of
  // the two is switched on.
  if (!target && camType != CameraTypes::FREE_CAMERA) return;
  if (eng::SceneObject* free = FreeCamera.Get()) free->SetActive(!target);
  if (eng::SceneObject* preset = TargetCamera.Get()) preset->SetActive(target);
}

void CameraManager::SetFOV(float fov, float duration) {
  eng::Camera* main = eng::Camera::Main();
  if (!main) return;
  FieldOfViewTo(*main, fov, duration).SetEase(eng::Ease::Linear);
}

void CameraManager::StartWatching() {
  ::CameraParentController* rig = CameraParentController.Get();
  if (!rig) return;
  const IBuildingFinder* finder = IBuildingFinder::Current();
  // Without a finder the focus is cleared, which stops the glide.
  rig->FocusObject = finder ? finder->InitialWorker() : nullptr;
}

void CameraManager::EndWatching() {
  ::CameraParentController* rig = CameraParentController.Get();
  if (!rig) return;
  // The focus must go first, or the rig's late update would keep pulling it towards the worker.
  rig->FocusObject.Reset();
  // This writes the village preset without moving the rig; the new place shows at the next village
  // snap, unless leaving the village overwrites it before that.
  rig->UpdateTycoonStateData(GetTransform().Position(), 0.7f);
}

void CameraManager::ResetCamera() {
  ::CameraParentController* rig = CameraParentController.Get();
  if (!rig) return;
  eng::Transform& t = rig->GetTransform();
  const eng::Vec3 p = t.Position();
  // The worker glide raises the rig towards 120, and later moves keep whatever height it has, so
  // it has to be brought down explicitly.
  t.SetPosition({p.x, 0, p.z});
}
