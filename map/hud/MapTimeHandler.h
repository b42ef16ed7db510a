#pragma once
// The map's pause control: holding a finger on the map (not over the
// interface, no pop-up open) pauses the map's card timer until it is lifted
// (nothing happens outside the map view); the pause button flips the pause
// and turns holding off until the map view is entered again. The icon shows
// the stop sprite while paused.
#include "core/neighbours/IMapTimeHandler.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

class MapTimeHandler : public eng::Component, public IMapTimeHandler {
 public:
  eng::Ref<eng::Image> Icon;
  eng::AssetRef<eng::Sprite> PlayIcon;
  eng::AssetRef<eng::Sprite> StopIcon;
  bool manualTimeStop = false;
  bool ButtonUsed = false;

  // Registers as the map's pause control.
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override { HandleHoldToPause(); }

  bool ManualTimeStop() const override { return manualTimeStop; }
  void HandleHoldToPause();
  void ChangeTimeStop();
  // The pause button: flips the pause and turns holding off.
  void ChangeTimeStopWithButton();
  void UpdateIcon();
  // Entering the map view: no pause, holding on again.
  void OnMapState();
};
