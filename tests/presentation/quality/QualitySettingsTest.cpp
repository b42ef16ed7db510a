// Device quality tiers as the game scene sets them up: the start step's
// shadows and normal level, then the Android tier by memory in the first
// frame, or the iOS values without a tier.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "presentation/quality/QualitySettingsAndroid.h"
#include "presentation/scene/BuildDeviceQuality.h"

namespace {

using Tier = QualitySettingsGeneral::DeviceCapabilities;
using eng::LightShadows;

// Inputs for one simulated device. The defaults describe a 4 GB Android phone with quality
// switching on and soft light shadows, so a test sets just the fields it is about.
struct Device {
  int memoryMb = 4096;
  eng::RuntimePlatform platform = eng::RuntimePlatform::Android;
  // Lower memory bounds in GB, highest first, for the tiers HIGH, NORMAL and LOW; memory under the
  // last one gives VERY_LOW. No value means the remote config carries no thresholds.
  std::optional<std::string> thresholds = std::string("7.3/5.3/3.6");
  bool available = true;
  // Runs on the config after the thresholds are stored, so it can override any remote value. It
  // may be left empty.
  std::function<void(RemoteConfig&)> tune;
  eng::LightShadows lightShadows = eng::LightShadows::Soft;
};

Device At(int memoryMb, std::optional<std::string> thresholds = std::string("7.3/5.3/3.6"),
          eng::RuntimePlatform platform = eng::RuntimePlatform::Android) {
  Device d;
  d.memoryMb = memoryMb;
  d.thresholds = std::move(thresholds);
  d.platform = platform;
  return d;
}

// Builds a scene with one light and the quality objects for a given device and runs it until the
// settings are applied. The two pointers refer to components in the world's scene, so they are
// valid as long as the Rig is.
struct Rig {
  eng::testing::TestWorld w;
  eng::Light* light = nullptr;
  QualitySettingsGeneral* general = nullptr;

