/*
 * Joins a queue with room by raising its event; otherwise remembers the queue, which Update
 * retries through Join.
 */
#include "village/workers/QueueJoinRetry.h"

void QueueJoinRetry::Join(IQueueableWorker& mover, WorkerQueueGenerator& queue) {
  if (queue.Contains(mover)) return;
  if (queue.IsFull()) {
    waitingFor_ = &queue;
    // Each refused retry passes here too, restarting the one-second wait.
    timer_ = 0;
    return;
  }
  waitingFor_ = nullptr;
  queue.AddWorkerToQueue.Raise(&mover);
}

void QueueJoinRetry::Update(IQueueableWorker& mover, float deltaTime) {
  WorkerQueueGenerator* queue = waitingFor_.Get();
  if (!queue) return;
  timer_ += deltaTime;
  if (timer_ >= kInterval) Join(mover, *queue);
}
