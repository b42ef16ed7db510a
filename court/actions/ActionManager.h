#pragma once
// The decision engine of the court. For now it holds what the card assets and
// the outcome amounts need: the three card queues that other parts fill, the
// current card's subject, card, answer and result, and the money and
// population snapshot of the pop-up. The timers, the card choice and the
// pop-up come with the decision engine itself.
#include <queue>

#include "core/singleton/Singleton.h"
#include "court/cards/MapQueueContainer.h"
#include "court/cards/TreeQueueContainer.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"

class ActionSO;
class Character;
class Land;
class OptionSO;
class OutcomeSO;

class ActionManager : public Singleton<ActionManager> {
 public:
  // A card sequence starts (before the camera moves).
  static inline eng::ProcessStatic<eng::Event<>> OnActionPopUpSequenceStart{};
  // The pop-up has been shown.
  static inline eng::ProcessStatic<eng::Event<>> OnActionPopUpSequenceEnd{};
  // The pop-up was hidden.
  static inline eng::ProcessStatic<eng::Event<>> OnActionPopUpClosed{};

  std::queue<TreeQueueContainer> ActionQueueTree;
  std::queue<MapQueueContainer> ActionQueueMap;
  std::queue<TreeQueueContainer> ActionQueueTycoon;

  eng::Ref<Character> SelectedCharacter;
  eng::Ref<Land> SelectedLand;
  eng::AssetRef<ActionSO> SelectedAction;
  eng::AssetRef<ActionSO> PreviousAction;
  eng::AssetRef<OptionSO> SelectedOption;
  eng::AssetRef<OutcomeSO> SelectedOutcome;

  // The player's total money and population, taken whenever a card or result
  // pop-up is built; the outcome amounts are computed from it.
  double SavedMoney = 0;
  double SavedPopulation = 0;
};
