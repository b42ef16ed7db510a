/*
 * Fills the food buildings found in the village's list with road points, child objects and queues,
 * and creates the windmill itself. The farm workers come later: the town hall's hire entries are
 * replaced by templates whose build function calls the worker builder. A building kind that the
 * list lacks is skipped together with its parts and queue. Road points are looked up by name, so
 * the road graph must be complete before this code runs.
 */
#include "village/scene/BuildFoodChain.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectTemplate.h"
#include "village/buildings/Cookhouse.h"
#include "village/food/ChickenRandomMovement.h"
#include "village/food/CropCreator.h"
#include "village/food/CropHandler.h"
#include "village/food/Farm.h"
#include "village/food/FoodPost.h"
#include "village/food/TownHall.h"
#include "village/food/Windmill.h"
#include "village/loading/BuildLoadingBar.h"
#include "village/scene/BuildingKinds.h"
#include "village/vehicles/Vehicle.h"
#include "village/workers/CookHouseQueueManager.h"
#include "village/workers/FoodPostQueueManager.h"
#include "village/workers/WindmillQueueManager.h"
#include "village/workers/Worker.h"
#include "village/workers/WorkerAnimationController.h"

namespace {

// The farm worker's props, hidden until a step shows them, over its shoulders.
constexpr eng::Vec3 kPropAt{0, 2, 0.5f};
constexpr eng::Vec3 kBarAt{0, 5, 0};

Waypoint* Point(const RoadGraph& roads, const std::string& name) {
  return roads.FindNamedIn(name, "FoodChain.json");
}

// Passes a missing point on as null, so that the town hall and the windmill get an empty waypoint
// instead of a call through a null pointer.
eng::Transform* PointTransform(const RoadGraph& roads, const std::string& name) {
  Waypoint* point = Point(roads, name);
  return point ? &point->GetTransform() : nullptr;
}

// An empty child that takes the building's name: an owner called "Farm" gets "FarmDestroyedPart".
eng::SceneObject& Ruin(eng::Scene& scene, UpgradeableBuilding& building) {
  return scene.CreateObject(building.Owner().Name() + "DestroyedPart", &building.GetTransform());
}

// The match is exact and case-sensitive. Any other word, an empty or misspelled one included,
// quietly gives a Farmer.
Worker& AddWorkerKind(eng::SceneObject& o, const std::string& kind) {
  if (kind == "Rancher") return o.AddComponent<Rancher>();
  if (kind == "Agriculturist") return o.AddComponent<Agriculturist>();
  return o.AddComponent<Farmer>();
}

// Makes one creator and one crop per crop slot, then one yard and chicken per chicken entry; an
// empty list simply gives none.
void BuildFarm(eng::Scene& scene, Farm& farm, const RoadGraph& roads, const FoodChainTemplate& layout) {
  farm._workerPoint = Point(roads, layout.farmWorkerPoint);
  farm._destroyedPart = &Ruin(scene, farm);
  for (std::size_t i = 0; i < layout.cropSlots.size(); ++i) {
    eng::SceneObject& slot = scene.CreateObject(fmt::format("CropSlot{}", i), &farm.GetTransform());
    slot.GetTransform().SetPosition(layout.cropSlots[i]);
    auto& creator = slot.AddComponent<CropCreator>();
    eng::SceneObject& cropObject = scene.CreateObject("Crop", &slot.GetTransform());
    auto& crop = cropObject.AddComponent<CropHandler>();
    // Crop and creator point at each other, and the crop also at the farm; a slot needs all three
    // links and its place in the farm's list, which keeps the order of the layout.
    crop._creator = &creator;
    crop._farm = &farm;
    creator._crop = &crop;
    farm._cropCreators.emplace_back(&creator);
  }
  // The chickens share this one controller, while each has its own animator to play it.
  const auto controller = std::make_shared<eng::AnimatorController>("Chicken");
  controller->AddState("Idle");
  controller->AddParameter(ChickenRandomMovement::IsWalkingParameter, eng::AnimatorParameterType::Bool);
  for (std::size_t i = 0; i < layout.chickens.size(); ++i) {
    const ChickenLayout& c = layout.chickens[i];
    eng::SceneObject& yard = scene.CreateObject(fmt::format("ChickenYard{}", i), &farm.GetTransform());
    yard.GetTransform().SetPosition(c.at);
    eng::SceneObject& chicken = scene.CreateObject("Chicken", &yard.GetTransform());
    chicken.AddComponent<eng::Animator>().controller = controller;
    auto& wander = chicken.AddComponent<ChickenRandomMovement>();
    wander.rangeX = c.rangeX;
    wander.rangeZ = c.rangeZ;
    // Each chicken gets its own fixed seed, 1 for the first and 2 for the second, so they do not
    // draw the same numbers and a run can be repeated.
    wander._random.InitState(i + 1);
    wander._animator = chicken.GetComponent<eng::Animator>();
  }
}

}  // namespace

