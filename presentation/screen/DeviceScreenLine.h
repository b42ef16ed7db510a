#pragma once
// The device as the terminal play mode shows it under the game state: the
// platform and memory, the quality tier with its level and render scale, the
// light look in use and the safe area with the fitted panel's top offset, e.g.
//   device android 4096 MB tier LOW quality 1 "Low" scale 0.90 light TreeLight
//   safe area 0,0 1080x1824 panel top +40
// Empty without a running device.
#include <string>

std::string DeviceScreenLine();
