/*
 * Creates rect objects in the scene it was given and fits them with interface components. Label,
 * Image and Button all go through Box, so placement is decided in that one method and the others
 * only add components to the object it returns. The builder keeps no record of what it makes, so a
 * caller that needs an object later holds on to the returned reference.
 */
#include "presentation/scene/UiBuilder.h"

#include "engine/ui/Canvas.h"

eng::SceneObject& UiBuilder::Canvas(const std::string& name, int sortingOrder) {
  eng::SceneObject& object = scene_.CreateRectObject(name);
  object.AddComponent<eng::Canvas>().SetSortingOrder(sortingOrder);
  object.AddComponent<eng::CanvasScaler>();
  return object;
}

eng::SceneObject& UiBuilder::Box(eng::SceneObject& parent, const std::string& name, eng::Vec2 position,
                                 eng::Vec2 size, eng::Vec2 anchor) {
  eng::SceneObject& object = scene_.CreateRectObject(name, &parent.GetTransform());
  eng::RectTransform& rect = RectOf(object);
  // With both anchors on one point the box doesn't stretch with its parent, so the size delta is
  // its actual size. The pivot on the same point makes position an edge offset: with kTop and {0,
  // -40} the top edge lies 40 below the parent's top.
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

eng::TextLabel& UiBuilder::Label(eng::SceneObject& parent, const std::string& name, const std::string& text,
                                 eng::Vec2 position, eng::Vec2 size, float fontSize, eng::Vec2 anchor) {
  auto& label = Box(parent, name, position, size, anchor).AddComponent<eng::TextLabel>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetAlignment(eng::TextAlignment::Center);
  label.SetRaycastTarget(false);
  return label;
}

eng::Image& UiBuilder::Image(eng::SceneObject& parent, const std::string& name,
                             eng::AssetRef<eng::Sprite> sprite, eng::Vec2 position, eng::Vec2 size,
                             eng::Vec2 anchor) {
  auto& image = Box(parent, name, position, size, anchor).AddComponent<eng::Image>();
  image.SetSprite(std::move(sprite));
  return image;
}

eng::Button& UiBuilder::Button(eng::SceneObject& parent, const std::string& name, eng::Vec2 position,
                               eng::Vec2 size, const std::string& caption, eng::AssetRef<eng::Sprite> sprite,
                               eng::Vec2 anchor) {
  eng::SceneObject& object = Box(parent, name, position, size, anchor);
  auto& image = object.AddComponent<eng::Image>();
  image.SetSprite(std::move(sprite));
  auto& button = object.AddComponent<eng::Button>();
  button.targetGraphic = eng::Ref<eng::Graphic>(&image);
  // The caption is centred over the whole button whatever the button's own anchor is, because it
  // takes the full size and the default kCenter.
  if (!caption.empty()) Label(object, "Caption", caption, {0, 0}, size, 44);
  return button;
}
