// The settings panel of the game scene, driven through its buttons: game time
// and saving, the developer password behind the version label, the sound and
// vibration switches and the feedback mail.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/neighbours/ILevelManager.h"
#include "core/save/GameData.h"
#include "core/save/SettingsData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiActions.h"
#include "presentation/scene/BuildPresentationObjects.h"

namespace {

// The level manager as the panel reaches it: what build type it was given.
class Levels : public eng::Component, public ILevelManager {
 public:
  // The build type in force at each ChangeBuildType call, in order. A type that is set but not
  // applied leaves no entry.
  std::vector<BuildTypes> applied;
  BuildTypes type = BuildTypes::RELEASE;

  // Registration follows the component's life, so the registry does not keep a pointer to a
  // destroyed manager.
  void OnCreate() override { ILevelManager::Register(*this, *this); }
  void OnDestroy() override { ILevelManager::Unregister(this); }
  int LevelNumber() const override { return 1; }
  void NextLevel() override {}
  void RetryLevel() override {}
  void SetBuildType(BuildTypes t) override { type = t; }
  void ChangeBuildType() override { applied.push_back(type); }
};

// Builds the full game scene with a recording level manager and leaves it in the family view.
// Members are initialised in the order they are declared, so the world must stand before ui_,
// which takes its driver, and it outlives the objects built into its scene.
class SettingsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Scene& scene = w_.NewScene("GameScene");
    core_.emplace(BuildCoreObjects(scene));
    view_.emplace(BuildPresentationObjects(scene, *core_));
    // Added before the first frame, so the manager is registered by the time the interface runs.
    levels_ = &scene.CreateObject("LevelManager").AddComponent<Levels>();
    w_.Frames(2);
    Game().Tutorial->IsMapActive = true;
    Enter(GameStates::TREE_VIEW);
  }

  GameData& Game() { return *GlobalVariables::GameData.Get(); }
  SettingsPanelObjects& Panel() { return view_->settings; }
  // Two frames let the views react to the new state before a button is pressed.
  void Enter(GameStates state) {
    core_->states.ChangeState(state);
    w_.Frames(2);
  }
  bool Press(eng::Selectable& widget) { return ui_.Press(widget); }
  // Opens the panel and lets it slide in.
  void Open() {
    ASSERT_TRUE(Press(view_->hud.settingsButtonClick)) << w_.Snapshot().text;
    // Waits for the slide to finish, so that the buttons are in place when a test presses them.
    w_.Seconds(0.5);
  }
  void Close() { ASSERT_TRUE(Press(Panel().closeButton)) << w_.Snapshot().text; }
  bool TimeRuns() { return core_->time.IsTimePlaying; }
  // True when the confirm button, the password field and the field's object are all visible; one
  // hidden part is enough for false.
  bool Revealed() {
    return Panel().debugButton.Owner().ActiveInHierarchy() &&
           Panel().panel.passwordText->Owner().ActiveInHierarchy() &&
           Panel().panel.InputFieldObject->ActiveInHierarchy();
  }
  std::string Word(ToggleButton& toggle) { return toggle._text->PlainText(); }
  std::filesystem::path SaveFile() { return w_.DataDir() / "GameData.yarv"; }

  eng::testing::TestWorld w_;
  eng::testing::UiActions ui_{w_.Driver()};
  std::optional<CoreObjects> core_;
  std::optional<PresentationObjects> view_;
  Levels* levels_ = nullptr;
};

TEST_F(SettingsPanelTest, OpeningStopsTimeAndClosingSavesButResumesTimeOnlyInTheFamilyView) {
  struct Case {
    GameStates state;
    bool runsAfterClose;
  };
  for (const Case c : {Case{GameStates::TREE_VIEW, true}, Case{GameStates::MAP_VIEW, false}}) {
    Enter(c.state);
    // Time is set running in the map view too; otherwise the check that opening stops it would
    // prove nothing there.
    core_->time.IsTimePlaying = true;
    Open();
    EXPECT_TRUE(Panel().panel.Owner().ActiveInHierarchy());
    EXPECT_FALSE(TimeRuns()) << static_cast<int>(c.state);
    // Removed while the panel is open, so a file found afterwards must have been written by
    // closing it.
    std::filesystem::remove(SaveFile());
    Close();
    EXPECT_FALSE(Panel().panel.Owner().ActiveSelf()) << "hidden at once";
    EXPECT_EQ(TimeRuns(), c.runsAfterClose) << static_cast<int>(c.state);
    EXPECT_TRUE(std::filesystem::exists(SaveFile())) << "closing saves in every view";
  }
}

