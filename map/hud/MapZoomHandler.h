#pragma once
// The map's zoom slider holds still while a map tutorial, the carried-land
// tutorial or the map attack tutorial runs.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Slider.h"

class MapZoomHandler : public eng::Component {
 public:
  eng::Ref<eng::Slider> _mapSlider;

  // Takes the slider on the same object.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // A missing slider is skipped.
  void ActivateSlider();
  void DeactivateSlider();

 private:
  bool subscribed_ = false;
};
