#pragma once
// Durations of game time given on the command line (`run --seconds`) and in
// the play mode (`wait`, `hold`): a finite number of seconds (read as
// app/Numbers.h reads numbers) from 0 up to ten years of game time. Anything else (not a number, NaN,
// infinity, negative, larger) is refused with a message, so no later cast to a frame count is out of range.
//
//   std::string why;
//   if (auto s = app::ParseDuration(token, why)) Frames(app::DurationFrames(*s, 60));
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Ten years of 365 days.
inline constexpr double kMaxDurationSeconds = 10.0 * 365 * 24 * 60 * 60;

// The seconds in `text`, or nullopt with the reason in `error`.
std::optional<double> ParseDuration(std::string_view text, std::string& error);

// The frames that cover a checked duration at the given rate (rounded up).
long DurationFrames(double seconds, int framesPerSecond);

}  // namespace app
