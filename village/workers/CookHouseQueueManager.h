#pragma once
// The cookhouse's queue: the head may cook when its bar is idle, it carries
// flour and the cookhouse is Unlocked; nobody walks up while the cookhouse's
// own bar runs (the cookhouse moves them when it ends).
#include "engine/core/Ref.h"
#include "village/workers/WorkerQueueGenerator.h"

class Worker;

class CookHouseQueueManager : public WorkerQueueGenerator {
 public:
  eng::Ref<Worker> _worker;

  bool CustomQuery(const QueuePointWorkerData& record) override;
  bool BuildingLoadingActive() override;
};
