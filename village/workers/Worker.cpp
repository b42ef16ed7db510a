/*
 * Runs a farm worker through its round of road legs, queue waits and timed jobs. The end of a road
 * leg hands control to the current state or to a queue, the queue's go starts the worker's bar,
 * and the bar's end moves the round on. Two fields steer this: CurrentState is the job whose code
 * runs, while CurrentWorkerVehicleState picks the target of the road leg. At the start, rows and
 * town hall are found before the values are read, and queueing for hire comes last.
 */
#include "village/workers/Worker.h"

#include "engine/scene/Transform.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/BuildingUpgradeType.h"
#include "core/data/DataManager.h"
#include "core/neighbours/IBuildingFinder.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/time/Time.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/Cookhouse.h"
#include "village/food/Farm.h"
#include "village/food/FoodPost.h"
#include "village/food/TownHall.h"
#include "village/food/Windmill.h"
#include "village/loading/LoadingHandler.h"
#include "village/roads/TrafficManager.h"
#include "village/upgrades/UpgradeEarningUp.h"
#include "village/upgrades/UpgradeSpeedUp.h"
#include "village/workers/CookHouseQueueManager.h"
#include "village/workers/FoodPostQueueManager.h"
#include "village/workers/WindmillQueueManager.h"
#include "village/workers/WorkerAnimationController.h"

namespace {

// Gives null when there is no finder, no such building, or the building found is not a T.
template <class T>
T* FromFinder(BuildingType type) {
  IBuildingFinder* finder = IBuildingFinder::Current();
  return finder ? dynamic_cast<T*>(finder->GetBuildingByType(type)) : nullptr;
}

Waypoint* WaypointOn(eng::Transform* t) {
  return t ? t->GetComponent<Waypoint>() : nullptr;
}

}  // namespace

void Worker::OnCreate() {
  LoadingHandler = GetComponent<::LoadingHandler>();
  AnimationController = GetComponentInChildren<WorkerAnimationController>(true);
}

// Every handler added here is removed in OnDisable, and the two lists must stay matched. The
// upgrade events are shared by all workers, so a handler left behind would still be called for a
// disabled one.
void Worker::OnEnable() {
  if (::LoadingHandler* bar = LoadingHandler.Get()) bar->OnUpdateFinished.Add<&Worker::OnLoadingFinish>(this);
  OnStoppedAction.Add<&Worker::OnVehicleStopped>(this);
  OnContinueAction.Add<&Worker::OnVehicleResumed>(this);
  UpgradeSpeedUp::OnSpeedUp->Add<&Worker::OnSpeedUpgraded>(this);
  UpgradeEarningUp::OnEarningUp->Add<&Worker::OnEarningUpgraded>(this);
}

void Worker::OnDisable() {
  if (::LoadingHandler* bar = LoadingHandler.Get())
    bar->OnUpdateFinished.Remove<&Worker::OnLoadingFinish>(this);
  OnStoppedAction.Remove<&Worker::OnVehicleStopped>(this);
  OnContinueAction.Remove<&Worker::OnVehicleResumed>(this);
  UpgradeSpeedUp::OnSpeedUp->Remove<&Worker::OnSpeedUpgraded>(this);
  UpgradeEarningUp::OnEarningUp->Remove<&Worker::OnEarningUpgraded>(this);
}

void Worker::OnStart() {
  KeepHeight();
  Vehicle::OnStart();
  InitializeWorker();
  JoinTownHallQueue();
}

// Sets the height relative to the parent and leaves x and z alone, so it can be repeated after any
// move.
void Worker::KeepHeight() {
  eng::Transform& t = GetTransform();
  eng::Vec3 local = t.LocalPosition();
  local.y = kLocalHeight;
  t.SetLocalPosition(local);
}

void Worker::OnPositionChanged() {
  KeepHeight();
}

// The order matters: SetSpeed and SetEarning use the rows and Building, and do nothing while
// Building is empty.
void Worker::InitializeWorker() {
  SetDependencies();
  AssignDataContainer();
  AssignBuilding();
  SetSpeed(Building.Get());
  SetEarning(Building.Get());
  if (const auto* spawner = dynamic_cast<const ISpawnable*>(Building.Get())) {
    GetTransform().SetPosition(spawner->GetSpawnPosition());
    // The spawn position has just overwritten y, so the fixed height is put back.
    KeepHeight();
  }
}

void Worker::SetDependencies() {
  CookHouseQueueManager = eng::FindObjectOfType<::CookHouseQueueManager>(true);
  WindmillQueueManager = eng::FindObjectOfType<::WindmillQueueManager>(true);
  FoodPostQueueManager = eng::FindObjectOfType<::FoodPostQueueManager>(true);
  Windmill = eng::FindObjectOfType<::Windmill>(true);
  Cookhouse = FromFinder<::Cookhouse>(BuildingType::Cookhouse);
  Foodpost = FromFinder<FoodPost>(BuildingType::FoodPost);
  _farm = FromFinder<Farm>(BuildingType::Farm);
  _townhall = FromFinder<TownHall>(BuildingType::TownHall);
}

