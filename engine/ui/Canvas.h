#pragma once
// A canvas: the root (or a nested, optionally self-sorted part) of an
// interface. Screen points are pixels from the bottom-left corner; an overlay
// canvas spans the screen divided by its scale factor, its local (0, 0) at the
// screen centre, and its world space is screen pixels.
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneChanges.h"

namespace eng {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;  // camera and world canvases; unset: the main camera

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) {
    sortingOrder_ = order;
    SceneChanges::Note();
  }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool o) {
    overrideSorting_ = o;
    SceneChanges::Note();
  }

  // No canvas above it.
  bool IsRootCanvas() const;
  Canvas& RootCanvas();
  // From a CanvasScaler on the root canvas (1 without one).
  float ScaleFactor() const;
  // Sorting order that decides drawing: its own when root or overriding, else the parent canvas's.
  int EffectiveSortingOrder() const;
  // Screen-space root canvases: place and size the canvas over the screen.
  void FitToScreen();
  // The camera that projects this canvas (world and camera mode); may be null.
  Camera* ProjectingCamera() const;

  void OnCreate() override { FitToScreen(); }
  void OnEnable() override { FitToScreen(); }

 private:
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;  // 0 width, 1 height
  float scaleFactor = 1;         // constant pixel size
  float ScaleFactorFor(int screenWidth, int screenHeight) const;
};

class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float a) {
    alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a);
    SceneChanges::Note();
  }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool i) {
    interactable_ = i;
    SceneChanges::Note();
  }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool b) {
    blocksRaycasts_ = b;
    SceneChanges::Note();
  }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool i) {
    ignoreParentGroups_ = i;
    SceneChanges::Note();
  }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace eng
