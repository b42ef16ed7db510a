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
};
