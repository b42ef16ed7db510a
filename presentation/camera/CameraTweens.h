#pragma once
// Tweens of the camera values that have no transform shortcut: the rig
// camera's normalized zoom and a camera's field of view. Each dies with the
// camera it drives.
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

class CameraFollow;

eng::Tween ZoomTo(CameraFollow& follow, float normalizedZoom, float duration);
eng::Tween FieldOfViewTo(eng::Camera& camera, float fov, float duration);
