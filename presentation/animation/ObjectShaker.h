#pragma once
// Shakes an object around where it stood when shown: for shakeDuration
// seconds it circles its position (shakeRange × sin, cos of the running time
// × shakeSpeed), then returns to it; with a positive intervalTime it shakes
// again after every pause of that length, otherwise once.
#include "engine/math/Vec3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class ObjectShaker : public eng::Component {
 public:
  float shakeRange = 0.2f;
  float shakeSpeed = 20;
  float shakeDuration = 2;
  float intervalTime = 0;
  eng::Vec3 originalPosition;
  bool isShaking = false;

  void OnEnable() override;

 private:
  eng::Routine ShakeLoop();
  eng::Routine Shake();
};
