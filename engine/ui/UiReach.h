#pragma once
// Whether a press at a widget's centre would reach it, and why not: hidden
// (inactive, disabled, canvas off, alpha 0), not interactable, or covered.
// Used by the test actions and the interactive mode.
#include <string>

#include "engine/math/Vec2.h"

namespace eng {

class SceneObject;
class Selectable;

// The centre of an interface object's rect on screen (pixels).
Vec2 ScreenCenterOf(const SceneObject& object);
bool CanReach(const Selectable& widget, std::string* why = nullptr);

}  // namespace eng
