/*
 * Each frame passes a chain of conditions before the timer may advance; once the interval is full,
 * a wagon is made from the template at the depot's spawn position. The shared reference to the
 * current wagon and the VIP turn flag together keep the next wagon back until the road is free and
 * the turn has returned.
 */
#include "village/vehicles/GoldenCarriageHandler.h"

#include "core/neighbours/IVipCustomerManager.h"
#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "engine/log/Log.h"
#include "engine/math/Quat.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/time/Time.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/ISpawnable.h"
#include "village/buildings/UpgradeableBuilding.h"

void GoldenCarriageHandler::OnUpdate() {
  // A failed condition pauses the timer without clearing it: after 200 s of waiting, the count
  // goes on from 200.
  const GameData* game = BaseBuilding::Game();
  if (!game || !game->Tutorial || !game->Tutorial->IsTycoonActive || !game->Tutorial->TycoonStepsCompleted)
    return;
  if (CurrentGoldenCarriage->Get()) return;
  if (const IVipCustomerManager* vip = IVipCustomerManager::Current(); vip && vip->VipCustomerTurn()) return;
  _timer += eng::Time::DeltaTime();
  if (_timer < static_cast<float>(_spawnInterval)) return;
  InstantiateGoldenCarriage();
  // Reset to zero rather than reduced by the interval, so time beyond it is dropped.
  _timer = 0;
}

void GoldenCarriageHandler::InstantiateGoldenCarriage() {
  BuildingFinder* finder = BuildingFinder::RegisteredInstance();
  // The finder's record can exist without a building, for which the depot is then null.
  UpgradeableBuilding* depot = finder ? finder->GetRecord(BuildingType::Carriage).Building.Get() : nullptr;
  if (!depot) {
    eng::Log::Error("GoldenCarriageHandler: Carriage building not found in BuildingFinder.", this);
    return;
  }
  // The spawn position belongs to a separate interface, so the building has to be cast to it at
  // run time.
  const auto* spawner = dynamic_cast<const ISpawnable*>(depot);
  if (!spawner) {
    eng::Log::Error("GoldenCarriageHandler: Carriage building does not implement ISpawnable.", this);
    return;
  }
  if (!_goldenCarriageObject) return;
  // The copy becomes a sibling of the depot, not its child, so it does not move or scale with the
  // depot.
  eng::SceneObject& copy = eng::Instantiate(*_goldenCarriageObject, spawner->GetSpawnPosition(),
                                            eng::Quat::Identity(), depot->GetTransform().Parent());
  GoldenWagon* wagon = copy.GetComponent<GoldenWagon>();
  *CurrentGoldenCarriage = wagon;
  // The turn is handed over before listeners hear of the wagon, so they already see the VIP
  // customer's turn.
  if (IVipCustomerManager* vip = IVipCustomerManager::Current()) vip->SetVipCustomerTurn(true);
  if (wagon) OnGoldenCarriageCreated->Raise(*wagon);
}
