// The boot: the A/B group from the publisher's SDK, the timed hand-over to
// the game scene, the content refresh it waits for and the developer's
// progress reset.
#include "core/boot/RemoteConfigController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/SheetDataImporter.h"
#include "core/data/SpreadsheetContainer.h"
#include "core/save/SaveLoadController.h"
#include "core/state/GameSettingsSO.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/Sdks.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"

namespace {

constexpr double kReady = 1.0;
constexpr double kFrame = 1.0 / 64;

// Sets up a whole boot scene with a scripted publisher SDK and sheet service. Settings, scripts
// and the game scene are registered before the components are added, and the first frame runs
// last, so the controller starts with everything it reads already in place.
struct Boot {
  eng::testing::TestWorld w;
  std::shared_ptr<GameSettingsSO> settings = std::make_shared<GameSettingsSO>();
  RemoteConfigController* controller = nullptr;
  EconomyDataUpdater* updater = nullptr;
  std::vector<double> activations;
  std::vector<std::string> toasts;
  std::optional<double> downloadedAt;

  explicit Boot(bool abActive = true, bool refresh = false) {
    settings->hasABActive = abActive;
    settings->AB_Key = "economy_group";
    settings->RefreshDataEveryOpening = refresh;
    w.Engine().Resources().Register(GameSettingsSO::kResourcePath, settings);
    w.Sdk().Publisher().Script().readyAfter = kReady;
    w.Sdk().Publisher().Script().remoteInts["economy_group"] = 2;
    w.Engine().Scenes().Register(
        "GameScene", [](eng::Scene& s) { s.CreateObject("GameMarker"); }, 1);

    eng::Scene& scene = w.NewScene("Boot");
    eng::SceneObject& object = scene.CreateObject("RemoteConfigController");
    auto& importer = object.AddComponent<SheetDataImporter>();
    importer.sheets = &w.Sdk().Sheets();
    updater = &object.AddComponent<EconomyDataUpdater>();
    auto container = std::make_shared<SpreadsheetContainer>("Group2");
    container->documentId = "sheet-2";
    container->TickAllPages();
    // Each page is given a header line and no rows, so a download finds a text for every ticked
    // page. A page missing from the script would not be covered by this set-up.
    for (const auto& page : SpreadshetContent::PageFields())
      w.Sdk().Sheets().Script().pages[page.pageName] = "\"Id\"\n";
    // The same container fills all three slots, so whichever group index the boot picks, the
    // download goes to sheet-2.
    updater->Containers = {container, container, container};
    updater->Importer = &importer;
    updater->showToast = [this](const std::string& text, float) {
      toasts.push_back(text);
      // The completion toast is the only sign of a finished download recorded here, so
      // downloadedAt stays empty when the download fails. Changing the toast text breaks the
      // timing test that relies on it.
      if (text == "Economy Download Completed") downloadedAt = eng::Time::Now();
    };
    controller = &object.AddComponent<RemoteConfigController>();
    controller->dataUpdater = updater;
    controller->fillBar = [this] { activations.push_back(eng::Time::Now()); };
    controller->showToast = [this](const std::string& text, float seconds) {
      // std::to_string(1.5f) gives "1.500000", and its first three characters leave "1.5", which
      // keeps the expected texts short.
      toasts.push_back(text + " (" + std::to_string(seconds).substr(0, 3) + ")");
    };
    w.Frames(1);
    // As the boot's developer panel decides with content refresh on.
    if (refresh) controller->isEconomSet = false;
  }
  bool InGameScene() { return w.Engine().Scenes().ActiveScene().Name() == "GameScene"; }
};

TEST(Boot, TheAbGroupComesFromThePublisherOnlyWhileAbTestingIsOn) {
  // The publisher script holds group 2 in both rounds. With A/B testing on that 2 is stored, and
  // with it off the stored group is 1, so the scripted value must have been ignored.
  for (const auto& [active, group] : {std::pair{true, 2}, {false, 1}}) {
    Boot b(active);
    b.w.Seconds(kReady + 0.1);
    EXPECT_TRUE(b.controller->PublisherReady());
    // The fallback of -1 tells a key that was never written apart from a stored group.
    EXPECT_EQ(eng::Prefs::GetInt("AB_Key", -1), group) << active;
    EXPECT_EQ(b.w.Sdk().Publisher().Log().Count("NotifyTimeBasedGameStarted"), 1);
  }
}

TEST(Boot, TheGameSceneIsAllowedOnceFiveSecondsAfterTheSdkIsReady) {
  Boot b;
  b.w.Until([&] { return b.controller->Triggered(); }, 10);
  // The hand-over is triggered at 1 + 3 = 4 seconds and the activation follows at 1 + 5 = 6, so
  // two seconds lie between them. The tolerance of two frames is 1/32 of a second.
  EXPECT_NEAR(eng::Time::Now(), kReady + 3, 2 * kFrame);
  b.w.Until([&] { return !b.activations.empty(); }, 10);
  EXPECT_NEAR(b.activations.front(), kReady + 5, 2 * kFrame);
  EXPECT_TRUE(b.controller->sceneLoader->allowActivation);
  b.w.Seconds(5);
  EXPECT_EQ(b.activations.size(), 1u);  // ForceStart found the scene triggered
  EXPECT_TRUE(b.InGameScene());
  // The controller survives into the game scene.
  EXPECT_EQ(RemoteConfigController::Instance(), b.controller);
}

TEST(Boot, AHandOverAskedBeforeTheSdkIsReadyIsCheckedAgainEveryHalfSecond) {
  Boot b;
  b.w.Seconds(0.2);
  const double asked = eng::Time::Now();
  b.controller->ToTheNextScene();
  EXPECT_FALSE(b.controller->Triggered());
  b.w.Until([&] { return b.controller->Triggered(); }, 10);
  // The request comes at about 0.2 s and the SDK is ready at 1.0 s. The re-check at about 0.7 s is
  // still too early and the one at about 1.2 s passes, one second after the request. That is well
  // before the regular trigger at 4 s.
  EXPECT_NEAR(eng::Time::Now() - asked, 1.0, 2 * kFrame) << "the second re-check after the ready call";
}

TEST(Boot, WithContentRefreshTheActivationComesTwoSecondsAfterTheDownload) {
  Boot b(true, true);
  b.w.Until([&] { return !b.activations.empty(); }, 20);
  ASSERT_TRUE(b.downloadedAt);
  EXPECT_GT(*b.downloadedAt, kReady + 3);
  // The two seconds now count from the end of the download instead of from a fixed moment after
  // the SDK is ready, so a slow download pushes the activation back by the same amount.
  EXPECT_NEAR(b.activations.front() - *b.downloadedAt, 2, 2 * kFrame);
  EXPECT_EQ(eng::Prefs::GetInt("AB_Key", -1), 2);
  EXPECT_TRUE(*SaveLoadController::forcedEconomyChangeDetected);
  EXPECT_EQ(*SaveLoadController::forcedEconomyChangeIndex, 2);
}

TEST(Boot, AFailedDownloadStillHandsOverWithoutTheCompletedMessage) {
  Boot b(true, true);
  // The failure is scripted after the boot is built but before the SDK is ready, so the download
  // has not yet begun.
  b.w.Sdk().Sheets().Script().failAtPage = "IntValue";
  b.w.Until([&] { return b.InGameScene(); }, 30);
  EXPECT_TRUE(b.InGameScene());
  EXPECT_TRUE(b.w.Logs().Has(eng::LogLevel::Error, "Content import failed"));
  // The whole list is compared, so a completion toast or any other extra message would fail the
  // test too.
  EXPECT_EQ(b.toasts, std::vector<std::string>{"Downloading Started..."});
}

TEST(Boot, TheProgressResetTogglesAndSaysSo) {
  Boot b;
  b.controller->OnClickResetProgress();
  // The flag is static, not a field of the controller. The first click must turn it on, so it has
  // to be off when the test begins.
  EXPECT_TRUE(*SaveLoadController::forcedResetGameProgress);
  b.controller->OnClickResetProgress();
  EXPECT_FALSE(*SaveLoadController::forcedResetGameProgress);
  EXPECT_EQ(b.toasts,
            (std::vector<std::string>{"Progress Reset: True (1.5)", "Progress Reset: False (1.5)"}));
}

TEST(Boot, ASecondControllerRemovesItself) {
  Boot b;
  // The duplicate lives in another scene, so the check for an existing controller has to work
  // across scenes. The first one stays the instance, and one frame is enough for the second to go.
  eng::SceneObject& other = b.w.NewScene("Other").CreateObject("RemoteConfigController");
  other.AddComponent<RemoteConfigController>();
  b.w.Frames(1);
  EXPECT_EQ(RemoteConfigController::Instance(), b.controller);
  EXPECT_EQ(b.w.Find<RemoteConfigController>("RemoteConfigController"), b.controller);
}

}  // namespace