TEST_F(SettingsPanelTest, TheSixthTapOnTheVersionRevealsThePasswordAndTheRightOneUnlocksTheDeveloperMode) {
  Open();
  // Five taps must not be enough; the counter is checked at 5 before the sixth tap reveals the
  // field.
  for (int tap = 1; tap <= 5; ++tap) {
    ASSERT_TRUE(Press(Panel().versionButton));
    EXPECT_FALSE(Revealed()) << "tap " << tap;
  }
  EXPECT_EQ(Panel().panel.clickCount, 5);
  ASSERT_TRUE(Press(Panel().versionButton));
  EXPECT_TRUE(Revealed());
  ASSERT_TRUE(Press(Panel().versionButton));
  EXPECT_TRUE(Revealed()) << "further taps change nothing";

  // Raised to Error so that both outcomes can be seen: a wrong password leaves it there, the right
  // one lowers it to Info.
  eng::Log::SetMinimumLevel(eng::LogLevel::Error);
  ASSERT_TRUE(ui_.Type(*Panel().panel.passwordText, "open sesame"));
  ASSERT_TRUE(Press(Panel().debugButton));
  EXPECT_FALSE(eng::Prefs::HasKey("DebugMode"));
  EXPECT_TRUE(levels_->applied.empty());
  EXPECT_EQ(eng::Log::MinimumLevel(), eng::LogLevel::Error);

  // The password is taken from the panel itself, so the test does not depend on its text.
  ASSERT_TRUE(ui_.Type(*Panel().panel.passwordText, Panel().panel.developerPassword));
  ASSERT_TRUE(Press(Panel().debugButton));
  EXPECT_EQ(eng::Prefs::GetInt("DebugMode", 0), 1);
  ASSERT_EQ(levels_->applied.size(), 1u);
  // DEVELOPMENT in the record shows that the type was set before it was applied; the other order
  // would have recorded RELEASE.
  EXPECT_EQ(levels_->applied[0], ILevelManager::BuildTypes::DEVELOPMENT);
  EXPECT_EQ(eng::Log::MinimumLevel(), eng::LogLevel::Info);
}

TEST_F(SettingsPanelTest, TheSwitchesShowTheSavedSettingsAndWriteTheirNewState) {
  // The two switches get opposite values, so a mix-up between them would show. Both are set before
  // opening, because a switch reads its setting when it is shown.
  Game().Settings->Sounds = true;
  Game().Settings->Vibration = false;
  Open();
  EXPECT_EQ(Word(Panel().sound), "ON");
  EXPECT_EQ(Word(Panel().vibration), "OFF");
  EXPECT_TRUE(Game().Settings->Sounds) << "showing writes the setting back unchanged";
  ASSERT_TRUE(Press(*Panel().sound.Owner().GetComponent<eng::Button>()));
  EXPECT_FALSE(Game().Settings->Sounds);
  EXPECT_EQ(Word(Panel().sound), "OFF");
  ASSERT_TRUE(Press(*Panel().sound.Owner().GetComponent<eng::Button>()));
  EXPECT_TRUE(Game().Settings->Sounds);
  EXPECT_EQ(Word(Panel().sound), "ON");
  ASSERT_TRUE(Press(*Panel().vibration.Owner().GetComponent<eng::Button>()));
  EXPECT_TRUE(Game().Settings->Vibration);
  EXPECT_EQ(Panel().vibration.image->GetColor(), Panel().vibration.OnColor);

  // Shown again, a switch follows a setting changed meanwhile.
  Close();
  // The last press left the switch at ON, so OFF after reopening means that the setting was read
  // again.
  Game().Settings->Sounds = false;
  Open();
  EXPECT_EQ(Word(Panel().sound), "OFF");
}

TEST_F(SettingsPanelTest, TheFeedbackButtonOpensAPrefilledMail) {
  w_.Device().App().version = "2.3.1";
  w_.Device().App().productName = "Crown of Ages";
  w_.Device().App().platform = eng::RuntimePlatform::Ios;
  // Without a stored install version, the mail gives the current version, 2.3.1, as the download
  // version as well.
  ASSERT_FALSE(Game().HasKeyExist("InstallVersion"));
  Open();
  ASSERT_TRUE(Press(*Panel().feedback.feedbackButton));
  // A reference to the device's own list, so the second mail further down appears in it without
  // another call.
  const auto& urls = w_.Device().App().OpenedUrls();
  ASSERT_EQ(urls.size(), 1u);
  // The device model is escaped like the rest of the body, so the expected text holds on whatever
  // machine runs the test.
  const std::string device = FeedbackButton::EscapeDataString(eng::SystemInfo::DeviceModel());
  EXPECT_EQ(urls[0],
            "mailto:" + Panel().feedback.supportMail +
                "?subject=Crown%20of%20Ages%20-%20Feedback&body=%0APlease%20do%20not%20change%20below%20"
                "information%3A%0ADownload%20Version%3A%202.3.1%0AVersion%3A%202.3.1%0APlatform%3A%20"
                "IPhonePlayer%0ADevice%3A%20" +
                device + "%0A%0APlease%20write%20your%20feedback%20here%3A%0A");
  EXPECT_FALSE(Panel().feedback.supportMail.empty());

  // With an install version stored, the two versions in the mail differ: 2.0.0 as downloaded and
  // 2.3.1 as running.
  Game().SetString("InstallVersion", std::string("2.0.0"));
  Panel().feedback.SendFeedback();
  EXPECT_NE(urls.back().find("Download%20Version%3A%202.0.0%0AVersion%3A%202.3.1"), std::string::npos)
      << urls.back();
  // Letters and the signs - . _ ~ stay as they are, while the space and the slash are escaped. The
  // ü is two bytes in UTF-8 and becomes two escapes, %C3 and %BC.
  EXPECT_EQ(FeedbackButton::EscapeDataString("a-b.c_d~e f/ü"), "a-b.c_d~e%20f%2F%C3%BC");
}

}  // namespace
