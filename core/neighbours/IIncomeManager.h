#pragma once
// The kingdom's one-second income tick of the village as the rate labels read
// it: the income per second and the events on which that figure may change.
#include "core/neighbours/RegisteredNeighbour.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class IIncomeManager : public RegisteredNeighbour<IIncomeManager> {
 public:
  // An income source was added to or removed from the kingdom's list
  // (IncomeManager.OnIncomeListChanged).
  static inline eng::ProcessStatic<eng::Event<>> OnIncomeListChanged{};
  // A source changed its amount (IncomeGenerator.OnIncomeChange).
  static inline eng::ProcessStatic<eng::Event<>> OnIncomeChange{};

  virtual ~IIncomeManager() = default;
  // The kingdom's income per second (negative when it loses money); 0 when
  // there are no income sources and no owned lands.
  virtual int GetIncomePerSecond() const = 0;
  // The boost on the village's earnings (1: none); the earning texts mark a
  // boost above 1.
  virtual float GetIncomeBoost() const { return 1; }
  // The income per second raised to the least figure quoted for rewards.
  virtual int GetIncomePerSecondForRewarded() const { return GetIncomePerSecond(); }
  // Once per game, from the first map offer on: that least figure starts to rise.
  virtual void IncreaseActivation() {}
  // One income payment of the sources and the owned lands, without the tick's event.
  virtual void GenerateIncome() {}
};
