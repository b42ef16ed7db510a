/*
 * Builds the whole game scene, the core objects first and the presentation objects on top of them,
 * and checks how the two work together once frames run. Device values such as language, memory and
 * safe area are set before Build, because the scene reads them as it starts. The tests then
 * advance the world and look at the returned objects, the global state or the device's records.
 * Faults adds up logged errors and exceptions, so a wiring mistake that does no more than log
 * still fails a test.
 */
#include "presentation/scene/BuildPresentationObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "core/time/PopUpQuery.h"
#include "engine/audio/AudioLog.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "presentation/localization/LocalizationLoader.h"
#include "presentation/scene/GameSounds.h"

namespace {

// Both build results refer to objects that live in the scene: the toast's address, for one, equals
// Toast::Instance(). The TestWorld must therefore outlive a Built.
struct Built {
  CoreObjects core;
  PresentationObjects view;
};

Built Build(eng::testing::TestWorld& w) {
  eng::Scene& scene = w.NewScene("GameScene");
  // The core comes first because the presentation objects are connected to it while they are
  // built.
  CoreObjects core = BuildCoreObjects(scene);
  PresentationObjects view = BuildPresentationObjects(scene, core);
  return Built{core, view};
}

// Leaves warnings out, so a test that expects a warning can still ask for zero faults.
int Faults(eng::testing::TestWorld& w) {
  return w.Logs().Count(eng::LogLevel::Error) + w.Logs().Count(eng::LogLevel::Exception);
}

TEST(BuildPresentationObjects, NewGameRunsAMinuteWithoutFaults) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  // A simulated minute gives timers and delayed steps the chance to fail, not just the start
  // steps.
  w.Seconds(60);
  EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
  EXPECT_EQ(b.core.states.GetCurrentGameState(), GameStates::MAIN_MENU);
  // The new game took the camera stand-ins' values.
  const auto& settings = *GlobalVariables::GameData.Get()->Settings;
  EXPECT_FLOAT_EQ(settings.FreeCameraMoveFactor, b.view.cameraRig._moveFactor);
  EXPECT_FLOAT_EQ(settings.TargetCameraFollowSpeed, b.view.targetCameraState->followSpeed);
  // The start step's music.
  EXPECT_EQ(w.Device().Audio().Count("Play", "Background"), 1);
}

TEST(BuildPresentationObjects, EveryNameTheGamePlaysIsListed) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  w.Frames(1);
  // Walks the listed sounds and looks each one up by name in the manager. The ASSERT on the lookup
  // ends the test at a missing name, since the pointer is dereferenced right after it.
  for (const auto& s : GameSounds::List()) {
    const Vorlund::Audio::Sound* found = b.view.audio.Find(s.name);
    ASSERT_NE(found, nullptr) << s.name;
    EXPECT_TRUE(found->source) << s.name;
    // Music loops and other sounds play once; a looped effect or a music track that ends would
    // both fail here.
    EXPECT_EQ(found->loop, found->IsMusic()) << s.name;
  }
  b.view.audio.Play("PopUp");
  b.view.audio.PlayFlyCurrencyCompletion(2);
  // Time passes before the log is read, so faults that come up while the sounds are playing are
  // counted too.
  w.Seconds(1);
  EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
}

TEST(BuildPresentationObjects, PopUpQuestionIsAnsweredByThePopUpManager) {
  eng::testing::TestWorld w;
  // The result can be dropped because the scene itself belongs to the world.
  Build(w);
  w.Frames(1);
  // The query is asked before and after the manager's flag is set, which shows that the answer
  // follows the manager and is not a fixed value.
  EXPECT_FALSE(PopUpQuery::IsPopUpActive());
  *PopUpManager::IsTransactionActive = true;
  EXPECT_TRUE(PopUpQuery::IsPopUpActive());
}