// Builds the body first (collider, rigidbody, bar, props, animated child) and adds the worker
// component near the end, when the props it must point at exist.
eng::SceneObject& BuildFarmWorker(eng::Scene& scene, eng::Transform* parent, const FoodChainTemplate& chain,
                                  const FarmWorkerLayout& layout) {
  eng::SceneObject& o = scene.CreateObject(layout.name, parent);
  o.SetTag(Vehicle::kTrafficTag);
  auto& box = o.AddComponent<eng::BoxCollider>();
  box.size = chain.workerCollider;
  // Centred on the worker, so that its own traffic ray starts inside it.
  box.center = {};
  // Kinematic, so that physics forces do not push or drop the worker; its movement comes from
  // code.
  o.AddComponent<eng::Rigidbody>().SetKinematic(true);

  BuildLoadingBar(scene, o, kBarAt, chain.barSpeed, chain.barMinimum, chain.barMaximum);

  const auto prop = [&](const char* name) {
    eng::SceneObject& p = scene.CreateObject(name, &o.GetTransform());
    p.GetTransform().SetLocalPosition(kPropAt);
    p.SetActive(false);
    return &p;
  };
  eng::SceneObject* can = prop("WateringCan");
  eng::SceneObject* crop = prop("FakeCrop");
  eng::SceneObject* flour = prop("FakeGrindindCrop");
  eng::SceneObject* food = prop("FakeFood");

  eng::SceneObject& visual = scene.CreateObject("Visual", &o.GetTransform());
  // A fresh controller per worker with the five state names that WorkerAnimationController
  // defines; a further state would have to be added to this list.
  auto controller = std::make_shared<eng::AnimatorController>(layout.name);
  for (const char* state : {WorkerAnimationController::kWalking, WorkerAnimationController::kPlant,
                            WorkerAnimationController::kWatering, WorkerAnimationController::kCarryingWalking,
                            WorkerAnimationController::kIdleCarrying})
    controller->AddState(state);
  visual.AddComponent<eng::Animator>().controller = controller;
  visual.AddComponent<WorkerAnimationController>();

  Worker& worker = AddWorkerKind(o, layout.kind);
  // The three kinds share these Worker fields, so the code below needs no case per kind.
  worker.LayerID = layout.layer;
  worker.stopDistance = chain.workerStopDistance;
  worker.WateringCan = can;
  worker.FakeCrop = crop;
  worker.FakeGrindindCrop = flour;
  worker.FakeFood = food;
  return o;
}

