#include "village/scene/BuildWoodMetalChain.h"

#include <fmt/format.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectTemplate.h"
#include "village/buildings/Royalhouse.h"
#include "village/loading/BuildLoadingBar.h"
#include "village/metal/Blacksmith.h"
#include "village/metal/Mine.h"
#include "village/metal/Miner.h"
#include "village/scene/BuildFoodChain.h"
#include "village/scene/BuildingKinds.h"
#include "village/vehicles/CustomAnimationController.h"
#include "village/vehicles/Vehicle.h"
#include "village/wood/Forest.h"
#include "village/wood/Sawmill.h"
#include "village/wood/SawmillAnimation.h"
#include "village/wood/Wood.h"
#include "village/wood/WoodCutterBase.h"
#include "village/workers/SawmillQueueManager.h"

namespace {

// Shared by all the props of a mover, which therefore overlap; they start hidden so that the mover
// can show the one it carries.
constexpr eng::Vec3 kPropAt{0, 2, 0.5f};
constexpr eng::Vec3 kBarAt{0, 5, 0};
// The miner's bar until its first road point gives it the blacksmith's figures.
constexpr double kMinerBar = 1;

template <class T>
T* OfType(const std::vector<UpgradeableBuilding*>& buildings) {
  for (UpgradeableBuilding* b : buildings)
    if (auto* found = dynamic_cast<T*>(b)) return found;
  return nullptr;
}

// Returns null after logging, so one wrong name in the content leaves that field empty but does
// not stop the build.
Waypoint* Point(const RoadGraph& roads, const std::string& name) {
  Waypoint* point = roads.Find(name);
  if (!point)
    eng::Log::Error(fmt::format(
        "WoodMetalChain.json: the chains name the waypoint \"{}\", which the road graph does not hold",
        name));
  return point;
}

// A walking mover's body: the traffic tag, its collider and kinematic body, its bar.
eng::SceneObject& MoverBody(eng::Scene& scene, eng::Transform* parent, const ChainMoverLayout& layout,
                            double bar) {
  eng::SceneObject& o = scene.CreateObject(layout.name, parent);
  o.SetTag(Vehicle::kTrafficTag);
  auto& box = o.AddComponent<eng::BoxCollider>();
  box.size = layout.collider;
  // Centred on the mover's origin, so half of the box lies below it: a height of 2 reaches from -1
  // to 1.
  box.center = {};
  // A kinematic body is moved by code and not by forces or gravity, yet still takes part in
  // collision detection.
  o.AddComponent<eng::Rigidbody>().SetKinematic(true);
  BuildLoadingBar(scene, o, kBarAt, bar, bar, bar);
  return o;
}

eng::SceneObject* Prop(eng::Scene& scene, eng::SceneObject& mover, const char* name) {
  eng::SceneObject& p = scene.CreateObject(name, &mover.GetTransform());
  p.GetTransform().SetLocalPosition(kPropAt);
  p.SetActive(false);
  return &p;
}

// Adds one animator state per name. A state gets a clip only when it equals choppingState; the
// others, and all of them when no chopping state is given, are added with an empty clip reference.
void Animations(eng::SceneObject& o, const std::string& name, std::initializer_list<const char*> states,
                const char* choppingState = nullptr, float chopEvery = 0) {
  auto controller = std::make_shared<eng::AnimatorController>(name);
  for (const char* state : states) {
    eng::AssetRef<eng::AnimationClip> clip;
    if (choppingState && std::string(state) == choppingState) {
      // Every blow raises the event that shakes the tree.
      auto blows = std::make_shared<eng::AnimationClip>(state);
      blows->loop = true;
      // The loop is one blow long and its event sits in the middle: with chopEvery at 2 the event
      // fires at 1, 3, 5 and so on, once per round.
      blows->SetLength(chopEvery);
      eng::AnimationEvent blow;
      blow.time = chopEvery / 2;
      blow.functionName = "OnAnimationEvent";
      blows->AddEvent(blow);
      clip = blows;
    }
    controller->AddState(state, clip);
  }
  // The animator goes on first with its controller set, so it is already there when
  // CustomAnimationController is added.
  o.AddComponent<eng::Animator>().controller = controller;
  o.AddComponent<CustomAnimationController>();
}

void BuildForest(eng::Scene& scene, eng::Transform& village, const RoadGraph& roads,
                 const WoodMetalChainTemplate& layout) {
  eng::SceneObject& o = scene.CreateObject("Forest", &village);
  auto& forest = o.AddComponent<Forest>();
  forest._entranceWayPoint = Point(roads, layout.forestEntrance);
  forest._exitWayPoint = Point(roads, layout.forestExit);
  for (std::size_t i = 0; i < layout.trees.size(); ++i) {
    const TreeLayout& t = layout.trees[i];
    eng::SceneObject& tree = scene.CreateObject(fmt::format("Tree{}", i), &o.GetTransform());
    // A world position, although the tree is a child of the forest; the layout's coordinates do
    // not shift with the parent.
    tree.GetTransform().SetPosition(t.at);
    eng::SceneObject& crown = scene.CreateObject("Crown", &tree.GetTransform());
    eng::SceneObject& stump = scene.CreateObject("Stump", &tree.GetTransform());
    // Exactly one of crown and stump is visible. The same flag sets _canHarvest below, so a tree
    // that shows its stump cannot start out as harvestable.
    crown.SetActive(t.grown);
    stump.SetActive(!t.grown);
    auto& wood = tree.AddComponent<Wood>();
    wood._canHarvest = t.grown;
    wood._cantSlice = t.decorative;
    wood._woodObject = &crown;
    wood._root = &stump;
  }
}

void BuildSawmill(eng::Scene& scene, eng::Transform& village, Sawmill& sawmill, const RoadGraph& roads,
                  const WoodMetalChainTemplate& layout) {
  sawmill._entranceWayPoint = Point(roads, layout.sawmillEntrance);
  sawmill._exitWayPoint = Point(roads, layout.sawmillExit);
  eng::SceneObject& gear = scene.CreateObject("SawGear", &sawmill.GetTransform());
  // Relative to the sawmill, unlike the world positions of trees and mines, so the gear follows
  // the building. The sparks are a child of the gear and move with it.
  gear.GetTransform().SetLocalPosition(layout.gearAt);
  eng::SceneObject& sparks = scene.CreateObject("SawSparks", &gear.GetTransform());
  auto& animation = sawmill.Owner().AddComponent<SawmillAnimation>();
  animation._gear = &gear.GetTransform();
  animation._gearParticle = &sparks.AddComponent<eng::ParticleSystem>();
  BuildQueue<SawmillQueueManager>(scene, village, "SawmillQueue", layout.sawmillQueue);
}

// Swaps the hire stand-ins of that building kind named `name` for the mover template.
void HireTemplates(BuildingFinder& finder, BuildingType type, const std::string& name,
                   eng::AssetRef<eng::ObjectTemplate> mover) {
  for (BuildingFinder::BuildingDataHelper& record : finder.BuildingWorkerList) {
    if (record.Type != type) continue;
    for (eng::AssetRef<eng::ObjectTemplate>& hire : record.HireWorker)
      if (hire && hire->Name() == name) hire = mover;
  }
}

}  // namespace

