#pragma once
// A per-second income source of the village's kingdom tick, as the court
// reaches it on a family member's object (the village puts it there). Its
// value is the member's saved income per second.
class IIncomeGenerator {
 public:
  virtual ~IIncomeGenerator() = default;
  // The member's income per second.
  virtual int Income() const = 0;
  // Stores the value plus the minister addition and announces the change.
  virtual void SetIncome(int value) = 0;
  // The cabinet post's income addition that every later set of the income
  // adds (0 unless the member holds the economy or diplomacy post).
  virtual int MinisterAddition() const { return 0; }
  virtual void SetMinisterAddition(int /*addition*/) {}
};
