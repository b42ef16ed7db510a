#pragma once
// Puts the camera rig and touch input into the game scene: the rig
// "CameraRig" with its follow camera "FollowCamera" (the main camera) and the
// overlay camera, the facade "CameraManager", "InputManager" with the
// world-object clicks, and the zoom sliders of the map, tree and village
// canvases ("MapZoomSlider", "TreeZoomSlider", "TycoonZoomSlider"). The view
// presets, offsets and pan limits are the designer values of the game's
// world; the state machine's camera cache and the save controller's camera
// defaults are bound to the rig here.
#include "core/scene/BuildCoreObjects.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "presentation/camera/CameraFollow.h"
#include "presentation/camera/CameraGameStateHandler.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraParentController.h"
#include "presentation/camera/ZoomSliderController.h"
#include "presentation/input/InputManager.h"
#include "presentation/input/ObjectClickHandler.h"
#include "presentation/scene/BuildCanvases.h"

struct CameraRigObjects {
  CameraParentController& cameraRig;
  CameraFollow& followCamera;
  eng::Camera& mainCamera;
  CameraManager& cameras;
  CameraGameStateHandler& villageHidden;  // later builders add what the village view hides
  InputManager& input;
  ObjectClickHandler& clicks;
  ZoomSliderController& zoomSliders;
  eng::Slider& mapZoomSlider;
  eng::Slider& treeZoomSlider;
  eng::Slider& tycoonZoomSlider;
};

CameraRigObjects BuildCameraRig(eng::Scene& scene, CoreObjects& core, CanvasObjects& canvases);
