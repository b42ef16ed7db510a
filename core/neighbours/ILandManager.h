#pragma once
// The world map's land manager as the court needs it.
#include <vector>

#include "core/neighbours/ILand.h"
#include "core/neighbours/RegisteredNeighbour.h"
#include "core/save/GameData.h"
#include "core/save/KingdomFamily.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"

class ILandManager : public RegisteredNeighbour<ILandManager> {
 public:
  virtual ~ILandManager() = default;
  // Refreshes the crown and the warning marker of every land the player owns.
  virtual void CheckAllLandWarnings() = 0;
  // The land with id 1 (the player's first land); null when the map has none.
  virtual ILand* GetMainLand() const = 0;
  // The lands the kingdom owns now, in map order.
  virtual std::vector<ILand*> GetLandList(KingdomFamily family) const = 0;
  // The player's land with the highest land id; null when the player owns none.
  virtual ILand* GetLastOwnedLand() const = 0;
  // The map land of that record; null when no land shows it.
  virtual ILand* GetLandFromLandData(const LandData* landData) const = 0;
  // Every land of the map, in scene order.
  virtual std::vector<ILand*> LandList() const = 0;
  // The id of the capital land (set when the save is loaded).
  virtual int CAPITAL_ID() const = 0;
  // Shows the map's must-choose-a-king prompt.
  virtual void ActivateForceKingUI() = 0;

  // The kingdom of a land drawn uniformly among the rival lands (IsRivalTarget)
  // that border a player land; DERADUR when there is none.
  virtual KingdomFamily GetRandomDeradurNeighbour() const {
    std::vector<const ILand*> candidates;
    for (const ILand* land : LandList()) {
      if (!IsRivalTarget(land)) continue;
      for (const ILand* n : land->NeighbourLandList())
        if (n && n->KingdomFamily() == KingdomFamily::DERADUR) {
          candidates.push_back(land);
          break;
        }
    }
    if (candidates.empty()) return KingdomFamily::DERADUR;
    return candidates[static_cast<std::size_t>(Utility::GetRandomInt(0, static_cast<int>(candidates.size())))]
        ->KingdomFamily();
  }

  // A land the player's rivals hold on an opened map stage: it has a record,
  // its level is at most the current land level, and its kingdom is none of
  // the player's, BRIGHTWIND, free land and DREADMIRE.
  static bool IsRivalTarget(const ILand* land) {
    if (!land) return false;
    const save::Ptr<LandData> record = land->GetLandData();
    const auto& game = GlobalVariables::GameData.Get();
    if (!record || !game || !game->Map) return false;
    if (static_cast<int>(record->Level) > static_cast<int>(game->Map->CurrentLandLevel)) return false;
    const KingdomFamily k = land->KingdomFamily();
    return k != KingdomFamily::DERADUR && k != KingdomFamily::BRIGHTWIND && k != KingdomFamily::FREE_LAND &&
           k != KingdomFamily::DREADMIRE;
  }
};
