#pragma once
// A follow-up card of an answer with its relative weight. The card is held
// weakly: every card is owned by the asset registry, and a chain of follow-up
// cards may lead back to an earlier card.
#include <memory>

class ActionSO;

struct ActionData {
  std::weak_ptr<ActionSO> Event;
  int Possibility = 100;

  ActionData() = default;
  ActionData(const std::shared_ptr<ActionSO>& event, int possibility)
      : Event(event), Possibility(possibility) {}
};
