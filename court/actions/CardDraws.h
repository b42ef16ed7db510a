#pragma once
// The draws of the decision engine: a card from a pool at one level, where
// each level is gone through before a card of it comes back, and a family
// member for a card. A card draw changes only the pool's passive marks (it
// never marks the entry it returns: its caller does); the member draws
// change nothing.
#include <list>
#include <vector>

#include "court/cards/ActionContainer.h"
#include "court/cards/ActionLevel.h"
#include "engine/core/Ref.h"

class Node;

class CardDraws {
 public:
  // By the card's ActionLevel, StageLevel and RelationLevel flags. None for an empty pool.
  static ActionContainer* GetRandomAction(std::vector<ActionContainer>& pool, ActionLevel level);
  static ActionContainer* GetRandomMapAction(std::vector<ActionContainer>& pool, StageLevel level);
  static ActionContainer* GetRandomRelationMapAction(std::vector<ActionContainer>& pool, RelationLevel level);

  // A node whose member lives, is not the king and holds no cabinet post; none when there is none.
  static Node* GetRandomNonHighLoyalNode(const std::list<eng::Ref<Node>>& familyList);
  // A node whose member lives (the king included); none when there is none.
  static Node* GetRandomAliveNode(const std::list<eng::Ref<Node>>& familyList);

  // A uniformly random ActionLevel flag.
  static ActionLevel RandomActionLevel();
};
