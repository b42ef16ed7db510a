#pragma once
// A mover that can stand in a worker queue (the farm workers at the
// windmill, cookhouse and food post, the wood cutters at the sawmill). The
// queue moves it straight to its point with SetFinalPosition: a turn toward
// the point, a walk at the mover's own speed on plain frame time (the
// village time speed does not apply), a turn to the point's rotation, then
// OnWaiting and, for the mover that may start at once, OnWeCameFirst.
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class IQueueableWorker {
 public:
  // Turns shorter than this dot product of rotations are skipped.
  static constexpr float kAlignedDot = 0.999999f;
  static constexpr float kTurnDuration = 0.1f;
  static constexpr float kFinalTurnDuration = 0.05f;

  virtual ~IQueueableWorker() = default;
  // The mover's component on its scene object.
  virtual eng::Component& GetThisGamobject() = 0;
  // Units per second.
  virtual double GetSpeedFromBase() const = 0;
  virtual void OnWaiting() = 0;
  virtual void OnContinue() = 0;
  virtual void OnWeCameFirst() = 0;

  // Kills the mover's running tweens and walks it to newPoint as above.
  static void SetFinalPosition(IQueueableWorker& worker, eng::Transform& newPoint, bool isDropPoint);
  // Looking from the mover toward finalPosition, the quaternion's x set to 0;
  // the mover's own rotation when the point is where it stands.
  static eng::Quat GetFinalRotation(IQueueableWorker& worker, eng::Vec3 finalPosition);
};
