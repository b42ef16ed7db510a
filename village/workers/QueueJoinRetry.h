#pragma once
// A queued mover's way into a worker queue: it joins at once, or, while every
// point of the queue is taken, asks again every second (plain frame time)
// until a point is free. Each ask raises the queue's AddWorkerToQueue.
#include "engine/core/Ref.h"
#include "village/workers/WorkerQueueGenerator.h"

class QueueJoinRetry {
 public:
  static constexpr float kInterval = 1;

  void Join(IQueueableWorker& mover, WorkerQueueGenerator& queue);
  // Called every frame with the frame time.
  void Update(IQueueableWorker& mover, float deltaTime);
  bool IsWaiting() const { return static_cast<bool>(waitingFor_); }

 private:
  eng::Ref<WorkerQueueGenerator> waitingFor_;
  float timer_ = 0;
};
