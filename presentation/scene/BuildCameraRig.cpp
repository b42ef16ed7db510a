#include "presentation/scene/BuildCameraRig.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventTrigger.h"
#include "presentation/input/CameraSynchronizer.h"

namespace {

// Where the views of the world lie. The family tree and the map share the
// ground around the origin (the tree is moved away outside its view), the
// village lies to the east and the dice board to the west.
constexpr eng::Vec3 kTreeCentre{0, 0, -40};
constexpr eng::Vec3 kMapCentre{0, 0, 0};
constexpr eng::Vec3 kVillageCentre{2000, 0, 0};
constexpr eng::Vec3 kBoardCentre{-2000, 0, 0};
// The views move up the screen by this much while the advertising banner shows.
constexpr eng::Vec3 kBannerOffset{0, 0, -15};
// Near and far clip planes. Outside its view the family tree waits 1000 units
// below the ground, beyond the far plane of the map and the dice board; the
// village camera stands higher and sees farther.
constexpr eng::Vec2 kClipPlanes{0.3f, 800};
constexpr eng::Vec2 kVillageClipPlanes{0.3f, 2500};
// The zoom sliders stand at the left edge of their views.
constexpr eng::Vec2 kZoomSliderPosition{-470, 0};
constexpr eng::Vec2 kZoomSliderSize{80, 600};

CameraStateData Preset(const char* note, eng::Vec3 position, eng::Vec3 angle, float fov,
                       eng::Vec2 clip = kClipPlanes) {
  CameraStateData d;
  d.uniqueMessage = note;
  d.Position = position;
  d.bannerOffset = kBannerOffset;
  d.Angle = angle;
  d.CameraClamp = clip;
  d.cullingMask = eng::LayerMask::Everything();
  d.ProjectionMode = CameraProjectionMode::Perspective;
  d.FOV = fov;
  d.Zoom = 0.5f;
  return d;
}

void SetPresets(CameraParentController& rig) {
  rig._treeState =
      Preset("Family tree from straight above, the founder at the top", kTreeCentre, {90, 0, 0}, 60);
  rig._mapState = Preset("World map, slightly tilted", kMapCentre, {50, 0, 0}, 50);
  rig._tycoonState = Preset("Village, from high above", kVillageCentre, {45, 0, 0}, 40, kVillageClipPlanes);
  rig._rollDiceState = Preset("Dice board, fixed", kBoardCentre, {70, 0, 0}, 45);
  // Pan limits: the map (with the tree on it) and the village.
  rig._mapBounds = eng::Rect(-400, -600, 800, 1000);
  rig._tycoonBounds = eng::Rect(kVillageCentre.x - 300, kVillageCentre.z - 300, 600, 600);
  rig._movementLayerMask =
      ~(eng::LayerMask::Of(eng::Layers::IgnoreRaycast) | eng::LayerMask::Of(eng::Layers::UI));
}

// A vertical slider along the left edge of its view's canvas over the view's
// zoom range; while it is pressed the touch input leaves the camera alone.
eng::Slider& ZoomSlider(eng::Scene& scene, eng::SceneObject& parent, const std::string& name,
                        eng::Vec2 position, float min, float max, CameraParentController& rig,
                        InputManager& input) {
  eng::SceneObject& o = scene.CreateRectObject(name, &parent.GetTransform());
  auto& rect = static_cast<eng::RectTransform&>(o.GetTransform());
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(kZoomSliderSize);
  o.AddComponent<eng::Image>();
  auto& slider = o.AddComponent<eng::Slider>();
  slider.direction = eng::SliderDirection::BottomToTop;
  slider.SetMin(min);
  slider.SetMax(max);
  slider.SetValueWithoutNotify((min + max) / 2);
  slider.OnValueChanged.AddPersistent<&CameraParentController::SetZoomFromSlider>(&rig);
  auto& press = o.AddComponent<eng::PointerEventTrigger>();
  press.Add(eng::PointerEventKind::PointerDown)
      .AddPersistent([&input](const eng::PointerEvent&) { input.SetIsDraggingSlider(true); }, &input);
  press.Add(eng::PointerEventKind::PointerUp)
      .AddPersistent([&input](const eng::PointerEvent&) { input.SetIsDraggingSlider(false); }, &input);
  o.SetActive(false);
  return slider;
}

}  // namespace

