/*
 * Simulates the rival kingdoms' loot and ranks it against the player's. An update reads the clock
 * once, advances each rival's saved figure by the seconds since its own last stamp, writes both
 * back, then sorts and raises the event within the same call, so listeners must subscribe
 * beforehand. With no map or land list the event still goes out, with an empty list.
 */
#include "map/leaderboard/LeaderboardManager.h"

#include <algorithm>
#include <cmath>

#include "core/neighbours/IIncomeManager.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "engine/Engine.h"
#include "engine/random/Random.h"
#include "engine/time/WallClock.h"

namespace {

constexpr float kDefaultGrowthRate = 0.2f;
constexpr const char* kPlayerName = "DERADUR";

}  // namespace

float LeaderboardManager::GetGrowthRate(int landId) const {
  if (landsFakeGrowthRate.empty()) return -1;
  const int length = static_cast<int>(landsFakeGrowthRate.size());
  // Ids outside the table use its nearest end: with 5 rates, id 9 gives min(9, 5) - 1 = 4, and id
  // 0 gives -1, clamped to 0.
  const int index = std::clamp(std::min(landId, length) - 1, 0, length - 1);
  return landsFakeGrowthRate[static_cast<std::size_t>(index)];
}

std::int64_t LeaderboardManager::GetUnixNow() {
  const eng::DateTime now = eng::Engine::Current().Wall().UtcNow();
  return (now.Ticks() - eng::DateTime::UnixEpochTicks) / eng::TimeSpan::TicksPerSecond;
}

void LeaderboardManager::UpdateLeaderboard() {
  const auto& game = GlobalVariables::GameData.Get();
  MapData* map = game ? game->Map.get() : nullptr;
  std::vector<LeaderboardEntry> entries;
  if (map && map->LandList) {
    const std::int64_t now = GetUnixNow();
    const IIncomeManager* income = IIncomeManager::Current();
    const double perSecond = income ? income->GetIncomePerSecond() : 0;
    for (const save::Ptr<LandData>& land : *map->LandList) {
      if (!land || land->Family == KingdomFamily::DERADUR || land->Family == KingdomFamily::FREE_LAND)
        continue;
      double elapsed = 0;
      double start = 0;
      // A negative figure marks a land not yet started: it begins at 0 with some random seconds of
      // growth.
      if (land->AIStealMoeny < 0) {
        elapsed = eng::Random::Range(1, 60);
      } else {
        elapsed = static_cast<double>(now - land->LastUpdatedUnix);
        start = land->AIStealMoeny;
      }
      float growth = GetGrowthRate(land->LandID);
      // Also catches the -1 of an empty table and, because the test is negated, a NaN rate.
      if (!(growth > 0)) growth = kDefaultGrowthRate;
      // The sine shifts growth by at most 3 percent, out of step between lands: 100 s at rate 0.2
      // and income 50 give 1000, plus or minus 30.
      const double wave = std::sin(static_cast<double>(now) * 0.001 + static_cast<double>(land->LandID) * 37);
      const double value = start + elapsed * growth * (1 + 0.03 * wave) * perSecond;
      land->AIStealMoeny = static_cast<float>(value);
      land->LastUpdatedUnix = now;
      entries.push_back({std::string(KingdomFamilyName(land->Family)), value, false, 0});
    }
    entries.push_back({kPlayerName, map->totalStealMoney + map->totalRaidMoney, true, 0});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.Coins > b.Coins; });
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].Rank = static_cast<int>(i) + 1;
  OnLeaderboardReady.Raise(entries);
}
