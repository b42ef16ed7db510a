#pragma once
// The kingdom's one-second population tick of the village as the rate labels
// read it: the population per second and the events on which it may change;
// and the unlocks of the views as the view bar follows them.
#include "core/neighbours/RegisteredNeighbour.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class IPopulationManager : public RegisteredNeighbour<IPopulationManager> {
 public:
  // A population source was added to or removed from the kingdom's list
  // (PopulationManager.OnPopulationListChanged).
  static inline eng::ProcessStatic<eng::Event<>> OnPopulationListChanged{};
  // A source changed its amount (PopulationGenerator.OnPopulationChange).
  static inline eng::ProcessStatic<eng::Event<>> OnPopulationChange{};
  // Raised when the map, the village or the administration view is unlocked.
  static inline eng::ProcessStatic<eng::Event<>> OnMapActive{};
  static inline eng::ProcessStatic<eng::Event<>> OnTycoonActive{};
  static inline eng::ProcessStatic<eng::Event<>> OnAdministrativeActive{};

  virtual ~IPopulationManager() = default;
  // The kingdom's population growth per second; 0 when there are no sources
  // and no owned lands.
  virtual int GetPopulationPerSecond() const = 0;
  // The population per second raised to the least figure quoted for rewards.
  virtual int GetPopulationPerSecondRewarded() const { return GetPopulationPerSecond(); }
  // Unlocks the map once the kingdom's population reaches its threshold
  // (nothing while a pop-up is open).
  virtual void CheckUnlockStages() {}
  // The kingdom population at which the dice board unlocks.
  virtual int DiceUnlockPopulation() const { return 0; }
  // One population gain of the sources and the owned lands, without the tick's event.
  virtual void GeneratePopulation() {}
};
