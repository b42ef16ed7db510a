/*
 * Keeps the sail animation in step with the worker queue by listening to its add and remove events
 * and reading the worker count afresh each time. Without a queue it logs an error at start and
 * never subscribes.
 */
#include "village/food/Windmill.h"

#include "engine/scene/Transform.h"

#include "engine/log/Log.h"
#include "village/workers/WindmillQueueManager.h"

void Windmill::OnStart() {
  WindmillQueueManager* queue = _queueManager.Get();
  if (!queue) {
    eng::Log::Error(kNoQueueError, this);
    return;
  }
  queue->AddWorkerToQueue.Add<&Windmill::_OnQueueChanged>(this);
  queue->RemoveWorkerToQueue.Add<&Windmill::_OnQueueChanged>(this);
  // OnDestroy removes the listeners only when this is set, so a start that failed leaves nothing
  // to undo.
  subscribed_ = true;
  // Workers may have queued before the listeners were added, so the first state is read directly.
  _UpdateAnimation();
}

void Windmill::OnDestroy() {
  WindmillQueueManager* queue = _queueManager.Get();
  if (!queue || !subscribed_) return;
  queue->AddWorkerToQueue.Remove<&Windmill::_OnQueueChanged>(this);
  queue->RemoveWorkerToQueue.Remove<&Windmill::_OnQueueChanged>(this);
}

eng::Transform& Windmill::GetWaypoint() {
  if (eng::Transform* waypoint = _waypoint.Get()) return *waypoint;
  eng::Log::Warning(kNoWaypointWarning, this);
  return GetTransform();
}

void Windmill::_UpdateAnimation() {
  eng::Animator* animator = _windmillAnimator.Get();
  const WindmillQueueManager* queue = _queueManager.Get();
  if (!animator || !queue) return;
  animator->SetBool(kWorkingParameter, queue->GetQueueWorkersWorkerCount() > 0);
}

void Windmill::_OnQueueChanged(IQueueableWorker* /*worker*/) {
  _UpdateAnimation();
}
