#pragma once
// Which clock a tween or delayed call follows: the game's scaled time (stops
// at time scale 0) or real, unscaled time.

namespace eng {

enum class TimeMode { Scaled, Unscaled };

}  // namespace eng
