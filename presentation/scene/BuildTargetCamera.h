#pragma once
// Puts the target camera into the game scene: "TargetCamera" with its pivot
// "Pivot" and lens "Lens", driven by SmoothCamera through one behaviour preset
// per camera state. The game plays with the free camera rig, so the target
// camera is built switched off (the facade's TargetCamera); it follows the
// rig's root when switched on. The running preset of the family and main
// menu views is the one whose offsets a new game stores.
#include <memory>

#include "engine/scene/Scene.h"
#include "presentation/camera/SimpleFollow.h"
#include "presentation/camera/SmoothCamera.h"
#include "presentation/scene/BuildCameraRig.h"

SmoothCamera& BuildTargetCamera(eng::Scene& scene, CameraRigObjects& rig,
                                const std::shared_ptr<SimpleFollow>& runningPreset);
