#pragma once
// Drives the SDKs' dispatcher like the frame loop does: frames of 1/64 s.
#include "engine/sdk/Sdks.h"

namespace eng::sdktest {

struct SdkRig {
  long frame = 0;
  double now = 0;
  Sdks sdks{[this] { return FrameStamp{frame, now, now}; }};
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      now += 1.0 / 64;
      sdks.Update(now);
    }
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 64 + 0.5)); }
};

}  // namespace eng::sdktest
