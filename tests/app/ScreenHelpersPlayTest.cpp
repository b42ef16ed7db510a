// The built program in play mode on simulated devices: the quality tier of
// the device's memory, the HUD's safe-area panel refitted when the safe area
// changes, and the decision card's see-through control.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/testing/GameProgram.h"

namespace {

class ScreenHelpersPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(eng::testing::GameProgram())) << "build the kingdom program first";
  }
  std::string Play(const std::string& options, const std::string& script) {
    return play_.Play(script, 5, "--fresh " + options);
  }
  eng::testing::PlayFolder play_{"kingdom-screen-play"};
};

TEST_F(ScreenHelpersPlay, AFourGigabytePhoneWithANotchDrawsLowAndTheHudPanelRefits) {
  const std::string out =
      Play("--memory 4096 --safe-area 0,0,1080,1824", "device\nsafearea 0 0 1080 1920\ndevice\nquit\n");
  EXPECT_NE(
      out.find("> device\ndevice android 4096 MB tier LOW quality 1 \"Low\" scale 0.90 light TreeLight\n"
               "safe area 0,0 1080x1824 panel top +40\n"),
      std::string::npos)
      << out;
  // Turned so that the notch leaves the top: the panel reaches the top edge again.
  EXPECT_NE(
      out.find("> device\ndevice android 4096 MB tier LOW quality 1 \"Low\" scale 0.90 light TreeLight\n"
               "safe area 0,0 1080x1920 panel top +0\n"),
      std::string::npos)
      << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

TEST_F(ScreenHelpersPlay, IosKeepsItsNormalLevelAndABigAndroidPhoneDrawsHigh) {
  const std::string ios = Play("--platform ios --memory 2048", "device\nquit\n");
  EXPECT_NE(ios.find("device ios 2048 MB quality 2 \"Medium\" scale 1.00"), std::string::npos) << ios;
  const std::string android = Play("--memory 8192", "device\nquit\n");
  EXPECT_NE(android.find("device android 8192 MB tier HIGH quality 3 \"High\" scale 1.00"), std::string::npos)
      << android;
}

}  // namespace
