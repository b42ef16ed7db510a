#include "engine/time/Time.h"

#include "engine/Engine.h"

namespace eng {

float Time::DeltaTime() {
  return Engine::Current().Clock().DeltaTime();
}
float Time::UnscaledDeltaTime() {
  return Engine::Current().Clock().UnscaledDeltaTime();
}
double Time::Now() {
  return Engine::Current().Clock().Now();
}
double Time::UnscaledNow() {
  return Engine::Current().Clock().UnscaledNow();
}
long Time::FrameCount() {
  return Engine::Current().Clock().FrameCount();
}
float Time::FixedDeltaTime() {
  return Engine::Current().Clock().FixedDeltaTime();
}
void Time::SetFixedDeltaTime(float dt) {
  Engine::Current().Clock().SetFixedDeltaTime(dt);
}
float Time::TimeScale() {
  return Engine::Current().Clock().TimeScale();
}
void Time::SetTimeScale(float scale) {
  Engine::Current().Clock().SetTimeScale(scale);
}

}  // namespace eng
