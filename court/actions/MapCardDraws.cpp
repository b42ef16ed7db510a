/*
 * Works out land choices and attack decisions from its arguments alone, keeping no state; an
 * attack goes through AttackConsidered first and AttackTaken second.
 */
#include "court/actions/MapCardDraws.h"

#include "core/neighbours/ILand.h"

std::size_t MapCardDraws::OwnedLandStart(std::size_t ownedCount, int roll) {
  // With 10 lands and a roll of 50 the draw starts at index 6. The count check also keeps the
  // unsigned subtraction from wrapping.
  return roll < kRecentShare && ownedCount > kRecentLands ? ownedCount - kRecentLands : 0;
}

std::vector<ILand*> MapCardDraws::BorderCandidates(const std::vector<ILand*>& ownedLands,
                                                   const std::function<bool(ILand*)>& viable) {
  std::vector<ILand*> candidates;
  for (const ILand* land : ownedLands) {
    if (!land) continue;
    for (ILand* neighbour : land->NeighbourLandList())
      if (viable(neighbour)) candidates.push_back(neighbour);
  }
  return candidates;
}

bool MapCardDraws::AttackConsidered(const AttackRule& rule, int relation, std::size_t ownedLands,
                                    int mapAttackDelay) {
  return relation < rule.relationLimit && (rule.forced || (ownedLands > 1 && rule.delay < mapAttackDelay));
}

bool MapCardDraws::AttackTaken(const AttackRule& rule, int relation, int roll) {
  // With boost 10 and relation 40 the limit is 70, so rolls 0 to 69 attack.
  return rule.forced || roll < rule.boost - relation + kRollRange;
}

bool MapCardDraws::IsReachablePlayerLand(const ILand& land, int capitalId) {
  return land.KingdomFamily() == KingdomFamily::DERADUR && land.LandID() != 1 && land.LandID() != capitalId;
}
