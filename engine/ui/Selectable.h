#pragma once
// Base of the interactive widgets. Interactable is its own flag; a widget is
// interactable only when every governing canvas group allows it too.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace eng {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

struct SpriteState {
  AssetRef<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool i) { interactable_ = i; }
  // Its own flag and every governing canvas group, and active and enabled.
  bool IsInteractable() const;
  // Canvas groups from this object up (until one ignores its parents) allow interaction.
  static bool GroupsAllowInteraction(const SceneObject& object);

  Ref<Graphic> targetGraphic;
  ColorBlock colors;
  SpriteState spriteState;

  SelectionState CurrentState() const;
  bool IsPressed() const { return pressed_; }
  bool IsHighlighted() const { return hovered_; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace eng
