#pragma once
// The rising text over village buildings, workers and carts: the earning in
// a rich-text colour (the main handler's "#4BD421", an addition handler's
// own colour), rising by the move distance while it fades out over the
// second half of the animation, then handed back. Each showing takes its
// own text object from the floating-text pool, so overlapping showings never
// share one; with no object to take the showing is skipped.
//
// The text objects come from the object pools (pool TYCOON_INCOME_TEXT),
// whose builder installs PullText and PushText. A pooled text object holds
// its label (in its children) with a coin sprite below the label; it is
// shown one frame after it is placed, and a camera-facing component on it
// turns it to the camera.
#include <functional>
#include <string>
#include "core/neighbours/SceneHook.h"

#include "engine/core/ProcessStatic.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneObject.h"

class TycoonTextHandler {
 public:
  static constexpr const char* kMainColor = "#4BD421";

  // One idle text object of the pool, still inactive; null when none can be had.
  static inline SceneHook<eng::SceneObject*()> PullText{"TycoonTextHandler.PullText",
                                                        SceneHookScope::Process};
  // Hands a text object back to the pool (which hides it and resets its alpha).
  static inline SceneHook<void(eng::SceneObject&)> PushText{"TycoonTextHandler.PushText",
                                                            SceneHookScope::Process};

  // Every caller passes 0.9 s, 12 and 0.4 s.
  TycoonTextHandler(float animationTime, float moveDistance, float delayedDuration)
      : _animationTime(animationTime), _moveDistance(moveDistance), _delayedDuration(delayedDuration) {}

  // At position + _positionOffset at once for the main colour; any other
  // colour shows _delayedDuration later, a further _delayedOffset to the side.
  void GenerateIncomeTextObject(eng::Vec3 position, eng::Vec3 rotation, double earning,
                                const std::string& colorCode) const;
  // "+<earning> Population" in the main colour, at once, at the position itself.
  void GeneratePopulationTextObject(eng::Vec3 position, eng::Vec3 rotation, double earning) const;
  // The common showing (rotation as Euler angles in degrees).
  void ShowAndAnimate(eng::Vec3 position, eng::Vec3 rotation, double earning, const std::string& colorCode,
                      bool isIncome) const;

  // "<color=c>" + Utility.FormatCash(earning) + "</color>" for income,
  // "<color=c>+" + Utility.FormatCash(earning) + " Population</color>" otherwise.
  static std::string Text(double earning, const std::string& colorCode, bool isIncome);

  float _animationTime;
  float _moveDistance;
  eng::Vec3 _positionOffset{15, 0, 0};
  float _delayedOffset = 2;
  float _delayedDuration;
};
