/*
 * Builds the scene objects for the village's ambient life from a template and wires their
 * components together. The public functions load or take the template, then call one helper per
 * feature; each creates its objects, fills the component's fields and returns the component. The
 * fires, the fireman and the pauses are finally linked to the timer. The road waypoints must
 * already be in the scene, since fire spots look them up by name, and the carriage depot's
 * waypoint places the fireman.
 */
#include "village/scene/BuildAmbientLife.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "presentation/scene/UiBuilder.h"
#include "village/ambient/RandomSpeedAnimation.h"
#include "village/roads/Waypoint.h"
#include "village/roads/WaypointManager.h"

namespace {

constexpr float kWingBeat = 0.6f;
constexpr eng::Vec2 kRingSize{6, 6};
// Height of the fire ring above its fire spot, in the spot's local units.
constexpr float kRingHeight = 8;
constexpr eng::Vec2 kEncounterButtonAt{-430, 320};
constexpr eng::Vec2 kEncounterButtonSize{150, 150};

// Searches the objects under both parents instead of the manager's collected lists, so it does not
// depend on those having been filled, and it also finds waypoints on inactive objects. The roads'
// parent is searched first, so it wins if a name occurs in both. Null means no manager or no such
// name.
Waypoint* FindWaypoint(const eng::Scene& scene, const std::string& name) {
  const eng::SceneObject* manager = scene.Find("WaypointManager");
  const auto* roads = manager ? manager->GetComponent<WaypointManager>() : nullptr;
  if (!roads) return nullptr;
  for (const eng::SceneObject* parent : {roads->MapParent.Get(), roads->StoneCuttingParent.Get()})
    if (parent)
      for (Waypoint* waypoint : parent->GetComponentsInChildren<Waypoint>(true))
        if (waypoint->Name() == name) return waypoint;
  return nullptr;
}

eng::AssetRef<eng::Material> NewMaterial(const std::string& name) {
  return std::make_shared<eng::Material>(name);
}

// Makes the flock with its looping wing beat, then one branch of point objects for each bird path.
// The paths keep the template's order in the controller's list.
BirdsController& Birds(eng::Scene& scene, eng::Vec3 origin, const AmbientLifeTemplate& life) {
  eng::SceneObject& root = scene.CreateObject("Birds");
  eng::SceneObject& flock = scene.CreateObject("Flock", &root.GetTransform());
  // The renderer and the controller share this one material, so a change made through the
  // controller's reference shows on the flock.
  auto material = NewMaterial("BirdsMaterial");
  flock.AddComponent<eng::MeshRenderer>().materials.push_back(material);
  // The wing beat: each beat starts at a speed of its own.
  auto beat = std::make_shared<eng::AnimationClip>("WingBeat");
  beat->loop = true;
  beat->SetLength(kWingBeat);
  eng::AnimationEvent speed;
  // The function is named by text, so the compiler will not notice if the method is renamed.
  speed.functionName = "SetRandomAnimationSpeed";
  beat->AddEvent(speed);
  auto controller = std::make_shared<eng::AnimatorController>("Flock");
  controller->AddState("Fly", beat);
  flock.AddComponent<eng::Animator>().controller = controller;
  flock.AddComponent<RandomSpeedAnimation>();
  // The flock starts hidden while its parent, which carries the controller, stays active.
  flock.SetActive(false);

  auto& birds = root.AddComponent<BirdsController>();
  birds._birdsParent = &flock.GetTransform();
  birds._birdsMaterial = material;
  eng::SceneObject& paths = scene.CreateObject("BirdPaths", &root.GetTransform());
  for (const AmbientLifeTemplate::BirdPath& path : life.birdPaths) {
    eng::SceneObject& way = scene.CreateObject(path.name, &paths.GetTransform());
    BirdsWayPointData data;
    for (std::size_t i = 0; i < path.points.size(); ++i) {
      eng::SceneObject& point = scene.CreateObject(fmt::format("Point_{}", i + 1), &way.GetTransform());
      // The parents are not moved to the village's origin, so it is added here and the world
      // position is set. An origin of (100, 0, 0) and a point of (5, 20, 0) give (105, 20, 0).
      point.GetTransform().SetPosition(origin + path.points[i]);
      data.Points.emplace_back(&point.GetTransform());
    }
    birds._ways.push_back(std::move(data));
  }
  return birds;
}

// Here the root itself sits at the origin, so groups and pieces take local positions. With the
// origin at x 100, a group at 10 and a piece at 1, the piece ends up at x 111. Adding the origin
// again would shift the clouds twice.
CloudManager& Clouds(eng::Scene& scene, eng::Vec3 origin, const AmbientLifeTemplate& life) {
  eng::SceneObject& root = scene.CreateObject("CloudManager");
  root.GetTransform().SetPosition(origin);
  auto material = NewMaterial("Cloud");
  for (const AmbientLifeTemplate::CloudGroup& group : life.clouds) {
    eng::SceneObject& o = scene.CreateObject(group.name, &root.GetTransform());
    o.GetTransform().SetLocalPosition(group.at);
    auto& disperser = o.AddComponent<CloudDisperser>();
    disperser.SetDelay(group.delay);
    for (std::size_t i = 0; i < group.pieces.size(); ++i) {
      eng::SceneObject& piece = scene.CreateObject(fmt::format("Cloud_{}", i + 1), &o.GetTransform());
      piece.GetTransform().SetLocalPosition(group.pieces[i]);
      piece.AddComponent<eng::MeshRenderer>().materials.push_back(material);
      disperser.clouds.emplace_back(&piece.GetTransform());
    }
  }
  auto& manager = root.AddComponent<CloudManager>();
  // Called last, when all groups with their pieces and delays already hang under the root.
  manager.FindAndConfigureChildClouds();
  return manager;
}

// The system does not play on awake, so the flames and the water jet have to be started
// explicitly.
eng::ParticleSystem& Particles(eng::Scene& scene, eng::SceneObject& parent, const char* name) {
  auto& particles = scene.CreateObject(name, &parent.GetTransform()).AddComponent<eng::ParticleSystem>();
  particles.playOnAwake = false;
  return particles;
}

// Returns null when the waypoint is unknown. That is checked before anything is created, so a
// dropped spot leaves no half-built object behind.
RandomFire* FireSpot(eng::Scene& scene, eng::SceneObject& parent, eng::Vec3 origin,
                     const AmbientLifeTemplate::FireSpot& spot) {
  Waypoint* waypoint = FindWaypoint(scene, spot.waypoint);
  if (!waypoint) {
    eng::Log::Error(
        fmt::format("AmbientLife.json: the fire spot \"{}\" names the waypoint \"{}\", which the road graph "
                    "does not hold; "
                    "it is left out",
                    spot.name, spot.waypoint));
    return nullptr;
  }
  UiBuilder ui(scene);
  eng::SceneObject& o = scene.CreateObject(spot.name, &parent.GetTransform());
  o.GetTransform().SetPosition(origin + spot.at);
  auto& fire = o.AddComponent<RandomFire>();
  fire._waypoint = waypoint;
  fire._fireParticle = &Particles(scene, o, "Flames");
  eng::SceneObject& ring = scene.CreateRectObject("FireRing", &o.GetTransform());
  // World space places the ring in the village at the fire, not on the screen.
  ring.AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
  UiBuilder::RectOf(ring).SetSizeDelta(kRingSize);
  ring.GetTransform().SetLocalPosition({0, kRingHeight, 0});
  eng::Image& fill = ui.Image(ring, "Fill", nullptr, {0, 0}, kRingSize);
  // The picture only displays something, so it must not catch taps meant for what lies behind it.
  fill.SetRaycastTarget(false);
  // A radial fill draws the image as a sector of a circle: an amount of 0.25 shows a quarter.
  fill.SetType(eng::ImageType::Filled);
  fill.SetFillMethod(eng::FillMethod::Radial360);
  ring.SetActive(false);
  fire._fillImageParent = &ring;
  fire._fillImage = &fill;
  return &fire;
}

// Gives the fireman the traffic tag and a box collider, so that he can be recognised as traffic.
// The nozzle is his child and the water jet is the nozzle's child, so both move along with him.
Fireman& BuildFireman(eng::Scene& scene, const AmbientLifeTemplate& life, eng::Transform& parent) {
  eng::SceneObject& o = scene.CreateObject("Fireman", &parent);
  o.SetTag(Vehicle::kTrafficTag);
  auto& box = o.AddComponent<eng::BoxCollider>();
  box.center = life.firemanColliderCenter;
  box.size = life.firemanColliderSize;
  // A kinematic body is not pushed by forces or collisions; its movement comes from code.
  o.AddComponent<eng::Rigidbody>().SetKinematic(true);
  eng::SceneObject& nozzle = scene.CreateObject("WaterCannon", &o.GetTransform());
  nozzle.GetTransform().SetLocalPosition(life.nozzleAt);
  auto& fireman = o.AddComponent<Fireman>();
  fireman.stopDistance = life.firemanStopDistance;
  fireman._waterBase = &nozzle.GetTransform();
  fireman.waterParticleSystem = &Particles(scene, nozzle, "WaterJet");
  return fireman;
}

// Copies each mover kind with its incidents in template order and makes a sprite from each icon
// name. A kind without incidents is passed on with an empty list.
RandomPauseManager& Pauses(eng::Scene& scene, const AmbientLifeTemplate& life) {
  auto& manager = scene.CreateObject("RandomPauseManager").AddComponent<RandomPauseManager>();
  for (const AmbientLifeTemplate::IncidentKind& kind : life.incidents) {
    PauseUnit unit{kind.kind, {}};
    for (const AmbientLifeTemplate::Incident& incident : kind.incidents)
      unit.PauseDatas.push_back({incident.type, std::make_shared<eng::Sprite>(incident.icon)});
    manager.PauseUnits.push_back(std::move(unit));
  }
  return manager;
}

EncountersUIController& Encounters(eng::Scene& scene, eng::SceneObject& villageCanvas) {
  UiBuilder ui(scene);
  eng::Button& button =
      ui.Button(villageCanvas, "EncounterButton", kEncounterButtonAt, kEncounterButtonSize, "", nullptr);
  // Only the button is hidden. The controller sits on an object of its own and so stays active to
  // show it later.
  button.Owner().SetActive(false);
  auto& encounters = scene.CreateObject("EncountersUIController").AddComponent<EncountersUIController>();
  encounters._encounterButton = &button;
  encounters._encounterButtonImage = button.Owner().GetComponent<eng::Image>();
  return encounters;
}

}  // namespace

