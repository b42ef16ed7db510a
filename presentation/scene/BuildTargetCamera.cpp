#include "presentation/scene/BuildTargetCamera.h"

#include "engine/render/Camera.h"
#include "presentation/camera/FollowCamera.h"
#include "presentation/camera/FollowCameraPro.h"
#include "presentation/camera/FollowCameraProAxis.h"
#include "presentation/camera/FollowRotatorCamera.h"
#include "presentation/camera/SmoothCameraRotate.h"

namespace {

// Behind and above what it follows, looking down at it.
constexpr eng::Vec3 kFollowOffset{0, 60, -80};
constexpr eng::Vec3 kLookDown{35, 0, 0};

}  // namespace

SmoothCamera& BuildTargetCamera(eng::Scene& scene, CameraRigObjects& rig,
                                const std::shared_ptr<SimpleFollow>& runningPreset) {
  runningPreset->posOffset = kFollowOffset;
  runningPreset->lookOffset = kLookDown;

  // The end of a reign: a slow orbit around the throne.
  auto ending = std::make_shared<FollowRotatorCamera>("TargetCameraEnding");
  ending->posOffset = kFollowOffset;
  ending->rotateSpeed = 12;
  ending->rotateOffset = {30, 0, 0};
  // A lost reign: the camera sinks behind the fallen ruler.
  auto fail = std::make_shared<SmoothCameraRotate>("TargetCameraFail");
  fail->distance = 90;
  fail->height = 45;
  // Zoomed on a member: close and wide-angled; unzoomed: back to the follow look.
  auto zoomed = std::make_shared<FollowCameraPro>("TargetCameraZoomed");
  zoomed->posOffset = {0, 20, -30};
  zoomed->changeFOV = true;
  auto unzoomed = std::make_shared<FollowCamera>("TargetCameraUnzoomed");
  unzoomed->posOffset = kFollowOffset;
  unzoomed->lookOffset = kLookDown;
  // The village is seen from a fixed height, gliding over the roofs.
  auto village = std::make_shared<FollowCameraProAxis>("TargetCameraVillage");
  village->_axis = AxisMask::X | AxisMask::Z;
  village->posOffset = {0, 120, -140};
  village->lookOffset = {45, 0, 0};

  auto& object = scene.CreateObject("TargetCamera");
  auto& pivot = scene.CreateObject("Pivot", &object.GetTransform());
  scene.CreateObject("Lens", &pivot.GetTransform()).AddComponent<eng::Camera>();
  auto& camera = object.AddComponent<SmoothCamera>();
  camera.pivot = &pivot.GetTransform();
  camera.autoFindPlayer = false;
  camera.target = &rig.cameraRig.GetTransform();
  camera.cameraStates = {
      {runningPreset, CameraState::MainMenu},
      {runningPreset, CameraState::TreeView},
      {ending, CameraState::FinalMomentum},
      {ending, CameraState::Complete},
      {fail, CameraState::Fail},
      {zoomed, CameraState::PlayerZoomed},
      {unzoomed, CameraState::PlayerUnZoomed},
      {village, CameraState::Tycoon},
  };
  camera.cameraState = runningPreset;
  rig.cameras.TargetCamera = &object;
  object.SetActive(false);
  return camera;
}
