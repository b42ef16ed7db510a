/*
 * Carries a worker through its trip, with most steps preparing data for the next one before
 * ChangeState hands over. The crop slot travels from idle to seed to harvest through the exit
 * methods, and the end of the harvest tween leads to the windmill queue. The cookhouse step then
 * chooses between a food run and the way home. The states are members of the worker, so a value
 * set on one stays until something overwrites it. Leaving a queue is announced in the exit
 * methods, which lets the workers behind move up.
 */
#include "village/workers/WorkerState.h"

#include "engine/scene/Transform.h"

#include <algorithm>

#include "core/inventory/InventoryController.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tw.h"
#include "village/buildings/Cookhouse.h"
#include "village/food/CropCreator.h"
#include "village/food/CropHandler.h"
#include "village/food/FoodPost.h"
#include "village/food/Windmill.h"
#include "village/loading/LoadingHandler.h"
#include "village/orders/OrderSaveLoad.h"
#include "village/workers/CookHouseQueueManager.h"
#include "village/workers/FoodPostQueueManager.h"
#include "village/workers/WindmillQueueManager.h"
#include "village/workers/Worker.h"
#include "village/workers/WorkerAnimationController.h"

using Wrenfall::InventoryPlugin::InventoryController;

namespace {

void StartBar(Worker& worker) {
  if (LoadingHandler* bar = worker.LoadingHandler.Get()) bar->ActivateProduction();
}

void Play(Worker& worker, const char* state) {
  if (WorkerAnimationController* animation = worker.AnimationController.Get())
    animation->CustomPlayAnimation(state);
}

OrderHandler* FoodOrder() {
  const OrderSaveLoad* orders = OrderSaveLoad::RegisteredInstance();
  return orders ? orders->GetFoodOrderHandler() : nullptr;
}

OrderDeliver* FoodDelivery() {
  const OrderHandler* order = FoodOrder();
  return order ? order->DeliverState.Get() : nullptr;
}

Waypoint* WindmillWaypoint(const Worker& worker) {
  const Windmill* windmill = worker.Windmill.Get();
  const eng::Transform* at = windmill ? windmill->_waypoint.Get() : nullptr;
  return at ? at->GetComponent<Waypoint>() : nullptr;
}

Waypoint* CookhouseExit(const Worker& worker) {
  const Cookhouse* cookhouse = worker.Cookhouse.Get();
  return cookhouse ? cookhouse->GetExitWaypoint() : nullptr;
}

}  // namespace

void IdleState::UpdateState(Worker& worker) {
  const CropCreator* slot = FreeCrop.Get();
  // Without a slot the worker stays where it is and remains in this state.
  if (!slot) return;
  eng::Transform& t = worker.GetTransform();
  const eng::Vec3 here = t.Position();
  const eng::Vec3 crop = slot->GetTransform().Position();
  // Takes the worker's own height, so both the walk and the distance test below are level.
  _targetPosition = {crop.x, here.y, crop.z};
  // Standing exactly on the target leaves no direction to look in, so the last rotation is kept.
  if (_targetPosition != here) {
    eng::Quat look = eng::Quat::LookRotation((_targetPosition - here).Normalized());
    // Clearing x can leave the quaternion shorter than unit length, hence the normalising.
    look.x = 0;
    _targetRotation = look.Normalized();
  }
  const float dt = eng::Time::DeltaTime();
  t.SetPosition(eng::Vec3::MoveTowards(here, _targetPosition, static_cast<float>(worker.GetSpeed()) * dt));
  // The turn covers ten times the frame time as a fraction: 0.02 s closes 0.2 of the gap, and from
  // 0.1 s on it snaps to the target.
  t.SetRotation(eng::Quat::Lerp(t.Rotation(), _targetRotation, std::clamp(dt * 10, 0.0f, 1.0f)).Normalized());
  if (eng::Vec3::Distance(t.Position(), _targetPosition) < kPlantDistance)
    worker.ChangeState(worker.SeedState);
}

void IdleState::ExitState(Worker& worker) {
  // StartCropProduction later works on this slot, so it has to be handed over before the planting
  // bar ends.
  worker.SeedState.CropCreator = FreeCrop;
}

void SeedState::EnterState(Worker& worker) {
  StartBar(worker);
}

void SeedState::StartCropProduction(Worker& worker) {
  Play(worker, WorkerAnimationController::kWatering);
  Worker::ShowProp(worker.WateringCan, true);
  ::CropCreator* slot = CropCreator.Get();
  if (!slot) return;
  slot->StartCropProduction();
  // The crop is asked for only after production has started; its harvest event is what moves the
  // worker on to HarvestState.
  if (CropHandler* crop = slot->GetCrop()) {
    Worker* self = &worker;
    crop->OnHarvestTime.Add([this, self] { OnCropReadyToHarvest(*self); }, self);
  }
}

void SeedState::OnCropReadyToHarvest(Worker& worker) {
  Worker::ShowProp(worker.WateringCan, false);
  worker.ChangeState(worker.HarvestState);
}

void SeedState::ExitState(Worker& worker) {
  // HarvestState reads the slot as soon as it is entered, so this must run before that entry.
  worker.HarvestState.CropCreator = CropCreator;
}

