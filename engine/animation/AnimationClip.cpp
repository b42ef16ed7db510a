/*
 * Stores a clip's curves and events and works out its length. Curves are unique per path and
 * property, while events may share a time.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace eng {

void AnimationClip::SetCurve(std::string path, std::string property, AnimationCurve curve) {
  for (CurveBinding& b : curves_)
    if (b.path == path && b.property == property) {
      b.curve = std::move(curve);
      return;
    }
  curves_.push_back({std::move(path), std::move(property), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent e) {
  // Finds the first event strictly later, so with events at 0, 0.5 and 1 a new one at 0.5 goes
  // third, after its equal.
  auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events_.insert(at, std::move(e));
}

float AnimationClip::Length() const {
  // A negative length means not set; 0 counts as set. Otherwise a clip without keys or events
  // lasts 0 seconds.
  if (length_ >= 0) return length_;
  float end = 0;
  for (const CurveBinding& b : curves_) end = std::max(end, b.curve.EndTime());
  for (const AnimationEvent& e : events_) end = std::max(end, e.time);
  return end;
}

bool AnimationClip::IsAnimatable(const std::string& property) {
  static const char* const kProperties[] = {
      "localPosition.x", "localPosition.y", "localPosition.z",    "localRotation.x",    "localRotation.y",
      "localRotation.z", "localRotation.w", "localEulerAngles.x", "localEulerAngles.y", "localEulerAngles.z",
      "localScale.x",    "localScale.y",    "localScale.z"};
  // The match is exact, including case.
  return std::find(std::begin(kProperties), std::end(kProperties), property) != std::end(kProperties);
}

}  // namespace eng
