#pragma once
// The food post's queue: the head may deliver when its bar is idle and it
// is on a food run.
#include "engine/core/Ref.h"
#include "village/workers/WorkerQueueGenerator.h"

class Worker;

class FoodPostQueueManager : public WorkerQueueGenerator {
 public:
  eng::Ref<Worker> _worker;

  bool CustomQuery(const QueuePointWorkerData& record) override;
};
