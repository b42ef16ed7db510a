// Kingdom totals and proportional spending, asked for by nearly every rule and
// panel and built fresh from the lands each time: the player's total money
// over the full 88-land map (aim: under 2 µs) and a deduction spread over 40
// player lands with no listeners (aim: under 10 µs).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "engine/core/ProcessStatic.h"

namespace {

// A map of 88 lands, the first `playerLands` of them the player's.
void PublishMap(int playerLands) {
  eng::ProcessStatics::ResetAll();
  auto game = std::make_shared<GameData>(1, 1, Vector3DataType{}, Vector3DataType{}, 1, Vector3DataType{},
                                         Vector3DataType{}, 1, 1);
  game->Map->LandList = save::NewList<save::Ptr<LandData>>();
  for (int id = 1; id <= 88; ++id)
    game->Map->LandList->push_back(std::make_shared<LandData>(
        id, id <= playerLands ? KingdomFamily::DERADUR : KingdomFamily::IRONVALE, 1e6 + id, 5e5 + id, 60,
        LandLevel::Level1, 0, 0, 0, 0, 0, 0, 0, 0, LandType::Village));
  GlobalVariables::GameData = game;
}

void BM_PlayerTotalMoney(benchmark::State& state) {
  PublishMap(40);
  for (auto _ : state) benchmark::DoNotOptimize(ResourceData::GetTotalMoney(KingdomFamily::DERADUR));
  eng::ProcessStatics::ResetAll();
}
BENCHMARK(BM_PlayerTotalMoney)->Unit(benchmark::kMicrosecond);

void BM_DeductMoneyOverFortyLands(benchmark::State& state) {
  PublishMap(40);
  for (auto _ : state) ResourceData::DeductMoneyAmountProportionally(KingdomFamily::DERADUR, 1000);
  eng::ProcessStatics::ResetAll();
}
BENCHMARK(BM_DeductMoneyOverFortyLands)->Unit(benchmark::kMicrosecond);

}  // namespace
