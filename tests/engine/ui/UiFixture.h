#pragma once
// A test world with a device and one overlay canvas over a 1080 x 1920 screen
// (scale 1): a rect placed at anchored position p sits at screen (540, 960) + p.
#include <memory>
#include <string>

#include "engine/platform/DeviceServices.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiActions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace eng::uitest {

struct UiFixture {
  testing::TestWorld world;
  testing::UiActions ui{world.Driver()};
  Scene* scene = nullptr;
  SceneObject* canvas = nullptr;

  UiFixture() {
    scene = &world.NewScene();
    canvas = &scene->CreateRectObject("Canvas");
    canvas->AddComponent<Canvas>();
  }
  DeviceServices& Device() { return DeviceServices::Current(); }

  static RectTransform& RectOf(SceneObject& o) { return static_cast<RectTransform&>(o.GetTransform()); }

  // An interface object at anchored position p (from the parent's centre) with the given size.
  SceneObject& Box(const std::string& name, SceneObject* parent, Vec2 p = {}, Vec2 size = {200, 100}) {
    SceneObject& o =
        scene->CreateRectObject(name, parent ? &parent->GetTransform() : &canvas->GetTransform());
    RectOf(o).SetSizeDelta(size);
    RectOf(o).SetAnchoredPosition(p);
    return o;
  }
  // A box with an image (a hit target).
  SceneObject& ImageBox(const std::string& name, SceneObject* parent, Vec2 p = {}, Vec2 size = {200, 100}) {
    SceneObject& o = Box(name, parent, p, size);
    o.AddComponent<Image>();
    return o;
  }
  // Another root canvas with a sorting order.
  SceneObject& NewCanvas(const std::string& name, int order) {
    SceneObject& o = scene->CreateRectObject(name);
    o.AddComponent<Canvas>().SetSortingOrder(order);
    return o;
  }
};

}  // namespace eng::uitest
