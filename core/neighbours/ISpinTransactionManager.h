#pragma once
// The dice board's loot actions as the map sees them: the action that waits
// for the player to touch a target land, and the end of an action.
#include "core/neighbours/RegisteredNeighbour.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class ILand;

enum class SpinActionType { DEFAULT = 0, RAID = 1, STEAL = 2, SHIELD = 3 };

class ISpinTransactionManager : public RegisteredNeighbour<ISpinTransactionManager> {
 public:
  virtual ~ISpinTransactionManager() = default;
  // The dice-board action that waits for a target land; DEFAULT when none does.
  virtual SpinActionType CurrentActionType() const = 0;
  // The touched land becomes the waiting action's target.
  virtual void SelectLandForAction(ILand& land) = 0;

  // A raid, steal or shield action has begun (it waits for its target land).
  static inline eng::ProcessStatic<eng::Event<>> SpinActionStarted{};
  // A raid, steal or shield action has ended.
  static inline eng::ProcessStatic<eng::Event<>> SpinActionCompleted{};
};
