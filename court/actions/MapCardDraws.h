#pragma once
// The rules by which the map view's cards choose their lands and decide on
// an enemy attack, each given the roll it needs (a uniform integer below
// kRollRange), so that every outcome's share can be counted over all rolls.
#include <cstddef>
#include <functional>
#include <vector>

class ILand;

class MapCardDraws {
 public:
  static constexpr int kRollRange = 100;
  // Below this roll the foreign card's land borders the player's lands.
  static constexpr int kBorderShare = 80;
  // Below this roll, with more than kRecentLands lands owned, the owner card
  // is about one of the kRecentLands lands gained last.
  static constexpr int kRecentShare = 80;
  static constexpr std::size_t kRecentLands = 4;

  // The first index of the owned lands (in the order they were gained) that
  // the owner card draws from; it draws up to the last.
  static std::size_t OwnedLandStart(std::size_t ownedCount, int roll);

  // Every viable neighbour of every owned land, in order, once per border:
  // a land that borders three of the player's lands is there three times.
  static std::vector<ILand*> BorderCandidates(const std::vector<ILand*>& ownedLands,
                                              const std::function<bool(ILand*)>& viable);

  // The content values of an enemy attack for the player's land count, and
  // the development switch that turns every eligible foreign card into one.
  struct AttackRule {
    int relationLimit = 0;
    int delay = 0;
    int boost = 0;
    bool forced = false;
  };
  // An attack is considered when the relation is below the limit and either
  // the switch is set or the player owns more than one land and more foreign
  // cards than the delay have passed since the last attack.
  static bool AttackConsidered(const AttackRule& rule, int relation, std::size_t ownedLands,
                               int mapAttackDelay);
  // A considered attack is taken on rolls below boost - relation + 100 (on every roll with the switch).
  static bool AttackTaken(const AttackRule& rule, int relation, int roll);

  // A player land that an attack may reach across a border: the player's,
  // neither land 1 nor the capital.
  static bool IsReachablePlayerLand(const ILand& land, int capitalId);
};