FoodChainObjects BuildFoodChain(eng::Scene& scene, eng::Transform& village,
                                const std::vector<UpgradeableBuilding*>& buildings, BuildingFinder& finder,
                                const RoadGraph& roads, const FoodChainTemplate& layout) {
  FoodChainObjects out;
  if (auto* townHall = FirstOfKind<TownHall>(buildings)) {
    townHall->_workerWaypoint = PointTransform(roads, layout.townHallWorkerWaypoint);
    townHall->_woodCutterExitWaypoint = PointTransform(roads, layout.woodCutterExit);
    townHall->_woodCutterEntranceWaypoint = PointTransform(roads, layout.woodCutterEntrance);
    townHall->_destroyedPart = &Ruin(scene, *townHall);
  }
  if (auto* farm = FirstOfKind<Farm>(buildings)) BuildFarm(scene, *farm, roads, layout);

  // Made without looking at the building list, so the returned windmill pointer is set even in a
  // village without a farm or cookhouse.
  eng::SceneObject& mill = scene.CreateObject("Windmill", &village);
  mill.GetTransform().SetPosition(layout.windmillAt);
  eng::SceneObject& sails = scene.CreateObject("Sails", &mill.GetTransform());
  const auto sailController = std::make_shared<eng::AnimatorController>("Windmill");
  sailController->AddState("Idle");
  sailController->AddParameter(Windmill::kWorkingParameter, eng::AnimatorParameterType::Bool);
  auto& sailAnimator = sails.AddComponent<eng::Animator>();
  sailAnimator.controller = sailController;
  auto& windmill = mill.AddComponent<Windmill>();
  windmill._windmillAnimator = &sailAnimator;
  windmill._waypoint = PointTransform(roads, layout.windmillWaypoint);
  windmill._queueManager =
      &BuildQueue<WindmillQueueManager>(scene, village, "WindmillQueue", layout.windmillQueue);
  out.windmill = &windmill;

  if (auto* cookhouse = FirstOfKind<Cookhouse>(buildings)) {
    cookhouse->_enterWayPoint = Point(roads, layout.cookhouseEnter);
    cookhouse->_exitWayPoint = Point(roads, layout.cookhouseExit);
    cookhouse->_destroyedPart = &Ruin(scene, *cookhouse);
    cookhouse->_queueManager =
        &BuildQueue<CookHouseQueueManager>(scene, village, "CookhouseQueue", layout.cookhouseQueue);
  }
  if (auto* post = FirstOfKind<FoodPost>(buildings)) {
    post->_enterWayPoint = Point(roads, layout.foodPostEnter);
    post->_exitWayPoint = Point(roads, layout.foodPostExit);
    post->_destroyedPart = &Ruin(scene, *post);
    eng::SceneObject& sign = scene.CreateObject("FoodPostSign", &post->GetTransform());
    sign.SetActive(false);
    post->_foodPostUI = &sign;
    post->BrickShowHandler =
        &scene.CreateObject("FoodPostBricks", &post->GetTransform()).AddComponent<BrickShowHandler>();
    BuildQueue<FoodPostQueueManager>(scene, village, "FoodPostQueue", layout.foodPostQueue);
  }

  // The town hall hires the farm workers of the file by their names.
  for (BuildingFinder::BuildingDataHelper& record : finder.BuildingWorkerList) {
    if (record.Type != BuildingType::TownHall) continue;
    // Taken by reference, since the entry in the finder's own list is overwritten. A hire name
    // that no worker of the layout has keeps its template.
    for (eng::AssetRef<eng::ObjectTemplate>& hire : record.HireWorker) {
      for (const FarmWorkerLayout& worker : layout.workers) {
        // The replacement keeps the name, so a second worker of the same name would match again
        // and win. A null entry is passed over.
        if (!hire || hire->Name() != worker.name) continue;
        // Layout and worker are copied into the template, because it runs at a later hire, when
        // the caller's layout may be gone.
        hire = std::make_shared<eng::ObjectTemplate>(
            worker.name, [layout, worker](eng::Scene& s, eng::Transform* parent) -> eng::SceneObject& {
              return BuildFarmWorker(s, parent, layout, worker);
            });
      }
    }
  }
  return out;
}
