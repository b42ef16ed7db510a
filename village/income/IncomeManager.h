#pragma once
// The kingdom's money per second. Every second of running game time it lets
// each registered source pay, pays every owned land its base income (× the
// land-level multiplier, twice with a rewarded landlord) and checks the
// kingdom's debts: money below 0 takes a loan, and below 0 again with the
// loan held ends the reign. Its figure, for display and for every amount
// quoted per second, counts other terms (see GetIncomePerSecond).
#include <vector>

#include "core/neighbours/IBoostHandler.h"
#include "core/neighbours/IIncomeManager.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class IncomeGenerator;
class LandData;

class IncomeManager : public Singleton<IncomeManager>, public IIncomeManager {
 public:
  // The scene's income boost; none: no boost.
  IBoostHandler* IncomeBooster = nullptr;
  bool IsIncreaseActive = false;
  // The least per-second figure of every rewarded amount; grows by 5 a
  // minute once the first map offer has shown.
  static inline eng::ProcessStatic<int> PerSecRewardedMin{100};
  // After each tick of the manager's own timer (not on the map's path).
  static inline eng::ProcessStatic<eng::Event<>> OnIncomeGenerated{};

  // One income tick (also the map view's resource hook).
  void GenerateIncome() override;
  // The sum of the sources, the ministers' additions, the owned lands' base
  // income and the village buildings' rates, boosted (a loss divided by the
  // boost), plus the percentage bonus; 0 with no source and no owned land.
  int GetIncomePerSecond() const override;
  int GetIncomePerSecondForRewarded() const override;
  float GetIncomeBoost() const override;
  int GetAdditionalIncome() const;
  int GetBaseIncomePerSec() const;
  // The village buildings' rates once the village tutorial is complete.
  int GetTycoonIncomePerSec() const;

  void AddToIncomeList(IncomeGenerator& generator);
  void RemoveFromIncomeList(IncomeGenerator& generator);
  const std::vector<IncomeGenerator*>& Generators() const { return _incomeGeneratorList; }

  void IncreaseActivation() override;
  void SetRewardedIncomePerSec();
  void OnTreeState() { _timeCounter = 0; }

  // Developer cheats: money into the first land; ConsumeAll empties it and
  // the money-mission counter.
  void AddMoney() { AddMoneyToFirstLand(100'000); }
  void AddMoneyMap() { AddMoneyToFirstLand(5'000'000); }
  void AddMoneyMapMore() { AddMoneyToFirstLand(500'000'000); }
  void ConsumeAll();

  // The content's income multiplier of the current land level (1 when
  // missing), read once per scene.
  static float IncomeMultiplier();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void CheckLoan();
  void AddMoneyToFirstLand(double amount);

  std::vector<IncomeGenerator*> _incomeGeneratorList;
  float _timeCounter = 0;
  std::vector<LandData*> _paidLands;  // the owned lands of the current payment
  float increaseCounter_ = 0;
};
