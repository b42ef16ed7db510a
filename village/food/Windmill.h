#pragma once
// The windmill beside the farm: the farm workers grind their harvest in its
// queue, and its sails turn ("Working") exactly while the queue holds a
// worker.
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class IQueueableWorker;
class WindmillQueueManager;

class Windmill : public eng::Component {
 public:
  static constexpr const char* kWorkingParameter = "Working";
  static constexpr const char* kNoQueueError = "Windmill is missing a reference to its WindmillQueueManager!";
  static constexpr const char* kNoWaypointWarning = "Waypoint is not set on the Windmill! Returning self.";

  eng::Ref<WindmillQueueManager> _queueManager;
  eng::Ref<eng::Animator> _windmillAnimator;
  eng::Ref<eng::Transform> _waypoint;

  void OnStart() override;
  void OnDestroy() override;

  // Where the workers leave the windmill for the road; the windmill itself,
  // with a warning, without one.
  eng::Transform& GetWaypoint();
  void _UpdateAnimation();
  void _OnQueueChanged(IQueueableWorker* worker);

 private:
  bool subscribed_ = false;
};
