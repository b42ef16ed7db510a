// The worker queues' answers: the farm workers' three and the wood cutters' at the sawmill.
#include "core/neighbours/IBuildingFinder.h"

#include "engine/scene/Transform.h"
#include "village/buildings/Cookhouse.h"
#include "village/loading/LoadingHandler.h"
#include "village/wood/WoodCutterBase.h"
#include "village/workers/CookHouseQueueManager.h"
#include "village/workers/FoodPostQueueManager.h"
#include "village/workers/SawmillQueueManager.h"
#include "village/workers/WindmillQueueManager.h"
#include "village/workers/Worker.h"

namespace {

// An empty record gives null, and the queries that use this then answer false.
Worker* HeadWorker(const QueuePointWorkerData& record) {
  const eng::Component* mover = record.Worker.Get();
  return mover ? mover->GetComponent<Worker>() : nullptr;
}

// A worker without a bar counts as not running.
bool BarRunning(const Worker& worker) {
  const LoadingHandler* bar = worker.LoadingHandler.Get();
  return bar && bar->IsLoadingActive();
}

// Looked up again on each call; null when there is no finder or what it returns is not a
// Cookhouse.
Cookhouse* FoundCookhouse() {
  IBuildingFinder* finder = IBuildingFinder::Current();
  return finder ? dynamic_cast<Cookhouse*>(finder->GetBuildingByType(BuildingType::Cookhouse)) : nullptr;
}

}  // namespace

bool WindmillQueueManager::CustomQuery(const QueuePointWorkerData& record) {
  _worker = HeadWorker(record);
  const Worker* worker = _worker.Get();
  // IsGrinding must be false here and true in the cookhouse query, so a worker cannot pass both at
  // once.
  return worker && !BarRunning(*worker) && !worker->WindmillState.IsGrinding;
}

bool CookHouseQueueManager::CustomQuery(const QueuePointWorkerData& record) {
  _worker = HeadWorker(record);
  const Worker* worker = _worker.Get();
  const Cookhouse* cookhouse = FoundCookhouse();
  return worker && !BarRunning(*worker) && worker->WindmillState.IsGrinding && cookhouse &&
         cookhouse->CurrentState() == BuildingState::Unlocked;
}

// Watches the cookhouse's own bar, while CustomQuery watches the worker's.
// CookHouseState::ExitState activates this bar before it raises the removal, so the walk-up that
// follows can be held back.
bool CookHouseQueueManager::BuildingLoadingActive() {
  const Cookhouse* cookhouse = FoundCookhouse();
  const LoadingHandler* bar = cookhouse ? cookhouse->LoadingHandler() : nullptr;
  return bar && bar->IsLoadingActive();
}

bool FoodPostQueueManager::CustomQuery(const QueuePointWorkerData& record) {
  _worker = HeadWorker(record);
  const Worker* worker = _worker.Get();
  // CookHouseState::Decide sets GoTrade before it starts the food run, so the flag is in place
  // when the worker gets here.
  return worker && !BarRunning(*worker) && worker->CookHouseState.GoTrade;
}

bool SawmillQueueManager::CustomQuery(const QueuePointWorkerData& record) {
  const eng::Component* mover = record.Worker.Get();
  _woodcutter = mover ? mover->GetComponent<WoodCutterBase>() : nullptr;
  const WoodCutterBase* cutter = _woodcutter.Get();
  const LoadingHandler* bar = cutter ? cutter->_loadingHandler.Get() : nullptr;
  // A missing bar does not block the cutter; only an active one does.
  return cutter && !(bar && bar->IsLoadingActive());
}
