// The price of a building's next level, which the upgrade buttons and arrows
// ask for every building at every money change: at level 200 it should stay
// well under a microsecond.
#include <benchmark/benchmark.h>

#include "village/buildings/BuildingManager.h"

namespace {

void BM_UpgradePriceAtLevel200(benchmark::State& state) {
  BuildingManager manager;
  ContainerUpgradeData row;
  row.basePrice = 100;
  row.maxPrice = 2000000000;
  row.pricemulti1 = 1.3f;
  row.pricemulti2 = 1.25f;
  row.pricemulti3 = 1.2f;
  row.pricemulti4 = 1.15f;
  row.pricestart2 = 5;
  row.pricestart3 = 10;
  row.pricestart4 = 15;
  for (auto _ : state) benchmark::DoNotOptimize(manager.CalculatePrice(row, 200));
}
BENCHMARK(BM_UpgradePriceAtLevel200)->Unit(benchmark::kNanosecond);

}  // namespace
