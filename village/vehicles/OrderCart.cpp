/*
 * Moves cut stone from the stock to the stone order in a two-state loop driven by events. Start-up
 * finds the trade post, reads the cart's values and puts the cart in the post's queue. ChangeState
 * stores the state before it drives, because TargetWaypoint derives the destination from it.
 * Reaching the end of a path starts the loading bar, and the bar's end runs OnLoadingFinished,
 * which either goes on to Bring or ends the trip and queues again. OrderCarryAmount is shared
 * between order carts, while loaded_ belongs to one cart.
 */
#include "village/vehicles/OrderCart.h"

#include "core/data/BuildingUpgradeType.h"
#include "core/data/DataManager.h"
#include "core/inventory/InventoryController.h"
#include "core/neighbours/IBuildingFinder.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneFunctions.h"
#include "village/buildings/TradePost.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/orders/OrderSaveLoad.h"
#include "village/roads/TrafficManager.h"

namespace {

std::shared_ptr<ContainerUpgradeData> Row(BuildingUpgradeType type, const char* page,
                                          const eng::Object& cart) {
  const DataManager* data = DataManager::Instance();
  // A missing data manager and a missing row both end as null and log the same error, so callers
  // need to test only the pointer.
  auto row = data ? data->GetUpgradeData(type, OrderCart::kRowId) : nullptr;
  if (!row)
    eng::Log::Error(std::string("OrderCart: the ") + page + " page has no row \"" + OrderCart::kRowId +
                        "\"; the cart keeps its value",
                    &cart);
  return row;
}

// A gap anywhere in this chain gives null, and the callers then leave the order untouched.
OrderDeliver* StoneDelivery() {
  const OrderSaveLoad* orders = OrderSaveLoad::RegisteredInstance();
  const OrderHandler* stone = orders ? orders->GetStoneOrderHandler() : nullptr;
  return stone ? stone->DeliverState.Get() : nullptr;
}

}  // namespace

void OrderCart::OnCreate() {
  LoadingHandler = GetComponent<::LoadingHandler>();
}

void OrderCart::OnEnable() {
  if (::LoadingHandler* bar = LoadingHandler.Get())
    bar->OnUpdateFinished.Add<&OrderCart::OnLoadingFinished>(this);
}

void OrderCart::OnDisable() {
  // Undoes the registration from OnEnable, so that enabling the cart again does not leave the
  // handler registered twice.
  if (::LoadingHandler* bar = LoadingHandler.Get())
    bar->OnUpdateFinished.Remove<&OrderCart::OnLoadingFinished>(this);
}

void OrderCart::OnStart() {
  Vehicle::OnStart();
  InitializeVehicle();
  AssignDataContainers();
  // Queueing comes after the lookup and the rows: JoinQueue does nothing without TradePost, and a
  // released cart needs its values.
  JoinQueue();
  OnStoppedAction.Raise();
}

void OrderCart::InitializeVehicle() {
  TradePost = eng::FindObjectOfType<::TradePost>();
  IBuildingFinder* finder = IBuildingFinder::Current();
  StoneCutting =
      finder ? dynamic_cast<UpgradeableBuilding*>(finder->GetBuildingByType(BuildingType::StoneCutting))
             : nullptr;
}

void OrderCart::AssignDataContainers() {
  SpeedUpgrade = Row(BuildingUpgradeType::Speed, "SpeedUp", *this);
  EarningUpgrade = Row(BuildingUpgradeType::Earning, "EarningUp", *this);
  CapacityUpgrade = Row(BuildingUpgradeType::Capacity, "Capacity", *this);
  if (SpeedUpgrade) Speed = SpeedUpgrade->baseValue;
  if (EarningUpgrade) Earning = EarningUpgrade->baseValue;
  if (CapacityUpgrade) Capacity = CapacityUpgrade->baseValue;
  // The fraction is cut off, so a Capacity of 2.9 gives loads of 2. When the row is missing, the
  // Capacity the cart already has is used.
  OrderCarryAmount = static_cast<int>(Capacity);
  // The bar starts at the row's base value, which is also passed as its minimum. Without the row
  // it keeps the data it was built with.
  if (::LoadingHandler* bar = LoadingHandler.Get(); bar && SpeedUpgrade)
    bar->SetData(SpeedUpgrade->baseValue, SpeedUpgrade->baseValue, SpeedUpgrade->maxValue);
}

