// Cost of one frame of the full sample village in the village view: its 22
// buildings Unlocked and running their cycles and bars, 60 hired movers of
// every kind (rubble and stone carts, order carts, farm workers, wood
// cutters and miners) on their trips, the trees regrowing and the mines
// refilling, in the game scene's core and presentation.
#include <benchmark/benchmark.h>

#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/testing/TestWorld.h"
#include "tests/presentation/scene/PresentationRig.h"
#include "village/scene/BuildVillageObjects.h"
#include "village/vehicles/Vehicle.h"
#include "village/wood/Wood.h"

namespace {

void BM_AFrameOfTheFullVillage(benchmark::State& state) {
  eng::testing::TestWorld w;
  PresentationRig rig = PresentationRig::Build(w);
  GameData& game = *GlobalVariables::GameData.Get();
  game.Tutorial->IsTycoonActive = true;
  game.Tutorial->TycoonStepsCompleted = true;
  for (const char* b : {"CarriageCarriage",
                        "HouseHouse_1",
                        "HouseHouse_2",
                        "HouseHouse_3",
                        "HouseHouse_4",
                        "HouseHouse_5",
                        "HouseHouse_6",
                        "HouseHouse_7",
                        "FarmFarm",
                        "CookhouseCookhouse",
                        "WatermillWatermill",
                        "StoneyardStoneyard",
                        "StoneCuttingStoneCutting",
                        "TradePostTradePost",
                        "FoodPostFoodPost",
                        "TownHallTownHall",
                        "BarracksBarracks",
                        "RoyalhouseRoyalhouse",
                        "SawmillSawmill",
                        "BlacksmithBlacksmith",
                        "RoyalGardenRoyalGarden",
                        "TavernTavern"})
    game.SetInt(std::string(b) + "Unlocked", 1);
  game.SetInt("Carriage_Carriage_HandCart_Hire", 8);
  game.SetInt("StoneCutting_StoneCutting_Hire", 6);
  game.SetInt("TradePost_TradePost_OrderCart_Hire", 6);
  game.SetInt("TownHall_TownHall_Farmer_Hire", 10);
  game.SetInt("TownHall_TownHall_WoodCutter_Hire", state.range(0) ? 0 : 15);
  game.SetInt("Blacksmith_Blacksmith_Hire", state.range(0) ? 0 : 15);
  BuildVillageObjects(*w.Engine().Scenes().LoadedScenes().front());
  w.Frames(1);
  rig.To(GameStates::TYCOON);
  w.Seconds(60);  // the movers spread out on their trips

  for (auto _ : state) w.Frames(1);
  // Argument 1: the same village without its 30 wood cutters and miners.
  state.counters["movers"] = static_cast<double>(eng::FindObjectsOfType<Vehicle>().size());
  state.counters["trees"] = static_cast<double>(eng::FindObjectsOfType<Wood>().size());
  state.SetLabel(state.range(0) ? "time per frame, no wood cutters or miners" : "time per frame");
}

}  // namespace

BENCHMARK(BM_AFrameOfTheFullVillage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
