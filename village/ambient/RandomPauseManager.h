#pragma once
// Stops a random free mover of a kind with a random incident of that kind.
// Movers that can be stopped register themselves (RandomPause); the
// incidents of each kind are content (PauseUnits). The scene decides when to
// ask (VillageIncidentTimer).
#include <functional>
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "village/ambient/AmbientRandom.h"
#include "village/ambient/PauseTypes.h"

class RandomPause;

class RandomPauseManager : public Singleton<RandomPauseManager> {
 public:
  // The incidents by kind; only the first entry of a kind is ever used.
  std::vector<PauseUnit> PauseUnits;
  // The object of the mover last paused, until ResetCurrentPause.
  eng::Ref<eng::SceneObject> CurrentPaused;
  // The scenery's own draws.
  AmbientRandom Draws{0x9A05E11D};

  // Pauses one random registered mover of that kind that still exists and
  // is not paused, with a random incident of the kind's first entry; logs
  // why when there is no such mover or no incident for the kind.
  void PauseRandomUnitOfType(PauseUnitTypes type);
  // The same among the free movers of that kind that `eligible` accepts
  // (the scene's timer stops only movers out on the road).
  using Eligible = std::function<bool(const RandomPause&)>;
  void PauseRandomUnitOfType(PauseUnitTypes type, const Eligible& eligible);
  // Registers a mover once; a second call for it does nothing.
  void AddElement(RandomPause& unit);
  void RemoveElement(RandomPause& unit);
  // A random free mover of that kind; null when there is none.
  RandomPause* GetRandomPausableUnit(PauseUnitTypes type);
  // A random incident of the first entry of that kind; null when the kind
  // has no entry or its entry no incidents.
  const PauseData* GetRandomCompatiblePauseData(PauseUnitTypes type);
  void ResetCurrentPause() { CurrentPaused = nullptr; }

  // Whether any registered mover stands paused now.
  bool AnyPaused() const;
  // The registered movers, in registration order (gone ones included until
  // they are removed).
  const std::vector<eng::Ref<RandomPause>>& Units() const { return _allPauseableUnits; }

 private:
  std::vector<RandomPause*> FreeUnits(PauseUnitTypes type, const Eligible& eligible = {}) const;
  // A uniformly random one of them; null when there is none.
  RandomPause* Pick(const std::vector<RandomPause*>& free);
  std::vector<eng::Ref<RandomPause>> _allPauseableUnits;
};
