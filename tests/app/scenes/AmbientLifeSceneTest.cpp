// The village's ambient life in the game scene the program boots: the
// flock, the cloud groups, the fire spots with the fireman at the depot, the
// pause manager (a new village has no mover to pause yet), the encounter button
// (hidden) and the incident timer.
#include <gtest/gtest.h>

#include "app/boot/GameBoot.h"
#include "app/scenes/GameScene.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/testing/TestWorld.h"
#include "village/ambient/BirdsController.h"
#include "village/ambient/CloudManager.h"
#include "village/ambient/EncountersUIController.h"
#include "village/ambient/RandomFireManager.h"
#include "village/ambient/RandomPause.h"
#include "village/ambient/RandomPauseManager.h"
#include "village/ambient/VillageIncidentTimer.h"
#include "village/vehicles/OrderCart.h"

namespace {

TEST(AmbientLifeScene, TheGameSceneHoldsTheVillagesAmbientLife) {
  eng::testing::TestWorld w;
  bool built = false;
  app::StartGame(w.Engine(), app::BootOptions{}, [&built](const app::GameSceneObjects&) { built = true; });
  ASSERT_TRUE(w.Until([&built] { return built; }, 10));
  w.Seconds(1);

  const auto* birds = eng::FindObjectOfType<BirdsController>();
  ASSERT_NE(birds, nullptr);
  EXPECT_GE(birds->_ways.size(), 2u);
  const auto* clouds = CloudManager::RegisteredInstance();
  ASSERT_NE(clouds, nullptr);
  EXPECT_GE(clouds->_clouds.size(), 5u);
  const auto* fires = eng::FindObjectOfType<RandomFireManager>();
  ASSERT_NE(fires, nullptr);
  EXPECT_GE(fires->_randomFireList.size(), 3u);
  ASSERT_NE(fires->_fireman.Get(), nullptr);
  const Waypoint* depot = fires->_fireman->GetTargetWaypoint();
  ASSERT_NE(depot, nullptr);
  EXPECT_EQ(depot->Name(), "Carriage_Waypoint");
  EXPECT_EQ(fires->_fireman->GetTransform().Position(), depot->Position());

  const auto* pauses = RandomPauseManager::RegisteredInstance();
  ASSERT_NE(pauses, nullptr);
  EXPECT_EQ(eng::FindObjectOfType<OrderCart>(), nullptr) << "a new village has hired no cart yet";
  EXPECT_TRUE(pauses->Units().empty());
  const auto* encounters = EncountersUIController::RegisteredInstance();
  ASSERT_NE(encounters, nullptr);
  EXPECT_FALSE(encounters->IsEncounterButtonShown());
  const auto* timer = eng::FindObjectOfType<VillageIncidentTimer>();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->pauses.Get(), pauses);
  EXPECT_EQ(timer->fires.Get(), fires);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
}

}  // namespace
