#pragma once
// The windmill's queue: the head may grind when its bar is idle and it has
// not ground yet.
#include "engine/core/Ref.h"
#include "village/workers/WorkerQueueGenerator.h"

class Worker;

class WindmillQueueManager : public WorkerQueueGenerator {
 public:
  eng::Ref<Worker> _worker;

  bool CustomQuery(const QueuePointWorkerData& record) override;
};
