#pragma once
// An animation clip: curves that move named child transforms (a path from
// the animating object, "" for itself, and a property such as
// "localPosition.x", "localRotation.w", "localEulerAngles.y" or
// "localScale.z"), and events that call game code at clip times. Clips are
// designer assets, and can be built at run time from key lists.
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/res/Asset.h"

namespace eng {

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  float floatParameter = 0;
  int intParameter = 0;
  std::string stringParameter;
};

// Components on the animator's object that take its clips' events.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

struct CurveBinding {
  std::string path;
  std::string property;
  AnimationCurve curve;
};

class AnimationClip : public Asset {
 public:
  using Asset::Asset;
  bool loop = false;

  // Sets the curve of a path and property (replacing one already set).
  void SetCurve(std::string path, std::string property, AnimationCurve curve);
  void ClearCurves() { curves_.clear(); }
  const std::vector<CurveBinding>& Curves() const { return curves_; }

  // Events stay sorted by time (in insertion order at equal times).
  void AddEvent(AnimationEvent e);
  const std::vector<AnimationEvent>& Events() const { return events_; }

  // Seconds: the length set, else the last key or event time.
  float Length() const;
  void SetLength(float seconds) { length_ = seconds; }

  // Whether the property is one a clip can animate.
  static bool IsAnimatable(const std::string& property);

 private:
  std::vector<CurveBinding> curves_;
  std::vector<AnimationEvent> events_;
  float length_ = -1;
};

}  // namespace eng
