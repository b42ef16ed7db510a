#pragma once
// The time button of the family view: the player stops and resumes game
// time by hand. Its icon shows the stop sprite while time is stopped by hand
// or not running at all, else the play sprite. The flag is not saved: every
// scene starts with time not stopped by hand.
#include "core/time/ITimeHandler.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

class TimeHandler : public eng::Component, public ITimeHandler {
 public:
  eng::Ref<eng::Image> Icon;
  eng::AssetRef<eng::Sprite> PlayIcon;
  eng::AssetRef<eng::Sprite> StopIcon;
  bool ManualTimeStop = false;

  // The time button: flips the manual stop and refreshes the icon.
  void ChangeTimeStop();
  void UpdateIcon() override;
  bool IsManualTimeStop() const override { return ManualTimeStop; }
};