// Loads the shipped template and passes it on; a missing file still builds the managers, with
// empty lists.
AmbientLifeObjects BuildAmbientLife(eng::Scene& scene, const VillageObjects& village,
                                    eng::SceneObject& villageCanvas) {
  return BuildAmbientLife(scene, village, villageCanvas,
                          AmbientLifeTemplate::Load(AmbientLifeTemplate::ShippedFile()));
}

AmbientLifeObjects BuildAmbientLife(eng::Scene& scene, const VillageObjects& village,
                                    eng::SceneObject& villageCanvas, const AmbientLifeTemplate& life) {
  // The building finder's position serves as the village's origin for birds, clouds and fires.
  const eng::Vec3 origin = village.finder.GetTransform().Position();
  BirdsController& birds = Birds(scene, origin, life);
  CloudManager& clouds = Clouds(scene, origin, life);

  eng::SceneObject& firesObject = scene.CreateObject("RandomFireManager");
  auto& fires = firesObject.AddComponent<RandomFireManager>();
  // Spots whose waypoint was not found come back as null and stay out of the list, so the
  // manager's list can be shorter than the template's.
  for (const AmbientLifeTemplate::FireSpot& spot : life.fires)
    if (RandomFire* fire = FireSpot(scene, firesObject, origin, spot))
      fires._randomFireList.emplace_back(fire);
  Fireman& fireman = BuildFireman(scene, life, firesObject.GetTransform());
  // He waits at the carriage depot's waypoint.
  const auto* depot =
      dynamic_cast<const SpawnerBuilding*>(village.finder.GetBuildingByType(BuildingType::Carriage));
  if (const eng::Component* base = depot ? depot->GetWaypoint() : nullptr)
    fireman.GetTransform().SetPosition(base->GetTransform().Position());
  fires._fireman = &fireman;

  RandomPauseManager& pauses = Pauses(scene, life);
  EncountersUIController& encounters = Encounters(scene, villageCanvas);
  // Comes after the pauses and fires because it points to both managers. The three times are
  // copied, so the timer does not depend on the template afterwards.
  auto& timer = scene.CreateObject("VillageIncidentTimer").AddComponent<VillageIncidentTimer>();
  timer.pauseEvery = life.pauseEvery;
  timer.fireEvery = life.fireEvery;
  timer.firemanAfter = life.firemanAfter;
  timer.pauses = &pauses;
  timer.fires = &fires;
  return AmbientLifeObjects{birds, clouds, fires, fireman, pauses, encounters, timer};
}
