#pragma once
// The sawmill's queue of wood cutters: the head may start sawing when its bar
// is not running.
#include "engine/core/Ref.h"
#include "village/workers/WorkerQueueGenerator.h"

class WoodCutterBase;

class SawmillQueueManager : public WorkerQueueGenerator {
 public:
  eng::Ref<WoodCutterBase> _woodcutter;

  bool CustomQuery(const QueuePointWorkerData& record) override;
};
