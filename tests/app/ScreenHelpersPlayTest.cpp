// The built program in play mode on simulated devices: the quality tier of
// the device's memory, the HUD's safe-area panel refitted when the safe area
// changes, and the decision card's see-through control.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/testing/DotNetProgram.h"
#include "engine/testing/GameProgram.h"

namespace {

namespace fs = std::filesystem;

class ScreenHelpersPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(eng::testing::GameProgram())) << "build the kingdom program first";
    dir_ = fs::temp_directory_path() / ("kingdom-screen-play-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Play(const std::string& options, const std::string& script) {
    std::ofstream(dir_ / "script.txt") << script;
    return eng::testing::RunShell("'" + eng::testing::GameProgram().string() +
                                  "' play --fresh --seed 5 --data '" + (dir_ / "save").string() + "' " +
                                  options + " < '" + (dir_ / "script.txt").string() + "'")
        .out;
  }
  fs::path dir_;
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