// The body, props and animator are made before the WoodCutterBase component, which then receives
// pointers to the three props. The slicing state is named twice: once as a state, once as the one
// whose clip carries the blow events.
eng::SceneObject& BuildWoodCutter(eng::Scene& scene, eng::Transform* parent,
                                  const WoodMetalChainTemplate& layout) {
  eng::SceneObject& o = MoverBody(scene, parent, layout.woodCutter, WoodCutterBase::kBarValue);
  eng::SceneObject* axe = Prop(scene, o, "Axe");
  eng::SceneObject* log = Prop(scene, o, "SlicedWood");
  eng::SceneObject* planks = Prop(scene, o, "ProcessedWood");
  Animations(o, layout.woodCutter.name,
             {WoodCutterBase::kWalking, WoodCutterBase::kCarryingWalking, WoodCutterBase::kIdleCarrying,
              WoodCutterBase::kSlicing},
             WoodCutterBase::kSlicing, layout.chopEvery);
  auto& cutter = o.AddComponent<WoodCutterBase>();
  cutter.stopDistance = layout.woodCutter.stopDistance;
  cutter._axe = axe;
  cutter._slicedWood = log;
  cutter._processedWood = planks;
  return o;
}

// Follows the same steps as the wood cutter, but names no chopping state, so digging raises no
// animation event.
eng::SceneObject& BuildMiner(eng::Scene& scene, eng::Transform* parent,
                             const WoodMetalChainTemplate& layout) {
  eng::SceneObject& o = MoverBody(scene, parent, layout.miner, kMinerBar);
  eng::SceneObject* ore = Prop(scene, o, "MineVisual");
  eng::SceneObject* metal = Prop(scene, o, "ProcessedMineVisual");
  Animations(o, layout.miner.name,
             {Miner::kWalking, Miner::kCarryingWalking, Miner::kDigging, Miner::kIdleCarrying});
  auto& miner = o.AddComponent<Miner>();
  miner.stopDistance = layout.miner.stopDistance;
  miner._mineVisual = ore;
  miner._processedMineVisual = metal;
  return o;
}

