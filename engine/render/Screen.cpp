/*
 * Keeps the screen's size and safe area in one shared ScreenState, which the camera reads again
 * for each projection.
 */
#include "engine/render/Screen.h"

#include "engine/core/Service.h"

namespace eng {

void ScreenState::SetResolution(int w, int h) {
  // Must be tested before width and height change, as the old safe area is compared with the old
  // size. A smaller area, such as one set to avoid a notch, stays as it was.
  const bool fullSafe = safeArea == Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  width = w;
  height = h;
  if (fullSafe) safeArea = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
}

int Screen::Width() {
  return Service<ScreenState>::Get().width;
}
int Screen::Height() {
  return Service<ScreenState>::Get().height;
}
Rect Screen::SafeArea() {
  return Service<ScreenState>::Get().safeArea;
}
float Screen::Dpi() {
  return Service<ScreenState>::Get().dpi;
}
void Screen::SetResolution(int width, int height) {
  Service<ScreenState>::Get().SetResolution(width, height);
}
void Screen::SetSafeArea(Rect area) {
  Service<ScreenState>::Get().safeArea = area;
}

}  // namespace eng