TEST(BuildPresentationObjects, FirstLaunchStoresTheDeviceLanguage) {
  struct Case {
    std::string device;
    std::string stored;
  };
  // The last row is a language without a translation, which is stored as English.
  const std::vector<Case> cases = {{"English", "en"}, {"German", "de"}, {"Klingon", "en"}};
  for (const Case& k : cases) {
    // A world per row makes each one a first launch; a language stored by the row before would
    // otherwise be in the way.
    eng::testing::TestWorld w;
    w.Device().App().systemLanguage = k.device;
    Build(w);
    w.Frames(1);
    EXPECT_EQ(LocalizationLoader::GetSavedCurrentLanguage(), k.stored) << k.device;
    EXPECT_EQ(Faults(w), 0) << k.device << w.Logs().Dump();
  }
}

TEST(BuildPresentationObjects, AProgressResetForgetsTheLanguageAndTheNextReadIsEnglish) {
  eng::testing::TestWorld w;
  w.Device().App().systemLanguage = "German";
  Built b = Build(w);
  w.Frames(1);
  ASSERT_EQ(LocalizationLoader::GetSavedCurrentLanguage(), "de");
  // The device still speaks German after the reset, so the "en" read below shows that the fallback
  // is English and that the device language is not looked up again.
  b.core.save.controller.ResetAllProgress();
  EXPECT_FALSE(eng::Prefs::HasKey("LocalizationSave"));
  EXPECT_EQ(LocalizationLoader::GetSavedCurrentLanguage(), "en");
}

TEST(BuildPresentationObjects, TheScreenHelpersLightQualityAndToastAreInTheScene) {
  eng::testing::TestWorld w;
  w.Device().System().memoryMb = 4096;
  // The safe area ends at 1824 of the 1920 pixel height, which leaves a 96 pixel notch at the top.
  w.Device().Screen().safeArea = eng::Rect(0, 0, 1080, 1824);
  Built b = Build(w);
  w.Frames(2);
  // A 4 GB Android phone draws at the low tier.
  EXPECT_EQ(b.view.quality.general.CurrentDeviceCapability, QualitySettingsGeneral::DeviceCapabilities::LOW);
  // Level() is an index into Names(), so this checks that the tier and the engine's list of levels
  // agree.
  EXPECT_EQ(eng::Quality::Names()[eng::Quality::Level()], "Low");
  EXPECT_FLOAT_EQ(eng::Quality::ActivePipeline().renderScale, 0.9f);
  EXPECT_EQ(b.view.light.handler.AppliedLook(), b.view.light.handler._treeData.get());
  // The HUD sits in the safe-area panel, which reaches 40 units above the notch's edge.
  eng::Transform* area = b.view.hud.canvas.GetTransform().Find("SafeArea");
  ASSERT_NE(area, nullptr);
  EXPECT_NE(area->Find("ResourcePanel"), nullptr);
  // The cast relies on the panel being a rect object; the null check above has to come first.
  EXPECT_FLOAT_EQ(static_cast<eng::RectTransform*>(area)->OffsetMax().y, 40);
  // The see-through control beside the decision card's group, the mission tab in its canvas.
  EXPECT_EQ(b.view.seeThrough.control._actionCanvasGroup.Get(), &b.view.seeThrough.card);
  EXPECT_EQ(b.view.seeThrough.card.Owner().GetTransform().Parent(), &b.view.canvases.action.GetTransform());
  EXPECT_EQ(b.view.missionTab.Owner().GetTransform().Parent(), &b.view.canvases.mission.GetTransform());
  // The target camera is built switched off: the game plays with the free camera.
  EXPECT_EQ(b.view.camera.cameras.CameraType, CameraTypes::FREE_CAMERA);
  EXPECT_EQ(b.view.camera.cameras.TargetCamera.Get(), &b.view.targetCamera.Owner());
  EXPECT_FALSE(b.view.targetCamera.Owner().ActiveSelf());
  // An ASSERT, because the next line reads index 1 and a shorter list would be read past its end.
  ASSERT_EQ(b.view.targetCamera.cameraStates.size(), 8u);
  EXPECT_EQ(b.view.targetCamera.cameraStates[1].cameraState, b.view.targetCameraState);
  // The level's ground is shown outside the village.
  EXPECT_TRUE(b.view.level.ground.ActiveInHierarchy());
  // The toast is there, hidden, and kept across scene loads.
  EXPECT_EQ(Marrowby::Toast::Instance(), &b.view.toast);
  EXPECT_FALSE(b.view.toast.IsShown());
  EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
}

}  // namespace
