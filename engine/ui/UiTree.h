#pragma once
// One walk over every loaded scene's interface objects in drawing order, with
// what governs each object: its canvas and sorting order, the canvas groups'
// alpha, interactable and raycast flags, and the clipping and cut-out rects.
// The event system hit-tests with it and the snapshot lists it.
#include <optional>
#include <vector>

#include "engine/math/Rect.h"

namespace eng {

class Canvas;
class RectTransform;
class SceneManager;
class SceneObject;

struct UiNode {
  SceneObject* object = nullptr;
  Canvas* canvas = nullptr;  // nearest canvas
  int sortingOrder = 0;
  long drawIndex = 0;    // depth-first order over all canvases
  float groupAlpha = 1;  // product of the governing canvas groups' alpha
  bool blocksRaycasts = true;
  bool groupsInteractable = true;
  bool canvasEnabled = true;  // every canvas up to the root is enabled
  std::vector<Rect> clips;    // rect masks above, in screen pixels
  std::vector<Rect> holes;    // cut-out holes above, in screen pixels
};

class UiTree {
 public:
  // Fits screen-space canvases to the screen and rebuilds layouts, then walks.
  static std::vector<UiNode> Collect(SceneManager& scenes);
  // The rect on screen (pixels, bottom-left origin); none when it cannot be projected.
  static std::optional<Rect> ScreenRect(const Canvas* canvas, const RectTransform& rect);
};

}  // namespace eng