void OrderCart::JoinQueue() {
  if (::TradePost* post = TradePost.Get()) post->SpawnQueue.emplace_back(this);
}

void OrderCart::ChangeState(OrderCartStates state) {
  _currentState = state;
  OnStateEntered();
}

void OrderCart::OnStateEntered() {
  if (_currentState == OrderCartStates::Collect) {
    EnterCollectState();
  } else {
    EnterBringState();
  }
}

void OrderCart::EnterCollectState() {
  const ::TradePost* post = TradePost.Get();
  // A collecting trip starts at the road waypoint; the one in EnterBringState starts at the
  // collection point, where this one ends.
  SetDestination(post ? post->GetRoadWaypoint() : nullptr);
  OnContinueAction.Raise();
}

void OrderCart::EnterBringState() {
  const ::TradePost* post = TradePost.Get();
  SetDestination(post ? post->GetOrderCollectionWayPoint() : nullptr);
  OnContinueAction.Raise();
}

Waypoint* OrderCart::TargetWaypoint() const {
  const ::TradePost* post = TradePost.Get();
  if (!post) return nullptr;
  return _currentState == OrderCartStates::Collect ? post->GetOrderCollectionWayPoint()
                                                   : post->GetOrderDeliverWayPoint();
}

void OrderCart::SetDestination(Waypoint* start) {
  if (TrafficManager* traffic = TrafficManager::GetInstance())
    traffic->StartVehicleMovement(start, TargetWaypoint(), this);
}

void OrderCart::OnWaypointReached() {
  // Waypoints along the way are ignored: with a path of 5, index 3 returns here and index 5 starts
  // the bar.
  if (currentIndex != static_cast<int>(path.size())) return;
  if (::LoadingHandler* bar = LoadingHandler.Get()) bar->ActivateProduction();
  OnStoppedAction.Raise();
}

void OrderCart::OnLoadingFinished() {
  const int amount = *OrderCarryAmount;
  if (_currentState == OrderCartStates::Collect) {
    auto* inventory = Wrenfall::InventoryPlugin::InventoryController::Instance();
    if (!inventory || !inventory->UseItem(InventoryItemTypes::STONE_CUT, amount)) {
      // The stock ran short meanwhile (another cart took it first): the cart
      // drops its reservation, brings nothing and queues again at the post,
      // whose next release looks at the stock again.
      if (OrderDeliver* deliver = StoneDelivery()) deliver->OrderIncoming -= amount;
      loaded_ = 0;
      SetBagsActiveSelf(false);
      JoinQueue();
      return;
    }
    // Kept through the drive, so the delivery hands over what was really taken from the stock.
    loaded_ = amount;
    ChangeState(OrderCartStates::Bring);
    SetBagsActiveSelf(true);
    return;
  }
  SetBagsActiveSelf(false);
  if (OrderDeliver* deliver = StoneDelivery()) {
    // The reservation ends with the trip and the stone itself is booked instead: with a load of 2,
    // OrderIncoming falls by 2 and AddOrder gets 2.
    deliver->OrderIncoming -= amount;
    if (loaded_ > 0) deliver->AddOrder(loaded_);
  }
  if (loaded_ > 0)
    if (::TradePost* post = TradePost.Get())
      if (::BrickShowHandler* bricks = post->BrickShowHandler.Get()) bricks->ActivateBricks(loaded_);
  loaded_ = 0;
  // The state is still Bring while the cart waits, so a new collecting trip has to begin with
  // ChangeState(OrderCartStates::Collect).
  JoinQueue();
}
