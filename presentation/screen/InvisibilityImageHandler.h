#pragma once
// The see-through control of the decision card: while the player holds it
// the card is invisible (its canvas group at alpha 0), "Click" plays and the
// control shows its other sprite and shrinks to _pressedScale; releasing
// shows the card again and scales the control back to 1.
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"

class InvisibilityImageHandler : public eng::Component,
                                 public eng::PointerDownHandler,
                                 public eng::PointerUpHandler {
 public:
  static constexpr const char* kPressSound = "Click";

  eng::Ref<eng::CanvasGroup> _actionCanvasGroup;  // the decision card's
  eng::AssetRef<eng::Sprite> _visibilitySprite;
  eng::AssetRef<eng::Sprite> _invisibilitySprite;
  float _pressedScale = 0.9f;
  float _animationDuration = 0.15f;         // seconds
  eng::Ref<eng::Image> _invisibilityImage;  // its own

  void OnCreate() override;
  void OnStart() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;

 private:
  void Show(bool cardVisible, float scale);
};