void Worker::AssignBuilding() {
  Building = FromFinder<UpgradeableBuilding>(BuildingType::TownHall);
}

void Worker::AssignRows() {
  const DataManager* data = DataManager::Instance();
  const std::string id = RowId();
  const auto row = [&](BuildingUpgradeType type, const char* page) {
    auto found = data ? data->GetUpgradeData(type, id) : nullptr;
    // Without a data manager every row counts as missing, which logs three errors. The empty
    // pointer then makes SetSpeed and SetEarning skip their assignment.
    if (!found)
      eng::Log::Error(fmt::format("{}: the {} page has no row \"{}\"; the worker keeps its value",
                                  Owner().Name(), page, id),
                      this);
    return found;
  };
  EarningUpgrade = row(BuildingUpgradeType::Earning, "EarningUp");
  SpeedUpgrade = row(BuildingUpgradeType::Speed, "SpeedUp");
  CapacityUpgrade = row(BuildingUpgradeType::Capacity, "Capacity");
}

void Worker::SetSpeed(UpgradeableBuilding* building) {
  const UpgradeableBuilding* townHall = Building.Get();
  // The upgrade events pass the upgraded building, and only the worker's own town hall concerns
  // it. InitializeWorker passes Building itself, so the first read gets through.
  if (!townHall || building != townHall) return;
  if (SpeedUpgrade) Speed = BuildingManager::GetVehicleValue(*townHall, *SpeedUpgrade, LayerID, "Speed");
  // The controller gets GetSpeed(), ten times the row's value: a Speed of 1.5 is passed as 15. It
  // is told even when the row is missing.
  if (WorkerAnimationController* animation = AnimationController.Get())
    animation->ChangeAnimationSpeed(static_cast<float>(GetSpeed()));
}

void Worker::SetEarning(UpgradeableBuilding* building) {
  const UpgradeableBuilding* townHall = Building.Get();
  if (!townHall || building != townHall) return;
  if (EarningUpgrade)
    Earning = BuildingManager::GetVehicleValue(*townHall, *EarningUpgrade, LayerID, "Earning");
}

TownHall* Worker::JoinedTownHall() const {
  return dynamic_cast<TownHall*>(Building.Get());
}

// The search result is kept in _townHall, which is why this const method casts its constness away.
// That field is not the inherited _townhall, which the road target uses; the two differ only in
// one capital letter.
TownHall* TownHallWorker::JoinedTownHall() const {
  auto& self = const_cast<TownHallWorker&>(*this);
  if (!self._townHall) self._townHall = eng::FindObjectOfType<TownHall>(true);
  return self._townHall.Get();
}

void Worker::JoinTownHallQueue() {
  TownHall* townHall = JoinedTownHall();
  if (!townHall) return;
  // A worker waiting at home stands off the road.
  EnableCollider(false);
  // This runs at the start and after each walk home, so a worker already listed must not be added
  // twice.
  for (const eng::Ref<eng::Component>& queued : townHall->SpawnQueue)
    if (queued.Get() == this) return;
  townHall->SpawnQueue.emplace_back(this);
}

void Worker::JoinQueue(WorkerQueueGenerator& queue) {
  queueJoin_.Join(*this, queue);
}

void Worker::OnUpdate() {
  Vehicle::OnUpdate();
  queueJoin_.Update(*this, eng::Time::DeltaTime());
  // CanMove is set on arrival in OnWaypointReached; while it is false the state gets no updates,
  // though the queue retry above still runs.
  if (CanMove && CurrentState) CurrentState->UpdateState(*this);
}

// CurrentState already points to the new state when EnterState runs, and the animation is chosen
// after it. Only the pointer is kept, so the state object must live on; the worker's own states
// are its members.
void Worker::ChangeState(WorkerState& state) {
  if (CurrentState) CurrentState->ExitState(*this);
  CurrentState = &state;
  state.EnterState(*this);
  if (WorkerAnimationController* animation = AnimationController.Get()) animation->ChangeAnimation(state);
}

// Any missing building or waypoint gives null, and SetDestination then leaves the worker where it
// is.
Waypoint* Worker::GetTargetWaypoint() const {
  switch (CurrentWorkerVehicleState) {
    case WorkerVehicleState::Seed: {
      const Farm* farm = _farm.Get();
      return farm ? farm->GetWorkerWaypoint() : nullptr;
    }
    case WorkerVehicleState::Windmill: {
      ::Windmill* windmill = Windmill.Get();
      return windmill ? windmill->GetWaypoint().GetComponent<Waypoint>() : nullptr;
    }
    case WorkerVehicleState::Cookhouse: {
      const ::Cookhouse* cookhouse = Cookhouse.Get();
      return cookhouse ? cookhouse->GetEnterWaypoint() : nullptr;
    }
    case WorkerVehicleState::Foodpost: {
      const FoodPost* post = Foodpost.Get();
      return post ? post->GetEnterWaypoint() : nullptr;
    }
    case WorkerVehicleState::ComeBackToTownHall: {
      const TownHall* townHall = _townhall.Get();
      return townHall ? WaypointOn(townHall->GetWorkerWaypoint()) : nullptr;
    }
  }
  return nullptr;
}

