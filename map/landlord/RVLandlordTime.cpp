/*
 * Formats a countdown, rounding up: 59.2 seconds become 60 and read "01m 00s".
 */
#include "map/landlord/RVLandlordTime.h"

#include <cmath>

#include <fmt/format.h>

std::string FormatRVLandlordTime(float seconds) {
  const int s = static_cast<int>(std::ceil(seconds < 0 ? 0.0f : seconds));
  return fmt::format("{:02}m {:02}s", s / 60, s % 60);
}
