#pragma once
// A press-scale on a button: it shrinks a little with a click sound when
// pressed and grows back when released, only while the button is interactable.
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvent.h"

class ButtonClickEffect : public eng::Component,
                          public eng::PointerDownHandler,
                          public eng::PointerUpHandler {
 public:
  float _clickScaleMultiplier = 0.95f;
  float _animationDuration = 0.15f;
  std::string _soundName = "Click";
  eng::Ref<eng::Button> _button;
  eng::Vec3 _initialScale;

  void OnCreate() override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;

 private:
  bool Usable() const;
  // The scale to return to: the one read at creation, else the current one,
  // else (1, 1, 1).
  void FixInitialScale();
};
