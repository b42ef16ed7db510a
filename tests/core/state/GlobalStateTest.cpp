#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "core/state/CultureInfoManager.h"
#include "core/state/GameSettingsSO.h"
#include "core/state/GlobalVariables.h"
#include "core/state/LogManager.h"
#include "core/state/RemoteConfig.h"
#include "engine/core/ProcessStatic.h"
#include "engine/log/Log.h"

namespace {

class GlobalStateTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::ProcessStatics::ResetAll(); }
  void TearDown() override { eng::ProcessStatics::ResetAll(); }
};

TEST_F(GlobalStateTest, InitialValues) {
  EXPECT_EQ(GlobalVariables::PrestigeLevel.Get(), 1);
  EXPECT_EQ(GlobalVariables::sessionCount.Get(), -1);
  EXPECT_EQ(GlobalVariables::GameData.Get(), nullptr);
  EXPECT_EQ(GlobalVariables::RemoteConfig.Get(), nullptr);
  EXPECT_EQ(GlobalVariables::SavedGameData.Get(), "");
}

TEST_F(GlobalStateTest, ResetStaticDataZeroesLandingsAndInstallsDefaults) {
  for (auto* c :
       {&GlobalVariables::landCountGo, &GlobalVariables::landCountRaid, &GlobalVariables::landCountDice,
        &GlobalVariables::landCountSteal, &GlobalVariables::landCountEmpty, &GlobalVariables::landCountShield,
        &GlobalVariables::landCountHappiness, &GlobalVariables::landCountLowReward,
        &GlobalVariables::landCountHighReward, &GlobalVariables::landCountPopulation})
    *c = 4;
  GlobalVariables::ResetStaticData();
  EXPECT_EQ(GlobalVariables::landCountGo.Get() + GlobalVariables::landCountRaid.Get() +
                GlobalVariables::landCountDice.Get() + GlobalVariables::landCountSteal.Get() +
                GlobalVariables::landCountEmpty.Get() + GlobalVariables::landCountShield.Get() +
                GlobalVariables::landCountHappiness.Get() + GlobalVariables::landCountLowReward.Get() +
                GlobalVariables::landCountHighReward.Get() + GlobalVariables::landCountPopulation.Get(),
            0);
  const auto& rc = GlobalVariables::RemoteConfig.Get();
  ASSERT_NE(rc, nullptr);
  EXPECT_EQ(rc->DefaultControlGroup, 0);
  EXPECT_EQ(rc->DefaultControlTest, 1);
  EXPECT_EQ(rc->AndroidRamValues, "7.3/5.3/3.6");
  EXPECT_EQ(rc->DefaultLevelOrder, "1/2/3/4");
  EXPECT_EQ(rc->CurrentLevelOrder, std::nullopt);
  EXPECT_EQ(rc->ToggleShadowForAll, 2);
  EXPECT_FLOAT_EQ(rc->RenderScaleForVeryLowEnd, 0.85f);
  EXPECT_EQ(rc->ToggleShadowForHighEndIOS, 2);
  auto first = rc;
  GlobalVariables::ResetStaticData();
  EXPECT_NE(GlobalVariables::RemoteConfig.Get(), first);
}

TEST_F(GlobalStateTest, MissingSettingsAssetIsReportedAndDefaultsServe) {
  eng::LogCapture log;
  auto s = GameSettingsSO::Setting();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->IsMissionLocalizationActive);
  EXPECT_FALSE(s->hasABActive);
  EXPECT_EQ(s->AB_Key, std::nullopt);
  EXPECT_EQ(GameSettingsSO::Setting(), s);  // kept
  EXPECT_EQ(log.Count(eng::LogLevel::Error, "GameConfig not found!"), 1);
}

TEST_F(GlobalStateTest, LogManagerWritesOnlyInDevelopmentBuilds) {
  eng::LogCapture log;
  EXPECT_FALSE(LogManager::CheckIsDevMode());
  LogManager::SetDevModeProbe([] { return true; });
  EXPECT_TRUE(LogManager::CheckIsDevMode());
  LogManager::SetDevModeProbe([] { return false; });
  EXPECT_FALSE(LogManager::CheckIsDevMode());
  EXPECT_EQ(LogManager::Instance(), nullptr);  // no engine running: nothing to attach to
}

TEST_F(GlobalStateTest, NumbersUseADecimalPointAfterTheCultureIsSet) {
  // Pretend a device culture that writes a decimal comma, where one is installed.
  const bool haveComma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  CultureInfoManager::ApplyProcessCulture();
  EXPECT_EQ(CultureInfoManager::CurrentCultureName(), "en-US");
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
  EXPECT_STREQ(buffer, "1.5");
  std::ostringstream out;
  out << 1234.5;
  EXPECT_EQ(out.str(), "1234.5");
  if (!haveComma) GTEST_LOG_(INFO) << "no comma culture installed; checked the point only";
}

}  // namespace
