/*
 * Builds the two stacked images of a portrait, both at the same position under the given parent.
 */
#include "court/scene/PanelParts.h"

namespace {

// Share of the background's size that the portrait takes: a size of 100 gives a portrait of 88,
// leaving 12 of background across.
constexpr float kPortraitInset = 0.88f;

}  // namespace

PortraitImages Portrait(UiBuilder& ui, eng::SceneObject& parent, eng::Vec2 position, float size) {
  eng::Image& background = ui.Image(parent, "PortraitBackground", nullptr, position, {size, size});
  const float inner = size * kPortraitInset;
  eng::Image& portrait = ui.Image(parent, "Portrait", nullptr, position, {inner, inner});
  background.SetRaycastTarget(false);
  portrait.SetRaycastTarget(false);
  return PortraitImages{background, portrait};
}
