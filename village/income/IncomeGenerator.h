#pragma once
// A per-second source of money. Enabled, it joins the kingdom's income list;
// each income tick it pays: the plain source into the INCOME item of the
// inventory (its income × the land-level multiplier, rounded halves to even).
#include "core/neighbours/IIncomeGenerator.h"
#include "engine/scene/Component.h"

class IncomeManager;

class IncomeGenerator : public eng::Component, public IIncomeGenerator {
 public:
  int Income() const override { return _income; }
  // Stores value + MinisterAddition (kept within the int range) and raises
  // IIncomeManager::OnIncomeChange.
  void SetIncome(int value) override;
  int MinisterAddition() const override { return ministerAddition_; }
  void SetMinisterAddition(int addition) override { ministerAddition_ = addition; }

  virtual void ProduceIncome();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  IncomeManager* Manager() const;
  // Takes a saved value as it stands (a minister's addition in force is in
  // it already) and announces the change.
  void LoadIncome(int value);

 private:
  int _income = 0;
  int ministerAddition_ = 0;
  IncomeManager* _incomeManager = nullptr;
};
