#pragma once
// A row of waiting points at a building where movers queue; only the head
// may start its work. A mover raises AddWorkerToQueue with itself on
// arriving and RemoveWorkerToQueue when its work there is done. Joining
// takes the first free point (a lone newcomer goes straight to work on
// arrival); every change closes the gaps, and after a removal the movers
// walk up the row, the new head starting only when the queue's kind agrees
// (CustomQuery). While the building's own work runs (BuildingLoadingActive)
// nobody walks up until the building calls SetNewPositionsWorkers.
//
// A mover that finds every point taken is not recorded; the movers retry
// joining every second until a point is free (QueueJoinRetry).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "village/workers/IQueueableWorker.h"

struct QueuePointWorkerData {
  eng::Ref<eng::Transform> Point;
  // The mover standing there (its IQueueableWorker component); none when free.
  eng::Ref<eng::Component> Worker;
  int Index = 0;

  IQueueableWorker* Mover() const { return dynamic_cast<IQueueableWorker*>(Worker.Get()); }
};

// The row's layout: objectCount points, objectSpacing apart along direction
// from the component's position, scattered by complexityLevel.
class QueueGeneratorBase : public eng::Component {
 public:
  int objectCount = 10;
  float objectSpacing = 2;
  eng::Vec3 startPosition;
  float complexityLevel = 0;
  float maxComplexityRatio = 0.5f;
  eng::Vec3 direction{1, 0, 0};
  std::vector<eng::Ref<eng::SceneObject>> _waitPoints;

  void GenerateQueue();
  void Clear();
  eng::Vec3 GetRandomOffset(float maxOffset) const;
  void SetPointsRotations();
  virtual void SetCustomDataList() {}
};

class WorkerQueueGenerator : public QueueGeneratorBase {
 public:
  std::vector<QueuePointWorkerData> _queueWorkers;
  bool _waitBuildingLoading = false;
  eng::Event<IQueueableWorker*> AddWorkerToQueue;
  eng::Event<IQueueableWorker*> RemoveWorkerToQueue;

  void OnEnable() override;
  void OnDisable() override;
  void SetCustomDataList() override;

  // May the head record's mover start its work?
  virtual bool CustomQuery(const QueuePointWorkerData& /*record*/) { return false; }
  // Is the building's own work running?
  virtual bool BuildingLoadingActive() { return false; }

  void Add(IQueueableWorker* worker);
  void SortQueue(IQueueableWorker* worker);
  void Remove(IQueueableWorker* worker);
  virtual void SetNewPositionsWorkers(IQueueableWorker* worker = nullptr);
  int GetQueueWorkersWorkerCount() const;
  bool Contains(IQueueableWorker& worker) const;
  bool IsFull() const;

 protected:
  static IQueueableWorker* Head(const QueuePointWorkerData& record) { return record.Mover(); }
};
