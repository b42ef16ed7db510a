/*
 * Forwards each static call to the FrameClock that Service<FrameClock>::Get() returns at that
 * moment; nothing is cached here. Readings therefore follow the clock's state: during a fixed
 * step, DeltaTime and Now give fixed-step values. The setters inherit the clock's limits on their
 * arguments.
 */
#include "engine/time/Time.h"

#include "engine/core/Service.h"
#include "engine/time/FrameClock.h"

namespace eng {

float Time::DeltaTime() {
  return Service<FrameClock>::Get().DeltaTime();
}
float Time::UnscaledDeltaTime() {
  return Service<FrameClock>::Get().UnscaledDeltaTime();
}
double Time::Now() {
  return Service<FrameClock>::Get().Now();
}
double Time::UnscaledNow() {
  return Service<FrameClock>::Get().UnscaledNow();
}
long Time::FrameCount() {
  return Service<FrameClock>::Get().FrameCount();
}
float Time::FixedDeltaTime() {
  return Service<FrameClock>::Get().FixedDeltaTime();
}
void Time::SetFixedDeltaTime(float dt) {
  Service<FrameClock>::Get().SetFixedDeltaTime(dt);
}
float Time::TimeScale() {
  return Service<FrameClock>::Get().TimeScale();
}
void Time::SetTimeScale(float scale) {
  Service<FrameClock>::Get().SetTimeScale(scale);
}

}  // namespace eng
