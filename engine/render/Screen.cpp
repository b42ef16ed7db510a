#include "engine/render/Screen.h"

#include "engine/platform/DeviceServices.h"

namespace eng {

void ScreenState::SetResolution(int w, int h) {
  const bool fullSafe = safeArea == Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  width = w;
  height = h;
  if (fullSafe) safeArea = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
}

int Screen::Width() {
  return DeviceServices::Current().Screen().width;
}
int Screen::Height() {
  return DeviceServices::Current().Screen().height;
}
Rect Screen::SafeArea() {
  return DeviceServices::Current().Screen().safeArea;
}
float Screen::Dpi() {
  return DeviceServices::Current().Screen().dpi;
}
void Screen::SetResolution(int width, int height) {
  DeviceServices::Current().Screen().SetResolution(width, height);
}
void Screen::SetSafeArea(Rect area) {
  DeviceServices::Current().Screen().safeArea = area;
}

}  // namespace eng
