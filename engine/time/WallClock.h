#pragma once
// The wall clock of the simulated device. System mode reads the machine's
// clock (the app); manual mode holds a set instant that tests move by hand or
// let follow the unscaled frame time.
#include <cstdint>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace eng {

class WallClock {
 public:
  enum class Mode { System, Manual };

  // System mode.
  WallClock() = default;
  // Manual mode starting at the given instant (see SetManual).
  explicit WallClock(DateTime manualStart);

  Mode GetMode() const { return mode_; }
  bool IsManual() const { return mode_ == Mode::Manual; }
  void UseSystem() { mode_ = Mode::System; }

  // Current instant in UTC (kind Utc).
  DateTime UtcNow() const;
  // Local time = UTC + LocalOffset() (kind Local).
  DateTime Now() const;
  // Midnight of the local day (kind Local).
  DateTime Today() const { return Now().Date(); }

  // Switches to manual mode at this instant. A Local value is converted to
  // UTC with the current offset; Unspecified is taken as UTC.
  void SetManual(DateTime instant);
  void Set(DateTime instant) { SetManual(instant); }
  // Moves a manual clock forward (or back for negative seconds); ignored in
  // system mode.
  void Advance(double seconds);
  void Advance(TimeSpan span);

  // A manual clock with this flag advances by the unscaled frame time.
  void SetFollowFrames(bool follow) { followFrames_ = follow; }
  bool FollowsFrames() const { return followFrames_; }
  // Called by the engine once per frame with the unscaled frame time.
  void OnFrame(double unscaledDelta);

  // Offset of local time from UTC (process-wide, shared with DateTime's conversions).
  static TimeSpan LocalOffset() { return DateTime::LocalOffset(); }
  static void SetLocalOffset(TimeSpan offset) { DateTime::SetLocalOffset(offset); }

 private:
  Mode mode_ = Mode::System;
  std::int64_t manualUtcTicks_ = 0;
  double pendingTicks_ = 0.0;  // fraction of a tick not yet applied
  bool followFrames_ = false;
};

}  // namespace eng
