/*
 * Builds a line of waiting-point objects and keeps one record per point of the worker that holds
 * it. GenerateQueue creates the points and then, through SetCustomDataList, the records, so record
 * i belongs to point i. OnEnable ties the handlers to the two queue events, which drive joining,
 * leaving and walking up. Sorting keeps the records packed towards index 0, which makes the first
 * occupied one the head.
 */
#include "village/workers/WorkerQueueGenerator.h"

#include "engine/scene/Transform.h"

#include <fmt/format.h>

#include "engine/random/Random.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneObject.h"

void QueueGeneratorBase::GenerateQueue() {
  Clear();
  // A direction of almost no length becomes a zero vector instead of a division by zero; the
  // points then share the component's position, apart from the random offset.
  const eng::Vec3 unit = direction.Magnitude() <= 1e-5f ? eng::Vec3{} : direction / direction.Magnitude();
  for (int i = 0; i < objectCount; ++i) {
    // With spacing 2, ratio 0.5 and complexity 1, point 3 lies 6 along the direction and shifts by
    // up to 1 on x and on z.
    const eng::Vec3 at = GetTransform().Position() + unit * (objectSpacing * static_cast<float>(i)) +
                         GetRandomOffset(objectSpacing * maxComplexityRatio * complexityLevel);
    eng::SceneObject& point =
        GetTransform().Owner().OwnerScene().CreateObject(fmt::format("QueuePoint{}", i), &GetTransform());
    point.GetTransform().SetPosition(at);
    _waitPoints.emplace_back(&point);
  }
  // Must follow the loop, because the records are built from the finished _waitPoints.
  SetCustomDataList();
  SetPointsRotations();
}

void QueueGeneratorBase::Clear() {
  // Detaching a child changes the parent's child list, so the loop walks a copy. Every child of
  // this transform is destroyed, not just the queue points.
  const std::vector<eng::Transform*> children = GetTransform().Children();
  for (eng::Transform* child : children) {
    child->SetParent(nullptr);
    eng::Destroy(child->Owner());
  }
  _waitPoints.clear();
}

eng::Vec3 QueueGeneratorBase::GetRandomOffset(float maxOffset) const {
  if (complexityLevel == 0) return {};
  const float x = eng::Random::Range(-maxOffset, maxOffset);
  const float z = eng::Random::Range(-maxOffset, maxOffset);
  return {x, 0, z};
}

void QueueGeneratorBase::SetPointsRotations() {
  // Point 0 has nobody ahead to face and keeps its rotation, so the loop starts at 1.
  for (std::size_t i = 1; i < _waitPoints.size(); ++i) {
    eng::SceneObject* point = _waitPoints[i].Get();
    const eng::SceneObject* before = _waitPoints[i - 1].Get();
    if (point && before) point->GetTransform().LookAt(before->GetTransform());
  }
}

void WorkerQueueGenerator::SetCustomDataList() {
  _queueWorkers.clear();
  for (std::size_t i = 0; i < _waitPoints.size(); ++i) {
    QueuePointWorkerData record;
    if (eng::SceneObject* point = _waitPoints[i].Get()) record.Point = &point->GetTransform();
    record.Index = static_cast<int>(i);
    _queueWorkers.push_back(std::move(record));
  }
}

void WorkerQueueGenerator::OnEnable() {
  AddWorkerToQueue.Add<&WorkerQueueGenerator::Add>(this);
  AddWorkerToQueue.Add<&WorkerQueueGenerator::SortQueue>(this);
  // The order counts: Remove frees the record, SortQueue closes the gap, and only then can the
  // movers be sent to their new points.
  RemoveWorkerToQueue.Add<&WorkerQueueGenerator::Remove>(this);
  RemoveWorkerToQueue.Add<&WorkerQueueGenerator::SortQueue>(this);
  RemoveWorkerToQueue.Add<&WorkerQueueGenerator::SetNewPositionsWorkers>(this);
}

void WorkerQueueGenerator::OnDisable() {
  AddWorkerToQueue.Remove<&WorkerQueueGenerator::Add>(this);
  AddWorkerToQueue.Remove<&WorkerQueueGenerator::SortQueue>(this);
  RemoveWorkerToQueue.Remove<&WorkerQueueGenerator::Remove>(this);
  RemoveWorkerToQueue.Remove<&WorkerQueueGenerator::SortQueue>(this);
  RemoveWorkerToQueue.Remove<&WorkerQueueGenerator::SetNewPositionsWorkers>(this);
}

void WorkerQueueGenerator::Add(IQueueableWorker* worker) {
  if (!worker) return;
  for (QueuePointWorkerData& record : _queueWorkers) {
    if (record.Worker) continue;
    record.Worker = &worker->GetThisGamobject();
    eng::Transform* point = record.Point.Get();
    // The count already includes the worker stored above, so 1 means the queue was empty before.
    if (point) IQueueableWorker::SetFinalPosition(*worker, *point, GetQueueWorkersWorkerCount() == 1);
    return;
  }
}

// Collects the occupants in order and writes them back from index 0: A, empty, B becomes A, B,
// empty. Points and indexes stay where they are.
void WorkerQueueGenerator::SortQueue(IQueueableWorker* /*worker*/) {
  std::vector<eng::Ref<eng::Component>> movers;
  for (const QueuePointWorkerData& record : _queueWorkers)
    if (record.Worker) movers.push_back(record.Worker);
  for (std::size_t i = 0; i < _queueWorkers.size(); ++i)
    _queueWorkers[i].Worker = i < movers.size() ? movers[i] : nullptr;
}

void WorkerQueueGenerator::Remove(IQueueableWorker* worker) {
  if (!worker) return;
  // Matches on the same component that Add stored, and clears every record holding it.
  const eng::Component* mover = &worker->GetThisGamobject();
  for (QueuePointWorkerData& record : _queueWorkers)
    if (record.Worker.Get() == mover) record.Worker = nullptr;
}

void WorkerQueueGenerator::SetNewPositionsWorkers(IQueueableWorker* /*worker*/) {
  if (BuildingLoadingActive() || GetQueueWorkersWorkerCount() == 0) return;
  bool head = true;
  for (QueuePointWorkerData& record : _queueWorkers) {
    IQueueableWorker* mover = record.Mover();
    eng::Transform* point = record.Point.Get();
    if (!mover || !point) continue;
    // The && asks CustomQuery only for the first mover that has a point; that matters because the
    // overrides also store the worker they are asked about.
    IQueueableWorker::SetFinalPosition(*mover, *point, head && CustomQuery(record));
    head = false;
  }
}

int WorkerQueueGenerator::GetQueueWorkersWorkerCount() const {
  int count = 0;
  for (const QueuePointWorkerData& record : _queueWorkers)
    if (record.Worker) ++count;
  return count;
}

bool WorkerQueueGenerator::Contains(IQueueableWorker& worker) const {
  const eng::Component* mover = &worker.GetThisGamobject();
  for (const QueuePointWorkerData& record : _queueWorkers)
    if (record.Worker.Get() == mover) return true;
  return false;
}

// With no records at all this is true as well.
bool WorkerQueueGenerator::IsFull() const {
  for (const QueuePointWorkerData& record : _queueWorkers)
    if (!record.Worker) return false;
  return true;
}
