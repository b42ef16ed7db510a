#pragma once
// A per-second source of population. Enabled, it joins the kingdom's population list;
// each population tick it pays: the plain source into the POPULATION item of the
// inventory (its population × the land-level multiplier, rounded halves to even).
#include "core/neighbours/IPopulationGenerator.h"
#include "engine/scene/Component.h"

class PopulationManager;

class PopulationGenerator : public eng::Component, public IPopulationGenerator {
 public:
  int Population() const override { return _population; }
  // Stores value + MinisterAddition (kept within the int range) and raises
  // IPopulationManager::OnPopulationChange.
  void SetPopulation(int value) override;
  int MinisterAddition() const override { return ministerAddition_; }
  void SetMinisterAddition(int addition) override { ministerAddition_ = addition; }

  virtual void ProducePopulation();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  PopulationManager* Manager() const;
  // Takes a saved value as it stands (a minister's addition in force is in
  // it already) and announces the change.
  void LoadPopulation(int value);

 private:
  int _population = 0;
  int ministerAddition_ = 0;
  PopulationManager* _populationManager = nullptr;
};
