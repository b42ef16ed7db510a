/*
 * Keeps the list of movers that can be paused and stops one on request. A request filters the list
 * through FreeUnits, draws an incident for the kind, then draws a mover and calls its Pause.
 * Registered movers are held as Refs that may have gone null, so each walk over the list allows
 * for that.
 */
#include "village/ambient/RandomPauseManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "village/ambient/RandomPause.h"

std::vector<RandomPause*> RandomPauseManager::FreeUnits(PauseUnitTypes type, const Eligible& eligible) const {
  std::vector<RandomPause*> free;
  for (const eng::Ref<RandomPause>& ref : _allPauseableUnits) {
    RandomPause* unit = ref.Get();
    // The caller's test comes last, so it only sees living, unpaused movers of the right kind. An
    // empty function means no extra condition and must not be called, as that would throw.
    if (unit && unit->IsAlive() && unit->PauseUnitType == type && !unit->IsPaused &&
        (!eligible || eligible(*unit)))
      free.push_back(unit);
  }
  return free;
}

void RandomPauseManager::PauseRandomUnitOfType(PauseUnitTypes type) {
  PauseRandomUnitOfType(type, {});
}

void RandomPauseManager::PauseRandomUnitOfType(PauseUnitTypes type, const Eligible& eligible) {
  const std::vector<RandomPause*> free = FreeUnits(type, eligible);
  if (free.empty()) {
    eng::Log::Info(
        fmt::format("No pausable units of type '{}' are currently available.", PauseUnitTypeName(type)));
    return;
  }
  // Drawn before a mover is chosen, so a kind without incidents leaves every mover untouched.
  const PauseData* incident = GetRandomCompatiblePauseData(type);
  if (!incident) {
    eng::Log::Warning(
        fmt::format("No compatible pause data found for unit type '{}'.", PauseUnitTypeName(type)));
    return;
  }
  // The list was found not empty above, so Pick cannot return null here.
  RandomPause* unit = Pick(free);
  unit->Pause(incident);
  // RandomPause::Continue does not clear this, so it may name a mover that is driving again;
  // AnyPaused tells whether one is stopped now.
  CurrentPaused = &unit->Owner();
}

void RandomPauseManager::AddElement(RandomPause& unit) {
  for (const eng::Ref<RandomPause>& ref : _allPauseableUnits)
    if (ref.Get() == &unit) return;
  _allPauseableUnits.emplace_back(&unit);
}

void RandomPauseManager::RemoveElement(RandomPause& unit) {
  // Matches by address and keeps the order of the rest, on which the registration order given by
  // Units depends.
  std::erase_if(_allPauseableUnits, [&unit](const eng::Ref<RandomPause>& ref) { return ref.Get() == &unit; });
}

RandomPause* RandomPauseManager::GetRandomPausableUnit(PauseUnitTypes type) {
  return Pick(FreeUnits(type));
}

RandomPause* RandomPauseManager::Pick(const std::vector<RandomPause*>& free) {
  if (free.empty()) return nullptr;
  return free[static_cast<std::size_t>(Draws.Range(0, static_cast<int>(free.size())))];
}

const PauseData* RandomPauseManager::GetRandomCompatiblePauseData(PauseUnitTypes type) {
  // The search stops at the first entry of the kind. If that entry has no incidents the result is
  // null, even when a later entry of the same kind has some.
  const auto entry = std::find_if(PauseUnits.begin(), PauseUnits.end(),
                                  [type](const PauseUnit& unit) { return unit.PauseUnitType == type; });
  if (entry == PauseUnits.end() || entry->PauseDatas.empty()) return nullptr;
  // Points into PauseUnits, so the result is valid only until that list or the entry's incidents
  // are changed.
  return &entry->PauseDatas[static_cast<std::size_t>(
      Draws.Range(0, static_cast<int>(entry->PauseDatas.size())))];
}

bool RandomPauseManager::AnyPaused() const {
  return std::any_of(_allPauseableUnits.begin(), _allPauseableUnits.end(),
                     [](const eng::Ref<RandomPause>& ref) {
                       const RandomPause* unit = ref.Get();
                       return unit && unit->IsAlive() && unit->IsPaused;
                     });
}