void HarvestState::EnterState(Worker& worker) {
  ::CropCreator* slot = CropCreator.Get();
  CropHandler* crop = slot ? slot->GetCrop() : nullptr;
  // Read before Harvest() is called, so the start of the carry move does not depend on what
  // harvesting does to the crop. Without a crop, the move starts at the worker.
  const eng::Vec3 from = crop ? crop->GetTransform().Position() : worker.GetTransform().Position();
  if (crop) crop->Harvest();
  Worker* self = &worker;
  const auto next = [self] { self->ChangeState(self->WindmillState); };
  eng::SceneObject* load = worker.FakeCrop.Get();
  // With no load object to animate, a timer of the same 0.2 s keeps the step equally long and
  // still leads to the windmill.
  if (!load) {
    eng::tw::After(worker, kCarryMoveDuration, next, eng::TimeMode::Scaled);
    return;
  }
  eng::Transform& t = load->GetTransform();
  // Saved before the load jumps to the crop, because the tween brings it back to this local
  // position.
  const eng::Vec3 rest = t.LocalPosition();
  load->SetActive(true);
  t.SetPosition(from);
  eng::tw::MoveLocal(t, rest, kCarryMoveDuration).SetTarget(worker).OnComplete(next);
}

void WindmillState::EnterState(Worker& worker) {
  worker.CanMove = true;
  // The scene is searched only while the reference is empty.
  if (!worker.WindmillQueueManager)
    worker.WindmillQueueManager = eng::FindObjectOfType<::WindmillQueueManager>(true);
  if (::WindmillQueueManager* queue = worker.WindmillQueueManager.Get()) worker.JoinQueue(*queue);
}

void WindmillState::ExitState(Worker& worker) {
  if (::WindmillQueueManager* queue = worker.WindmillQueueManager.Get())
    queue->RemoveWorkerToQueue.Raise(&worker);
  worker.CanMove = false;
  worker.CurrentWorkerVehicleState = WorkerVehicleState::Cookhouse;
  // Without a windmill waypoint the previous destination stays in place.
  if (Waypoint* start = WindmillWaypoint(worker)) worker.SetDestination(start);
}

void CookHouseState::EnterState(Worker& worker) {
  // ChangeAnimation has no branch for this state, so the carrying walk is started by name.
  Play(worker, WorkerAnimationController::kCarryingWalking);
  worker.CurrentWorkerVehicleState = WorkerVehicleState::Cookhouse;
  worker.SetDestination(WindmillWaypoint(worker));
}

void CookHouseState::Decide(Worker& worker) {
  const OrderHandler* order = FoodOrder();
  const OrderDeliver* delivery = FoodDelivery();
  const InventoryController* inventory = InventoryController::Instance();
  // Food already on its way counts as well: with 5 wanted, 3 collected and 1 incoming, 4 < 5
  // allows one more run, while 2 incoming would close the order.
  const bool open = order && delivery && order->CurrentOrderState == OrderState::Order_Deliver &&
                    delivery->CollectedAmount + delivery->OrderIncoming < delivery->OrderAmount;
  if (open && inventory && inventory->GetQuantity(InventoryItemTypes::FOOD) >= 1) {
    GoTrade = true;
    StartFoodTradeRun(worker);
    return;
  }
  ReturnToTownHall(worker);
}

// Takes the food out of stock and books it as incoming at departure, so another worker deciding in
// the meantime sees both. FoodTradeState::ExitState later turns the booking into a delivery.
void CookHouseState::StartFoodTradeRun(Worker& worker) {
  if (InventoryController* inventory = InventoryController::Instance())
    inventory->UseItem(InventoryItemTypes::FOOD, 1);
  Worker::ShowProp(worker.FakeFood, true);
  if (OrderDeliver* delivery = FoodDelivery()) delivery->OrderIncoming += 1;
  worker.ChangeState(worker.FoodTradeState);
}

void CookHouseState::ReturnToTownHall(Worker& worker) {
  // Set before the change of state, because GoToTownHallState uses it as its destination on entry.
  worker.GoToTownHallState.waypoint = CookhouseExit(worker);
  worker.ChangeState(worker.GoToTownHallState);
}

void CookHouseState::ExitState(Worker& worker) {
  ::Cookhouse* cookhouse = worker.Cookhouse.Get();
  if (cookhouse) {
    // The product is delivered and the cookhouse bar started before the removal is raised below,
    // since that event makes the queue check whether this bar is active.
    cookhouse->DeliverProduct();
    if (LoadingHandler* bar = cookhouse->LoadingHandler()) bar->ActivateProduction();
  }
  if (::CookHouseQueueManager* queue = worker.CookHouseQueueManager.Get())
    queue->RemoveWorkerToQueue.Raise(&worker);
}

void FoodTradeState::EnterState(Worker& worker) {
  worker.CanMove = false;
  worker.CurrentWorkerVehicleState = WorkerVehicleState::Foodpost;
  worker.SetDestination(CookhouseExit(worker));
}

void FoodTradeState::ExitState(Worker& worker) {
  if (::FoodPostQueueManager* queue = worker.FoodPostQueueManager.Get())
    queue->RemoveWorkerToQueue.Raise(&worker);
  if (OrderDeliver* delivery = FoodDelivery()) {
    // Undoes the booking made by StartFoodTradeRun before adding the unit, so AddOrder does not
    // find it still counted as incoming.
    delivery->OrderIncoming -= 1;
    delivery->AddOrder(1);
  }
}

void GoToTownHallState::EnterState(Worker& worker) {
  worker.CanMove = false;
  // Replaces the carrying walk by name, as ChangeAnimation leaves this state's animation alone.
  Play(worker, WorkerAnimationController::kWalking);
  worker.CurrentWorkerVehicleState = WorkerVehicleState::ComeBackToTownHall;
  worker.SetDestination(waypoint.Get());
}
