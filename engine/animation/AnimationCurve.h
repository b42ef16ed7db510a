#pragma once
// A designer curve: keys of (time, value) with in and out tangents, evaluated
// as cubic Hermite segments and held at the first and last value outside the
// keys. An infinite tangent makes its segment a step. It also serves as a
// tween ease (Tween::SetEase takes anything with Evaluate(float)).
#include <vector>

namespace eng {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // From (t0, v0) to (t1, v1) in a straight line; or easing in and out (flat tangents).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  float Evaluate(float time) const;

  // The index of the new key; -1 (nothing added) when a key at that time exists.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  void RemoveKey(int index);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  int Length() const { return static_cast<int>(keys_.size()); }
  // Time of the last key (0 without keys).
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace eng
