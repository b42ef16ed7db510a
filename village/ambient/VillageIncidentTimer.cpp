#include "village/ambient/VillageIncidentTimer.h"

#include "core/state/GameStateManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tw.h"
#include "village/ambient/RandomPause.h"

namespace {

constexpr int kKinds = 4;

bool InTheVillageView() {
  const GameStateManager* states = GameStateManager::Instance();
  return states && states->CheckGameState(GameStates::TYCOON);
}

// The player can reach the mover: its object is shown and its collider on.
bool Tappable(const RandomPause& unit) {
  const eng::Collider* collider = unit.Owner().GetComponent<eng::Collider>();
  return unit.Owner().ActiveInHierarchy() && collider && collider->Enabled();
}

}  // namespace

void VillageIncidentTimer::OnUpdate() {
  if (!InTheVillageView()) return;
  const float dt = eng::Time::DeltaTime();
  pauseTimer_ += dt;
  if (pauseTimer_ >= pauseEvery) {
    pauseTimer_ = 0;
    RaiseIncident();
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
  bool any = false;
  for (const eng::Ref<RandomPause>& ref : manager->Units()) {
    const RandomPause* unit = ref.Get();
    if (!unit || !unit->IsAlive() || unit->PauseUnitType != kind || unit->IsPaused) continue;
    if (!Tappable(*unit)) return false;
    any = true;
  }
  return any;
}

void VillageIncidentTimer::RaiseIncident() {
  RandomPauseManager* manager = pauses.Get();
  if (!manager || manager->AnyPaused()) return;
  for (int i = 0; i < kKinds; ++i) {
    const int kind = (nextKind_ + i) % kKinds;
    if (!CanBePaused(static_cast<PauseUnitTypes>(kind))) continue;
    nextKind_ = (kind + 1) % kKinds;
    manager->PauseRandomUnitOfType(static_cast<PauseUnitTypes>(kind));
    return;
  }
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
