#pragma once
// The analytics hub of the second analytics SDK as the earlier parts of the
// game call it (the events they send themselves).
#include <string>

#include "core/neighbours/RegisteredNeighbour.h"

class IEventManager : public RegisteredNeighbour<IEventManager> {
 public:
  enum class ProgressionTypes { UNDIFINED = 0, START = 1, COMPLETE = 2, FAIL = 3 };

  // The first ruler's sex was confirmed: "GenderSelection" with "gender"
  // "King" for a king, else "Queen" (read from the saved family).
  virtual void GenderEvent() {}
  // A cabinet post was filled or vacated: "Ministers" with the post's kind
  // ("Economy" ... "Religion") and the saved firing and assignment counts.
  virtual void SendMinisterEvent(const std::string& /*ministerType*/) {}

  virtual ~IEventManager() = default;
  // A progression event of that type for the level number.
  virtual void SendProgressionEvent(ProgressionTypes eventType, int levelNumber) = 0;
  // The "Levels" event of a decision card: status "start" or "end", the
  // chosen answer's index (-1 at the start); the manager adds the stage, the
  // family size and the king and marriage counts.
  virtual void SendLevelEvent(int /*cardId*/, const std::string& /*levelStatus*/, int /*selectionIndex*/) {}
  // An enemy attack on a player land was answered: the land, the defence
  // chance in percent and the result ("enemy_attack_win" or "enemy_attack_lose").
  virtual void SendMapEvent(int /*landId*/, int /*attackChance*/, const std::string& /*result*/) {}
  // A castle building of a land rose: "MapUpgrade" with the land type, the
  // land, the upgrade ("Attack", "Defence", "Earning", "Population") and the new level.
  virtual void MapUpgradeEvent(const std::string& /*landType*/, int /*landId*/,
                               const std::string& /*upgradeType*/, int /*level*/) {}
  // Dice were earned: where from ("Event" for a decision card) and how many.
  virtual void SendDiceRollEarnedEvent(const std::string& /*type*/, int /*reward*/) {}
  // The board's current action result with its relation-drop status
  // ("savedwithrv" or "dropped").
  // A village building level was bought: "Upgrades" with the building's Id
  // and the upgrade kind's name in lower case and the new level.
  virtual void SendBuildingUpgradeEvent(const std::string& /*buildingId*/, const std::string& /*upgradeType*/,
                                        int /*level*/) {}
  virtual void SendBoardTileActionsResultEvent(const std::string& /*relationDropStatus*/) {}
};