  explicit Rig(const Device& d) {
    // Memory, platform and remote config are in place before the scene is built, because the start
    // step and the first frame choose the quality from them.
    w.Device().System().memoryMb = d.memoryMb;
    w.Device().App().platform = d.platform;
    auto config = std::make_shared<RemoteConfig>();
    config->AndroidRamValues = d.thresholds;
    if (d.tune) d.tune(*config);
    GlobalVariables::RemoteConfig = config;
    eng::Scene& scene = w.NewScene();
    light = &scene.CreateObject("DirectionalLight").AddComponent<eng::Light>();
    light->shadows = d.lightShadows;
    general = &BuildDeviceQuality(scene, *light).general;
    // Set after building but before the first frame, so the start step already sees whether
    // quality switching is on.
    general->QualityManagerAvailable = d.available;
    w.Frames(2);
  }
};

TEST(DeviceQuality, AndroidTierByMemoryWithTheRemoteDefaults) {
  struct Case {
    int memoryMb;
    std::string thresholds;
    Tier tier;
    int level;
    float scale;
    std::string pipeline;
  };
  // Memory is compared in units of 1024 MB: 4096 MB is 4.0 GB, which reaches 3.6 but not 5.3, so
  // the tier is LOW. 7680 MB is exactly 7.5 GB and gives HIGH, while one megabyte less gives
  // NORMAL. The last row shows that spaces around the numbers are accepted.
  const std::vector<Case> cases = {
      {4096, "7.3/5.3/3.6", Tier::LOW, 1, 0.9f, "LowPipeline"},
      {8192, "7.3/5.3/3.6", Tier::HIGH, 3, 1.0f, "HighPipeline"},
      {3072, "7.3/5.3/3.6", Tier::VERY_LOW, 0, 0.85f, "VeryLowPipeline"},
      {6144, "7.3/5.3/3.6", Tier::NORMAL, 2, 1.0f, "MediumPipeline"},
      // Exactly at a threshold counts as reaching it.
      {7680, "7.5/5.3/3.6", Tier::HIGH, 3, 1.0f, "HighPipeline"},
      {7679, "7.5/5.3/3.6", Tier::NORMAL, 2, 1.0f, "MediumPipeline"},
      {2048, " 6 / 4 / 2 ", Tier::LOW, 1, 0.9f, "LowPipeline"},
  };
  for (const Case& c : cases) {
    Rig r(At(c.memoryMb, c.thresholds));
    const std::string what = std::to_string(c.memoryMb) + " MB, " + c.thresholds;
    EXPECT_EQ(r.general->CurrentDeviceCapability, c.tier) << what;
    EXPECT_EQ(r.general->_qualityIndex, c.level) << what;
    EXPECT_EQ(eng::Quality::Level(), c.level) << what;
    EXPECT_EQ(eng::Quality::ActivePipeline().name, c.pipeline) << what;
    EXPECT_FLOAT_EQ(eng::Quality::ActivePipeline().renderScale, c.scale) << what;
    // Shadows: soft for all, then the normal level's hard shadows; the tier leaves them.
    EXPECT_EQ(r.light->shadows, LightShadows::Hard) << what;
    EXPECT_TRUE(r.general->_isShadowsOn);
    // A fallback to the normal tier would log a warning, so none here shows that the thresholds
    // were really read.
    EXPECT_EQ(r.w.Logs().Count(eng::LogLevel::Warning), 0) << r.w.Logs().Dump();
  }
}

TEST(DeviceQuality, ThresholdsThatAreNotThreeNumbersGiveTheNormalTier) {
  const std::vector<std::optional<std::string>> broken = {std::string("7.3/5.3"), std::string("7.3/five/3.6"),
                                                          std::string(""), std::string("7,3/5,3/3,6"),
                                                          std::nullopt};
  for (const auto& thresholds : broken) {
    // With readable default thresholds 3072 MB would give VERY_LOW, so NORMAL here can come from
    // the fallback alone.
    Rig r(At(3072, thresholds));
    const std::string what = thresholds.value_or("(none)");
    EXPECT_EQ(r.general->CurrentDeviceCapability, Tier::NORMAL) << what;
    EXPECT_EQ(eng::Quality::Level(), 2) << what;
    EXPECT_EQ(eng::Quality::ActivePipeline().name, "MediumPipeline") << what;
    EXPECT_TRUE(r.w.Logs().Has(eng::LogLevel::Warning, "are not three numbers")) << what;
    EXPECT_EQ(r.w.Logs().Count(eng::LogLevel::Error), 0) << r.w.Logs().Dump();
  }
}

TEST(DeviceQuality, SwitchedOffChangesNeitherShadowsNorQuality) {
  // 8 GB would reach HIGH if the switch were on, so a quality step that ran in spite of it would
  // show.
  Device d = At(8192);
  d.available = false;
  Rig r(d);
  EXPECT_EQ(r.light->shadows, LightShadows::Soft);  // the light's own setting
  EXPECT_EQ(eng::Quality::Level(), 2);              // the engine's start level
  // Level 2 is also what the normal tier sets, but that tier brings "MediumPipeline"; the name
  // "Default" tells the untouched start state apart from it.
  EXPECT_EQ(eng::Quality::ActivePipeline().name, "Default");
  EXPECT_EQ(QualitySettingsGeneral::Instance(), nullptr);
  EXPECT_FALSE(r.w.FindAll<QualitySettingsAndroid>().front()->_isSetted);
}

TEST(DeviceQuality, IosTakesTheIosShadowsAndNormalLevelWithoutATier) {
  Device d = At(8192, std::string("7.3/5.3/3.6"), eng::RuntimePlatform::Ios);
  // The light starts without shadows and the config asks for level 1 instead of the start level 2,
  // so both results must come from the iOS values.
  d.lightShadows = LightShadows::None;
  d.tune = [](RemoteConfig& c) {
    c.ToggleShadowForAllIOS = 1;
    c.ToggleShadowForNormalLevelIOS = 2;
    c.QualityIndexForNormalLevelIOS = 1;
  };
  Rig r(d);
  EXPECT_TRUE(r.general->_isIOS);
  EXPECT_EQ(r.light->shadows, LightShadows::Soft);
  EXPECT_EQ(eng::Quality::Level(), 1);
  // The field keeps this value when no tier is chosen; on Android the same 8192 MB would give
  // HIGH.
  EXPECT_EQ(r.general->CurrentDeviceCapability, Tier::VERY_LOW) << "no tier is computed";
  EXPECT_EQ(eng::Quality::ActivePipeline().name, "Default");
  EXPECT_TRUE(r.w.FindAll<QualitySettingsAndroid>().empty());
}

}  // namespace
