#pragma once
// When something happened, as the recorders of the device services write it:
// the frame number and the scaled and unscaled running time of that frame.
#include <functional>

namespace eng {

struct FrameStamp {
  long frame = 0;
  double time = 0;
  double unscaledTime = 0;
};

// Reads the current frame's stamp; the engine hands one to the device services.
using FrameStampSource = std::function<FrameStamp()>;

}  // namespace eng
