#pragma once
// A family member's income source, on the member's tree object: it starts
// from the member's saved income per second, keeps that record up to date on
// every change of any source, pays each tick into the land the member is
// assigned to (its income × the income boost, a loss divided by it instead,
// truncated, × the land-level multiplier) and leaves the list when the
// member dies.
#include "village/income/IncomeGenerator.h"

class Node;
class Character;
class NodeData;

class HumanIncomeGenerator : public IncomeGenerator {
 public:
  void ProduceIncome() override;
  // Copies Income into the member's saved record.
  void OnIncomeChanged();
  void OnCharacterDead();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Node* _node = nullptr;
  Character* _character = nullptr;
  NodeData* _nodeData = nullptr;
  bool subscribed_ = false;
};
