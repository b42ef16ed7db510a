#pragma once
// The screen in pixels (origin bottom-left), its safe area and density, set by
// the test or the app (default 1080 x 1920 portrait). ScreenState is the
// engine-owned instance; Screen is the facade game code calls.
#include "engine/math/Rect.h"

namespace eng {

struct ScreenState {
  int width = 1080;
  int height = 1920;
  Rect safeArea{0, 0, 1080, 1920};
  float dpi = 420;
  // Sets the size; the safe area follows when it covered the whole screen.
  void SetResolution(int w, int h);
};

class Screen {
 public:
  static int Width();
  static int Height();
  static Rect SafeArea();
  static float Dpi();
  static void SetResolution(int width, int height);
  static void SetSafeArea(Rect area);
};

}  // namespace eng
