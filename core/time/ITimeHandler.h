#pragma once
// The time button as the calendar sees it: the player's manual time stop and
// the icon that shows whether game time runs. The button itself belongs to
// the presentation layer (TimeHandler), which implements this on its component.
class ITimeHandler {
 public:
  virtual ~ITimeHandler() = default;
  virtual bool IsManualTimeStop() const = 0;
  // Shows the stop icon while time is stopped by hand or not running, else the play icon.
  virtual void UpdateIcon() = 0;
};
