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
#include "engine/storage/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "presentation/localization/LocalizationLoader.h"
#include "presentation/scene/GameSounds.h"

namespace {

struct Built {
  CoreObjects core;
  PresentationObjects view;
};

Built Build(eng::testing::TestWorld& w) {
  eng::Scene& scene = w.NewScene("GameScene");
  CoreObjects core = BuildCoreObjects(scene);
  PresentationObjects view = BuildPresentationObjects(scene, core);
  return Built{core, view};
}

int Faults(eng::testing::TestWorld& w) {
  return w.Logs().Count(eng::LogLevel::Error) + w.Logs().Count(eng::LogLevel::Exception);
}

TEST(BuildPresentationObjects, NewGameRunsAMinuteWithoutFaults) {
  eng::testing::TestWorld w;
  Built b = Build(w);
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
  for (const auto& s : GameSounds::List()) {
    const Vorlund::Audio::Sound* found = b.view.audio.Find(s.name);
    ASSERT_NE(found, nullptr) << s.name;
    EXPECT_TRUE(found->source) << s.name;
    EXPECT_EQ(found->loop, found->IsMusic()) << s.name;
  }
  b.view.audio.Play("PopUp");
  b.view.audio.PlayFlyCurrencyCompletion(2);
  w.Seconds(1);
  EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
}

TEST(BuildPresentationObjects, PopUpQuestionIsAnsweredByThePopUpManager) {
  eng::testing::TestWorld w;
  Build(w);
  w.Frames(1);
  EXPECT_FALSE(PopUpQuery::IsPopUpActive());
  *PopUpManager::IsTransactionActive = true;
  EXPECT_TRUE(PopUpQuery::IsPopUpActive());
}

TEST(BuildPresentationObjects, FirstLaunchStoresTheDeviceLanguage) {
  struct Case {
    std::string device;
    std::string stored;
  };
  const std::vector<Case> cases = {{"English", "en"}, {"German", "de"}, {"Klingon", "en"}};
  for (const Case& k : cases) {
    eng::testing::TestWorld w;
    w.Device().App().systemLanguage = k.device;
    Build(w);
    w.Frames(1);
    EXPECT_EQ(LocalizationLoader::GetSavedCurrentLanguage(), k.stored) << k.device;
    EXPECT_EQ(Faults(w), 0) << k.device << w.Logs().Dump();
  }
}

}  // namespace
