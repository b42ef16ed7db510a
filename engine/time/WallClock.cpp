/*
 * Supplies the current instant from the machine's clock or from a stored UTC tick count. Frame
 * time flows through OnFrame into Advance(double), which passes whole ticks to Advance(TimeSpan),
 * where DateTime arithmetic keeps the result within the calendar.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <cmath>

namespace eng {

WallClock::WallClock(DateTime manualStart) {
  SetManual(manualStart);
}

DateTime WallClock::UtcNow() const {
  if (mode_ == Mode::Manual) return DateTime::FromTicks(manualUtcTicks_, DateTimeKind::Utc);
  auto since = std::chrono::system_clock::now().time_since_epoch();
  auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
  return DateTime::FromTicks(DateTime::UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime WallClock::Now() const {
  return UtcNow().ToLocalTime();
}

void WallClock::SetManual(DateTime instant) {
  mode_ = Mode::Manual;
  manualUtcTicks_ =
      instant.Kind() == DateTimeKind::Local ? instant.ToUniversalTime().Ticks() : instant.Ticks();
  // A leftover fraction belongs to the previous instant and must not shift the new one.
  pendingTicks_ = 0.0;
}

void WallClock::Advance(double seconds) {
  // A NaN or infinity added to pendingTicks_ would spoil every later advance.
  if (mode_ != Mode::Manual || !std::isfinite(seconds)) return;
  pendingTicks_ += seconds * static_cast<double>(TimeSpan::TicksPerSecond);
  // Truncation leaves a remainder with the sign of the sum, so short frames lose nothing in either
  // direction.
  double whole = std::trunc(pendingTicks_);
  pendingTicks_ -= whole;
  Advance(TimeSpan(static_cast<std::int64_t>(whole)));
}

void WallClock::Advance(TimeSpan span) {
  if (mode_ != Mode::Manual) return;
  manualUtcTicks_ = DateTime::FromTicks(manualUtcTicks_).AddTicks(span.Ticks()).Ticks();
}

void WallClock::OnFrame(double unscaledDelta) {
  if (mode_ == Mode::Manual && followFrames_) Advance(unscaledDelta);
}

}  // namespace eng
