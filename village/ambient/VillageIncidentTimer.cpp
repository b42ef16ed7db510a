#include "village/ambient/VillageIncidentTimer.h"

#include "core/state/GameStateManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tw.h"
#include "engine/ui/EventSystem.h"
#include "village/ambient/RandomPause.h"
#include "village/vehicles/Vehicle.h"

namespace {

constexpr int kKinds = 4;
constexpr float kLookAgainAfter = 0.1f;

bool InTheVillageView() {
  const GameStateManager* states = GameStateManager::Instance();
  return states && states->CheckGameState(GameStates::TYCOON);
}

// Where the mover's bubble shows, on the screen and clear of the interface
// (overlays and the village's own markers): there the player sees the mover
// stop and can tap the bubble.
bool InSight(const RandomPause& unit) {
  const eng::Camera* camera = eng::Camera::Main();
  if (!camera) return false;
  const eng::Canvas* bubble = unit._canvas.Get();
  const eng::Vec3 s =
      camera->WorldToScreenPoint(bubble ? bubble->GetTransform().Position() : unit.GetTransform().Position());
  if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x >= static_cast<float>(eng::Screen::Width()) ||
      s.y >= static_cast<float>(eng::Screen::Height()))
    return false;
  return !eng::EventSystem::HasCurrent() || !eng::EventSystem::Current().RaycastTop({s.x, s.y}).object;
}

// The mover is out on the road, driving, in the player's sight: its object
// is shown, its collider on, points of its route lie ahead and its bubble
// would show in view. Movers parked at their building, hidden, busy at a
// loading bar or out of sight are left alone.
bool OnTheRoad(const RandomPause& unit) {
  const eng::Collider* collider = unit.Owner().GetComponent<eng::Collider>();
  if (!unit.Owner().ActiveInHierarchy() || !collider || !collider->Enabled()) return false;
  const Vehicle* vehicle = unit.GetVehicle();
  return vehicle && !vehicle->ForceStop && vehicle->currentIndex < static_cast<int>(vehicle->path.size()) &&
         InSight(unit);
}

}  // namespace

void VillageIncidentTimer::OnUpdate() {
  if (!InTheVillageView()) return;
  const float dt = eng::Time::DeltaTime();
  // The pause interval runs while no mover stands paused; once it is up,
  // the incident waits for the first mover out on the road in sight, looked
  // for ten times a second.
  const RandomPauseManager* manager = pauses.Get();
  if (manager && manager->AnyPaused()) {
    pauseTimer_ = 0;
  } else {
    pauseTimer_ += dt;
    if (pauseTimer_ >= pauseEvery) pauseTimer_ = RaiseIncident() ? 0 : pauseEvery - kLookAgainAfter;
  }
  fireTimer_ += dt;
  if (fireTimer_ >= fireEvery) {
    fireTimer_ = 0;
    RaiseFire();
  }
}

bool VillageIncidentTimer::CanBePaused(PauseUnitTypes kind) const {
  const RandomPauseManager* manager = pauses.Get();
  if (!manager) return false;
  for (const eng::Ref<RandomPause>& ref : manager->Units()) {
    const RandomPause* unit = ref.Get();
    if (unit && unit->IsAlive() && unit->PauseUnitType == kind && !unit->IsPaused && OnTheRoad(*unit))
      return true;
  }
  return false;
}

bool VillageIncidentTimer::RaiseIncident() {
  RandomPauseManager* manager = pauses.Get();
  if (!manager || manager->AnyPaused()) return false;
  for (int i = 0; i < kKinds; ++i) {
    const int kind = (nextKind_ + i) % kKinds;
    if (!CanBePaused(static_cast<PauseUnitTypes>(kind))) continue;
    nextKind_ = (kind + 1) % kKinds;
    manager->PauseRandomUnitOfType(static_cast<PauseUnitTypes>(kind), OnTheRoad);
    return true;
  }
  return false;
}

void VillageIncidentTimer::RaiseFire() {
  RandomFireManager* manager = fires.Get();
  if (!manager) return;
  if (const RandomFire* burning = manager->CurrentRandomFire.Get(); burning && burning->IsBurning) return;
  if (const Fireman* fireman = manager->_fireman.Get();
      fireman &&
      (fireman->RandomFire.Get() || fireman->currentIndex < static_cast<int>(fireman->path.size())))
    return;
  manager->RandomBurnOneFromList();
  const eng::Ref<RandomFireManager> ref(manager);
  eng::tw::After(
      *this, firemanAfter,
      [ref] {
        if (RandomFireManager* m = ref.Get()) m->GoFireman();
      },
      eng::TimeMode::Scaled);
}
