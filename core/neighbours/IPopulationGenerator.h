#pragma once
// A per-second population source of the village's kingdom tick, as the court
// reaches it on a family member's object (the village puts it there). Its
// value is the member's saved population per second.
class IPopulationGenerator {
 public:
  virtual ~IPopulationGenerator() = default;
  // The member's population per second.
  virtual int Population() const = 0;
  // Stores the value plus the minister addition and announces the change.
  virtual void SetPopulation(int value) = 0;
  // The cabinet post's population addition that every later set of the
  // population adds (0 unless the member holds the military, interior or
  // diplomacy post).
  virtual int MinisterAddition() const { return 0; }
  virtual void SetMinisterAddition(int /*addition*/) {}
};
