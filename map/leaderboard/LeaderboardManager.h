#pragma once
// The loot leaderboard. Nothing is fetched: each rival land's loot grows on
// the device from the wall clock, the land's growth rate and the player's
// income per second, and is kept in the land's record (AIStealMoeny,
// LastUpdatedUnix) so that it goes on growing between openings. The
// player's figure is what the dice board's raids and steals brought in.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class LeaderboardManager : public eng::Component {
 public:
  struct LeaderboardEntry {
    std::string LandName;
    double Coins = 0;
    bool IsPlayer = false;
    int Rank = 0;
  };

  // The growth rate of each land, by land id minus one.
  std::vector<float> landsFakeGrowthRate;
  eng::Event<const std::vector<LeaderboardEntry>&> OnLeaderboardReady;

  // Grows every rival land up to now, ranks them with the player (high to
  // low, equal figures in list order with the player last) and raises
  // OnLeaderboardReady with the list.
  void UpdateLeaderboard();
  // The rate at index min(landId, length) - 1; -1 with no rates.
  float GetGrowthRate(int landId) const;
  // The wall clock's UTC time in Unix seconds.
  static std::int64_t GetUnixNow();
};