void BuildWoodMetalChain(eng::Scene& scene, eng::Transform& village,
                         const std::vector<UpgradeableBuilding*>& buildings, BuildingFinder& finder,
                         const RoadGraph& roads, const WoodMetalChainTemplate& layout) {
  BuildForest(scene, village, roads, layout);
  // Without a sawmill in the village its gear, sparks and queue are not built, while the forest
  // above still is.
  if (auto* sawmill = FirstOfKind<Sawmill>(buildings)) BuildSawmill(scene, village, *sawmill, roads, layout);
  auto* smith = FirstOfKind<Blacksmith>(buildings);
  if (smith) {
    smith->_minerExitWayPoint = Point(roads, layout.minerExit);
    smith->_minerProcessingWayPoint = Point(roads, layout.minerProcessing);
  }
  // Mines are numbered from 1, so index 0 becomes "Mine_1", whereas trees count from 0. They are
  // built even when there is no blacksmith; they are then just not listed anywhere.
  for (std::size_t i = 0; i < layout.mines.size(); ++i) {
    eng::SceneObject& o = scene.CreateObject(fmt::format("Mine_{}", i + 1), &village);
    o.GetTransform().SetPosition(layout.mines[i].at);
    auto& mine = o.AddComponent<Mine>();
    mine._wayPoint = Point(roads, layout.mines[i].waypoint);
    if (smith) smith->_mines.emplace_back(&mine);
  }
  if (auto* house = FirstOfKind<Royalhouse>(buildings)) {
    house->_woodCutterWayPoint = Point(roads, layout.royalWoodCutter);
    house->_minerWayPoint = Point(roads, layout.royalMiner);
  }
  // The layout is captured by value in both templates. They run when a mover is hired, after the
  // caller's layout, a temporary in BuildVillageObjects, has been destroyed; a captured reference
  // would dangle.
  HireTemplates(
      finder, BuildingType::TownHall, layout.woodCutter.name,
      std::make_shared<eng::ObjectTemplate>(
          layout.woodCutter.name, [layout](eng::Scene& s, eng::Transform* parent) -> eng::SceneObject& {
            return BuildWoodCutter(s, parent, layout);
          }));
  HireTemplates(finder, BuildingType::Blacksmith, layout.miner.name,
                std::make_shared<eng::ObjectTemplate>(
                    layout.miner.name, [layout](eng::Scene& s, eng::Transform* parent) -> eng::SceneObject& {
                      return BuildMiner(s, parent, layout);
                    }));
}
