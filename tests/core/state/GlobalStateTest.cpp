/*
 * Checks the process-wide state of the core: global counters, default remote configuration, the
 * settings asset, the development log and the number format. The code under test lives in statics
 * and in the C and C++ locales, so the fixture resets both around each test. Some tests call the
 * statics with no engine running, while others build a TestWorld where resources, scenes and
 * frames are needed. Tests that change the locale first show that the foreign format is in force,
 * then that the game replaced it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <iomanip>
#include <locale>
#include <sstream>

#include "core/state/CultureInfoManager.h"
#include "core/state/GameSettingsSO.h"
#include "core/state/GlobalVariables.h"
#include "core/state/LogManager.h"
#include "core/state/RemoteConfig.h"
#include "engine/core/ProcessStatic.h"
#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/TestWorld.h"

namespace {

class GlobalStateTest : public ::testing::Test {
 protected:
  // Resetting here as well as in TearDown gives a test the initial values even if code outside
  // this fixture touched the statics earlier in the process.
  void SetUp() override { eng::ProcessStatics::ResetAll(); }
  void TearDown() override {
    eng::ProcessStatics::ResetAll();
    // The locale belongs to the process and outlives a test. Without these two lines the comma
    // format would leak into later tests that print or parse numbers.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
  }
};

TEST_F(GlobalStateTest, InitialValues) {
  EXPECT_EQ(GlobalVariables::PrestigeLevel.Get(), 1);
  EXPECT_EQ(GlobalVariables::sessionCount.Get(), -1);
  EXPECT_EQ(GlobalVariables::GameData.Get(), nullptr);
  EXPECT_EQ(GlobalVariables::RemoteConfig.Get(), nullptr);
  EXPECT_EQ(GlobalVariables::SavedGameData.Get(), "");
}

TEST_F(GlobalStateTest, ResetStaticDataZeroesLandingsAndInstallsDefaults) {
  // The counters start at 4, 40 in sum, so the 0 below has to come from the reset and not from
  // their initial values.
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
  // rc may refer to the global itself, so the old pointer is copied before the second reset.
  // Keeping it alive also means the new object cannot reuse its address.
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
  // Counted after two calls to Setting(), so 1 also shows that the second call neither searches
  // nor complains again.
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

// A device culture that writes a decimal comma and groups thousands with points.
struct CommaCulture : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The grouping string holds digit counts as character values, not as text: "\3" means groups of
  // three, which turns 1234.5 into 1.234,5.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(GlobalStateTest, NumbersUseADecimalPointAfterTheCultureIsSet) {
  std::locale::global(std::locale(std::locale::classic(), new CommaCulture));  // the locale owns the facet
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where installed, the C functions too
  std::ostringstream before;
  before << 1234.5;
  // Proves the comma culture is active. Without this check the test could pass with
  // ApplyProcessCulture doing nothing.
  EXPECT_EQ(before.str(), "1.234,5");

  CultureInfoManager::ApplyProcessCulture();
  EXPECT_EQ(CultureInfoManager::CurrentCultureName(), "en-US");
  // A stream takes the global locale when it is constructed, so a new one is needed to see the
  // change; the earlier stream would keep its commas.
  std::ostringstream out;
  out << std::fixed << std::setprecision(1) << 1234.5;
  EXPECT_EQ(out.str(), "1234.5");
  char buffer[32];
  // snprintf follows the C locale rather than the C++ one, so it is checked separately.
  std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
  EXPECT_STREQ(buffer, "1.5");
}

TEST_F(GlobalStateTest, TheCultureIsSetInTheCreationStep) {
  eng::testing::TestWorld w;
  std::locale::global(std::locale(std::locale::classic(), new CommaCulture));
  w.NewScene().CreateObject("Culture").AddComponent<CultureInfoManager>();
  std::ostringstream before;
  before << 0.5;
  // Adding the component changes nothing yet; the culture is switched during the first frame that
  // follows.
  EXPECT_EQ(before.str(), "0,5");
  w.Frames(1);
  std::ostringstream out;
  out << 0.5;
  EXPECT_EQ(out.str(), "0.5");
}

TEST_F(GlobalStateTest, SettingsComeFromTheResources) {
  eng::testing::TestWorld w;
  auto asset = std::make_shared<GameSettingsSO>();
  asset->hasABActive = true;
  w.Engine().Resources().Register("GameSettings", asset);
  EXPECT_EQ(GameSettingsSO::Setting(), asset);
  EXPECT_FALSE(w.Logs().Has(eng::LogLevel::Error, "GameConfig not found!"));
}

TEST_F(GlobalStateTest, SettingsFileFieldsByName) {
  GameSettingsSO s;
  // Unknown keys such as "Other" are ignored, and fields absent from the text, such as
  // IsMissionLocalizationActive, keep their defaults.
  ASSERT_TRUE(GameSettingsSO::ReadFromJson(
      R"({"developementMode": true, "AB_Key": "ab_group", "RefreshDataEveryOpening": "yes", "Other": 1})",
      s));
  EXPECT_TRUE(s.developementMode);
  EXPECT_EQ(s.AB_Key, "ab_group");
  EXPECT_FALSE(s.RefreshDataEveryOpening);  // wrong type: default kept
  EXPECT_TRUE(s.IsMissionLocalizationActive);
  eng::LogCapture log;
  // The first text is valid JSON but not an object, the second does not parse; both are refused by
  // the return value.
  EXPECT_FALSE(GameSettingsSO::ReadFromJson("[1, 2]", s));
  EXPECT_FALSE(GameSettingsSO::ReadFromJson("{", s));
}

TEST_F(GlobalStateTest, LogManagerIsMadeOnFirstUseAndWritesInDevelopmentOnly) {
  eng::testing::TestWorld w;
  w.NewScene();
  LogManager* manager = LogManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->Owner().Name(), "LogManager");
  EXPECT_EQ(LogManager::Instance(), manager);
  // Logged through the same manager before the probe is set, so the build mode is evaluated at
  // each write and not fixed when the manager is made.
  manager->DebugLog("hidden line");
  LogManager::SetDevModeProbe([] { return true; });
  manager->DebugLog("shown line");
  manager->LogError("shown error");
  EXPECT_FALSE(w.Logs().Has(eng::LogLevel::Info, "hidden line"));
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Info, "shown line"));
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "shown error"));
}

}  // namespace