void Worker::SetDestination(Waypoint* start) {
  Waypoint* target = GetTargetWaypoint();
  if (!target) return;
  if (TrafficManager* traffic = TrafficManager::GetInstance())
    traffic->StartVehicleMovement(start, target, this);
}

void Worker::OnWaypointReached() {
  // Acts only once the index has passed the last point: on a path of 4 points, calls with
  // currentIndex 1 to 3 return here and 4 goes on.
  if (currentIndex != static_cast<int>(path.size())) return;
  switch (CurrentWorkerVehicleState) {
    case WorkerVehicleState::Seed:
    case WorkerVehicleState::Windmill:
      // No queue is joined here for the farm and the windmill; the current state's UpdateState
      // takes over through OnUpdate.
      CanMove = true;
      break;
    case WorkerVehicleState::Cookhouse:
      CanMove = true;
      if (::CookHouseQueueManager* queue = CookHouseQueueManager.Get()) JoinQueue(*queue);
      break;
    case WorkerVehicleState::Foodpost:
      CanMove = true;
      if (::FoodPostQueueManager* queue = FoodPostQueueManager.Get()) JoinQueue(*queue);
      break;
    case WorkerVehicleState::ComeBackToTownHall:
      JoinTownHallQueue();
      break;
  }
}

// One bar serves every timed job, so the current state tells which job has ended. States are
// compared by address, as each is a member of this worker. In a state not named here the bar's end
// changes nothing.
void Worker::OnLoadingFinish() {
  WorkerState* state = CurrentState;
  if (state == &SeedState) {
    SeedState.StartCropProduction(*this);
  } else if (state == &WindmillState) {
    // Set when grinding has ended and cleared when cooking ends, so it marks a load already
    // ground. It and the props are set before ChangeState, which enters the next state at once.
    WindmillState.IsGrinding = true;
    ShowProp(FakeCrop, false);
    ShowProp(FakeGrindindCrop, true);
    ChangeState(CookHouseState);
  } else if (state == &CookHouseState) {
    WindmillState.IsGrinding = false;
    ShowProp(FakeGrindindCrop, false);
    CookHouseState.Decide(*this);
  } else if (state == &FoodTradeState) {
    CookHouseState.GoTrade = false;
    ShowProp(FakeFood, false);
    const FoodPost* post = Foodpost.Get();
    // The way home starts at the food post's exit, and it must be stored before ChangeState enters
    // the state that holds it. Without a post the waypoint is null, but the state still changes.
    GoToTownHallState.waypoint = post ? post->GetExitWaypoint() : nullptr;
    if (post)
      if (::BrickShowHandler* bricks = post->BrickShowHandler.Get()) bricks->ActivateBricks(1);
    ChangeState(GoToTownHallState);
  }
}

// The watering can does not count as a load, and a prop that is not set counts as hidden.
bool Worker::CarriesLoad() const {
  const auto shown = [](const eng::Ref<eng::SceneObject>& prop) {
    const eng::SceneObject* o = prop.Get();
    return o && o->ActiveSelf();
  };
  return shown(FakeCrop) || shown(FakeFood) || shown(FakeGrindindCrop);
}

void Worker::ShowProp(eng::Ref<eng::SceneObject>& prop, bool shown) {
  if (eng::SceneObject* o = prop.Get()) o->SetActive(shown);
}

void Worker::OnVehicleStopped() {
  if (WorkerAnimationController* animation = AnimationController.Get())
    animation->CustomPlayAnimation(WorkerAnimationController::kIdleCarrying);
}

void Worker::OnVehicleResumed() {
  if (WorkerAnimationController* animation = AnimationController.Get())
    animation->CustomPlayAnimation(CarriesLoad() ? WorkerAnimationController::kCarryingWalking
                                                 : WorkerAnimationController::kWalking);
}

void Worker::OnWaiting() {
  if (WorkerAnimationController* animation = AnimationController.Get())
    animation->CustomPlayAnimation(WorkerAnimationController::kIdleCarrying);
}

void Worker::OnContinue() {
  // The traffic's go and the queue's move share this step: both raise the
  // continue event, whose animation is the carrying walk while a load is shown.
  Vehicle::OnContinue();
}

// The queue's go only starts the bar; the work's result follows in OnLoadingFinish, which listens
// for the bar's end.
void Worker::OnWeCameFirst() {
  if (::LoadingHandler* bar = LoadingHandler.Get()) bar->ActivateProduction();
}
