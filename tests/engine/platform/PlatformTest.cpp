/*
 * Drives the static platform calls and the local web client inside a TestWorld. Each test builds
 * its rig first, then works on the services that DeviceServices::Current() returns. Pausing
 * travels from Application to a probe component that records the calls, while web requests are
 * queued at once and resolved as the world advances frames, so results are read after stepping.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/LocalWebClient.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

struct PlatformRig {
  testing::TestWorld world;
};

class PauseProbe : public Component {
 public:
  std::vector<bool> pauses;
  void OnAppPause(bool paused) override { pauses.push_back(paused); }
};

TEST(Application, DefaultsToAndroidRecordsUrlsAndPausesComponents) {
  PlatformRig rig;
  EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
  EXPECT_FALSE(Application::IsEditor());
  EXPECT_EQ(SystemInfo::MemoryMb(), 4096);
  Application::SetTargetFrameRate(60);
  EXPECT_EQ(Application::TargetFrameRate(), 60);
  Application::OpenUrl("mailto:support@example.com?subject=Kingdom%20-%20Feedback");
  EXPECT_EQ(DeviceServices::Current().App().OpenedUrls().size(), 1u);

  auto& probe = rig.world.NewScene().CreateObject("Probe").AddComponent<PauseProbe>();
  rig.world.Frames(1);
  // The frame run before this makes the probe part of the running scene when the pause is
  // broadcast.
  Application::SetPaused(true);
  Application::SetPaused(true);  // no change, no second call
  Application::SetPaused(false);
  EXPECT_EQ(probe.pauses, (std::vector<bool>{true, false}));
}

TEST(LocalWebClient, AnswersFromRoutesOnTheFrameLoop) {
  PlatformRig rig;
  auto& web = DeviceServices::Current().Web();
  const auto file = rig.world.DataDir() / "page.csv";
  std::ofstream(file) << "\"Id\",\"Value\"";
  // The last field is a delay in seconds. With 0 a request completes in the next frame; config, at
  // 0.5, is still pending after that frame and completes once another 0.5 s has passed.
  web.SetRoute("https://sheets/page", WebRoute{200, {}, file, {}, 0});
  web.SetRoute("https://api/config", WebRoute{200, R"({"ab":2})", {}, {}, 0.5});
  web.SetRoute("https://api/down", WebRoute{500, {}, {}, "HTTP/1.1 500 Internal Server Error", 0});

  WebRequest page = web.Get("https://sheets/page");
  WebRequest config = web.Post("https://api/config", "{}", {{"Content-Type", "application/json"}});
  WebRequest down = web.Get("https://api/down");
  WebRequest missing = web.Get("https://nowhere");
  EXPECT_FALSE(page.IsDone());
  rig.world.Frames(1);
  EXPECT_TRUE(page.Succeeded());
  EXPECT_EQ(page.Text(), "\"Id\",\"Value\"");
  EXPECT_FALSE(config.IsDone());
  EXPECT_FALSE(down.Succeeded());
  EXPECT_EQ(down.ResponseCode(), 500);
  EXPECT_EQ(missing.ResponseCode(), 404);
  rig.world.Seconds(0.5);
  EXPECT_TRUE(config.Succeeded());
  EXPECT_EQ(config.Text(), R"({"ab":2})");
  // Requests are logged in sending order, so index 1 is the POST to the config route.
  EXPECT_EQ(web.Requests().at(1).headers.at("Content-Type"), "application/json");
}

}  // namespace
}  // namespace eng