CameraRigObjects BuildCameraRig(eng::Scene& scene, CoreObjects& core, CanvasObjects& canvases) {
  auto& rigObject = scene.CreateObject("CameraRig");
  auto& rig = rigObject.AddComponent<CameraParentController>();
  auto& cameraObject = scene.CreateObject("FollowCamera", &rigObject.GetTransform());
  cameraObject.SetTag("MainCamera");
  auto& mainCamera = cameraObject.AddComponent<eng::Camera>();
  auto& follow = cameraObject.AddComponent<CameraFollow>();
  follow.Target = &rigObject.GetTransform();
  rig._cameraFollow = &follow;
  rig._mainCamera = &mainCamera;
  SetPresets(rig);

  // The overlay camera draws over the world and copies the main camera.
  auto& overlay = scene.CreateObject("OverlayCamera", &rigObject.GetTransform());
  overlay.AddComponent<eng::Camera>();
  overlay.AddComponent<CameraSynchronizer>()._cameraToFollow = &mainCamera;

  // The facade stands in the village: the end of the worker close-up takes its place.
  auto& managerObject = scene.CreateObject("CameraManager");
  managerObject.GetTransform().SetPosition(kVillageCentre);
  auto& cameras = managerObject.AddComponent<CameraManager>();
  cameras.FreeCamera = &rigObject;
  cameras.CameraParentController = &rig;
  cameras.CameraFollow = &follow;
  auto& villageHidden = managerObject.AddComponent<CameraGameStateHandler>();

  auto& inputObject = scene.CreateObject("InputManager");
  auto& input = inputObject.AddComponent<InputManager>();
  auto& clicks = inputObject.AddComponent<ObjectClickHandler>();
  clicks.mainCamera = &mainCamera;
  clicks.clickType = ClickType::Click;
  clicks.defaultLayer = rig._movementLayerMask;

  // The zoom sliders: the map's and the tree's on their view canvases, the
  // village's in the village canvas's slider group (which the village
  // tutorial hides).
  auto& mapSlider = ZoomSlider(scene, canvases.mapView, "MapZoomSlider", kZoomSliderPosition,
                               CameraFollow::MAP_ZOOM_MIN, CameraFollow::MAP_ZOOM_MAX, rig, input);
  auto& treeSlider = ZoomSlider(scene, canvases.gamePlay, "TreeZoomSlider", kZoomSliderPosition,
                                CameraFollow::MAP_ZOOM_MIN, CameraFollow::MAP_ZOOM_MAX, rig, input);
  eng::SceneObject* villageGroup = canvases.ui.TycoonSlider.Get();
  if (!villageGroup) villageGroup = &canvases.tycoon;
  auto& tycoonSlider = ZoomSlider(scene, *villageGroup, "TycoonZoomSlider", {0, 0},
                                  CameraFollow::TYCOON_ZOOM_MIN, CameraFollow::TYCOON_ZOOM_MAX, rig, input);
  auto& sliders = managerObject.AddComponent<ZoomSliderController>();
  sliders._mapSliderObject = &mapSlider.Owner();
  sliders._treeSliderObject = &treeSlider.Owner();
  sliders._tycoonSliderObject = &tycoonSlider.Owner();

  eng::Ref<CameraParentController> rigRef(&rig);
  core.states.CacheCameraStateData = [rigRef](GameStates left) {
    if (CameraParentController* r = rigRef.Get()) r->CacheStateData(left);
  };
  SaveLoadController& save = core.save.controller;
  save.FreeCameraParentController = eng::Ref<eng::Component>(&rig);
  save.FreeCameraCameraFollow = eng::Ref<eng::Component>(&follow);

  return CameraRigObjects{rig,    follow,  mainCamera, cameras,    villageHidden, input,
                          clicks, sliders, mapSlider,  treeSlider, tycoonSlider};
}
