#pragma once
// The kingdom's population per second. Every second of running game time it
// lets each registered source pay, adds every owned land's base population
// (× the land-level multiplier and the population boost, twice with a
// rewarded landlord, truncated), then unlocks the cabinet posts whose
// population limits the kingdom has reached and, at the map's limit, the
// map. Its figure counts other terms (see GetPopulationPerSecond).
#include <functional>
#include <string>
#include <vector>

#include "core/neighbours/IBoostHandler.h"
#include "core/neighbours/IPopulationManager.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/res/Asset.h"

class ActionSO;
class LandData;
class PopulationGenerator;

class PopulationManager : public Singleton<PopulationManager>, public IPopulationManager {
 public:
  struct MinisterUnlockCondition {
    std::function<bool()> IsUnlocked;
    std::function<void(bool)> SetUnlocked;
    std::function<float()> GetUnlockLimit;
    std::string MinisterName;
  };

  // The card raised for the king when the kingdom's population falls below 0.
  eng::AssetRef<ActionSO> PopulationIncreaseAction;
  // The scene's population boost; none: no boost.
  IBoostHandler* PopulationBooster = nullptr;
  // The population at which the dice board is announced as unlocking.
  int diceUnlockPopulation = 100000;

  // After each tick of the manager's own timer (not on the map's path).
  static inline eng::ProcessStatic<eng::Event<>> OnPopulationGenerated{};

  // One population tick (also the map view's resource hook).
  void GeneratePopulation() override;
  // The sum of the sources, the ministers' additions, the owned lands' base
  // population and the village houses' rates, boosted (a loss divided by the
  // boost), plus the percentage bonus; 0 with no source and no owned land.
  int GetPopulationPerSecond() const override;
  int GetPopulationPerSecondRewarded() const override;
  float GetPopulationBoost() const;
  int GetAdditionalPopulation() const;
  int GetBaseLandPerSecPopulation() const;
  // The village houses' rates once the village tutorial is complete.
  int GetTycoonPopulationPerSec() const;
  int DiceUnlockPopulation() const override { return diceUnlockPopulation; }

  void AddToPopulationList(PopulationGenerator& generator);
  void RemoveFromPopulationList(PopulationGenerator& generator);
  const std::vector<PopulationGenerator*>& Generators() const { return _populationGenerators; }

  // From prestige level 2: unlocks every post whose limit the kingdom's
  // population has reached, showing the notice of the first of them when no
  // pop-up is open.
  void CheckMinisterUnlock();
  // The map, at MapActiveLimit once the resource tutorial is done (nothing
  // while a pop-up is open): stops game time for its tutorial.
  void CheckUnlockStages() override;
  // The village, once the decision engine allows it after the resource tutorial.
  void ActivateTycoon();
  void RaiseTycoon();
  // A kingdom whose population fell below 0 gets its card, once.
  void CheckPopulationEvent();
  void CheckDiceUnlocked() {}
  void OnTreeState() { _timeCounter = 0; }

  // Developer cheats: people into the first land, then the map and minister
  // unlock checks; ConsumeAll takes the first land down to its floor and
  // empties the population-mission counter.
  void AddPopulation() { AddPopulationToFirstLand(100'000); }
  void AddPopulationMap() { AddPopulationToFirstLand(5'000'000); }
  void AddPopulationMapMore() { AddPopulationToFirstLand(500'000'000); }
  void ConsumeAll();

  // The content's population multiplier of the current land level (1 when
  // missing), read once per scene.
  static float PopulationMultiplier();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void AddPopulationToFirstLand(double amount);

  std::vector<PopulationGenerator*> _populationGenerators;
  float _timeCounter = 0;
  std::vector<LandData*> _paidLands;  // the owned lands of the current gain
  std::vector<MinisterUnlockCondition> _ministerUnlockConditions;
  bool subscribed_ = false;
};
