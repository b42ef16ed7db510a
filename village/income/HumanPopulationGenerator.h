#pragma once
// A family member's population source, on the member's tree object: it
// starts from the member's saved population per second, keeps that record up
// to date on every change of any source, adds each tick its population × the
// land-level multiplier to the land the member is assigned to (no boost) and
// leaves the list when the member dies.
#include "village/income/PopulationGenerator.h"

class Node;
class Character;
class NodeData;

class HumanPopulationGenerator : public PopulationGenerator {
 public:
  void ProducePopulation() override;
  // Copies Population into the member's saved record.
  void OnPopulationChanged();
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
