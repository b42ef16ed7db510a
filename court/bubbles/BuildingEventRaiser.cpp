/*
 * Adds up frame time until a random interval has passed, then asks one picked building to show its
 * bubble and draws a new interval. Time does not count before the village tutorial is done.
 */
#include "court/bubbles/BuildingEventRaiser.h"

#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace {

bool VillageTutorialCompleted() {
  const auto& game = GlobalVariables::GameData.Get();
  return game && game->Tutorial && game->Tutorial->TycoonStepsCompleted;
}

}  // namespace

void BuildingEventRaiser::OnStart() {
  SetRandomRaiseTime();
}

void BuildingEventRaiser::OnUpdate() {
  if (!VillageTutorialCompleted()) return;
  _timer += eng::Time::DeltaTime();
  if (_timer < _timeToRaiseEvent) return;
  // The excess is dropped: at 120.3 against a limit of 120, the next wait starts from 0.
  _timer = 0;
  RaiseEvent();
  SetRandomRaiseTime();
}

void BuildingEventRaiser::SetRandomRaiseTime() {
  _timeToRaiseEvent = eng::Random::Range(MinEventInterval, MaxEventInterval);
}

void BuildingEventRaiser::RaiseEvent() {
  BuildingEventHandler* handler = GetRandomEventHandler ? GetRandomEventHandler() : nullptr;
  if (handler) handler->ActivateCanvas();
}
