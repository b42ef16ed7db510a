#pragma once
// A family member's income and population per second as the decision cards
// read and change them: through the village's per-second sources on the
// member's object when they are there (their setters add the minister
// addition), else straight in the member's saved record, which those
// sources start from and write back to.
class Character;

class MemberEconomy {
 public:
  // The member has a source (or a record) to read.
  static bool HasIncome(const Character& member);
  static bool HasPopulation(const Character& member);
  static int Income(const Character& member);
  static int Population(const Character& member);
  static void SetIncome(Character& member, int value);
  static void SetPopulation(Character& member, int value);
};
