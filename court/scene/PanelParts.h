#pragma once
// Parts the court's panels share: a person's portrait on its background
// colour (neither takes pointer hits).
#include "engine/math/Vec2.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "presentation/scene/UiBuilder.h"

struct PortraitImages {
  eng::Image& background;
  eng::Image& portrait;
};

// "PortraitBackground" of that size and "Portrait" a little smaller on it, at the position.
PortraitImages Portrait(UiBuilder& ui, eng::SceneObject& parent, eng::Vec2 position, float size);
