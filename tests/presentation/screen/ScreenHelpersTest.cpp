// The screen helpers as the game scene builds them: the safe-area panel, the
// decision card's see-through control, the mission tab's dice position and
// the dropdown item background.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/DeviceServices.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiActions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextLabel.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/scene/BuildScreenHelpers.h"
#include "presentation/scene/GameSounds.h"
#include "presentation/screen/DropdownImageBackground.h"
#include "tests/presentation/StateMachineRig.h"

namespace {

using S = GameStates;

// Makes a root canvas with a scaler, the parent that the screen helpers under test are built into.
eng::SceneObject& Canvas(eng::Scene& scene, const char* name) {
  auto& canvas = scene.CreateRectObject(name);
  canvas.AddComponent<eng::Canvas>();
  canvas.AddComponent<eng::CanvasScaler>();
  return canvas;
}

// Reads the y of an upper corner in world space, so anchors, offsets and canvas scale are all
// included.
float TopEdge(const eng::RectTransform& rect) {
  return rect.GetWorldCorners()[1].y;
}

TEST(SafeAreaFitter, FillsTheScreenWithoutANotchAndReachesFortyAboveALowerSafeArea) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  SafeAreaFitter& fitter = BuildSafeAreaPanel(scene, Canvas(scene, "HudCanvas"));
  w.Frames(1);
  eng::RectTransform& panel = *fitter._panel;
  EXPECT_EQ(panel.AnchorMin(), (eng::Vec2{0, 0}));
  EXPECT_EQ(panel.AnchorMax(), (eng::Vec2{1, 1}));
  EXPECT_EQ(panel.OffsetMax(), (eng::Vec2{0, 0}));
  EXPECT_FLOAT_EQ(TopEdge(panel), 1920);

  // A notch takes the top 96 px: refitted in the next frame.
  eng::Screen::SetSafeArea({0, 0, 1080, 1824});
  // The anchor goes to 1824 / 1920 = 0.95 of the height, and the fixed offset then lifts the edge
  // by 40 to 1864, slightly into the notch area.
  w.Frames(1);
  EXPECT_FLOAT_EQ(panel.AnchorMax().y, 1824.0f / 1920);
  EXPECT_FLOAT_EQ(panel.OffsetMax().y, 40);
  EXPECT_FLOAT_EQ(TopEdge(panel), 1824 + 40);

  // Turned on its side: the notch is now at the left, the top is free again.
  eng::Screen::SetSafeArea({96, 0, 984, 1920});
  w.Frames(1);
  // The safe area now starts at 96 and is 984 wide, which reaches the right edge at 1080, so just
  // the left anchor has to move in.
  EXPECT_FLOAT_EQ(panel.AnchorMin().x, 96.0f / 1080);
  EXPECT_FLOAT_EQ(panel.AnchorMax().y, 1);
  EXPECT_FLOAT_EQ(TopEdge(panel), 1920) << "no top offset while the safe area reaches the top";
}

// The decision card with its see-through control, plus the audio manager that plays the click. The
// world is declared first, so it is destroyed after the objects that refer to its scene.
struct ActionCanvas {
  // The options must be ready when the world is constructed, so a lambda called on the spot fills
  // them in. At 1/60 s a frame, the waits of 0.15 s below are nine frames.
  eng::testing::TestWorld w{[] {
    eng::testing::TestWorldOptions o;
    o.dt = 1.0f / 60;
    return o;
  }()};
  std::unique_ptr<SeeThroughObjects> objects;
  eng::Selectable* widget = nullptr;
  ActionCanvas() {
    eng::Scene& scene = w.NewScene();
    scene.CreateObject("AudioManager").AddComponent<Vorlund::Audio::AudioManager>().sounds =
        GameSounds::List();
    eng::SceneObject& canvas = Canvas(scene, "ActionCanvas");
    objects = std::make_unique<SeeThroughObjects>(BuildSeeThroughControl(scene, canvas));
    // A child of the card, so it disappears from the snapshot when the card's group turns
    // transparent.
    auto& cardText = scene.CreateRectObject("Question", &objects->card.GetTransform());
    cardText.AddComponent<eng::TextLabel>().SetText("The harvest failed. Open the granaries?");
    widget = objects->control.GetComponent<eng::Selectable>();
    w.Frames(1);
  }
  float Scale() const { return objects->control.GetTransform().LocalScale().x; }
};

TEST(InvisibilityImageHandler, HoldingHidesTheCardClicksAndShrinksReleasingRestores) {
  ActionCanvas a;
  ASSERT_NE(a.widget, nullptr);
  // The text is visible before the press, so its absence later is the effect of holding.
  EXPECT_NE(a.w.Snapshot().text.find("The harvest failed"), std::string::npos);
  EXPECT_EQ(a.objects->control._invisibilityImage->GetSprite()->Name(), "EyeOpen");
  const eng::Vec2 at = eng::testing::UiActions::CenterOf(a.widget->Owner());
  // The pointer is fed by hand, press and release apart, so that the state in between can be
  // checked.
  a.w.Device().Feed().PointerDown(at);
  a.w.Frames(1);
  // The card vanishes in the frame of the press, while the control takes several more frames to
  // shrink.
  EXPECT_FLOAT_EQ(a.objects->card.Alpha(), 0);
  EXPECT_EQ(a.w.Snapshot().text.find("The harvest failed"), std::string::npos) << "the card is invisible";
  EXPECT_EQ(a.w.Audio().Count("Play", "Click"), 1);
  EXPECT_EQ(a.objects->control._invisibilityImage->GetSprite()->Name(), "EyeClosed");
  a.w.Seconds(0.15);
  EXPECT_NEAR(a.Scale(), 0.9f, 1e-4);
  a.w.Device().Feed().PointerUp(at);
  a.w.Frames(1);
  EXPECT_FLOAT_EQ(a.objects->card.Alpha(), 1);
  EXPECT_EQ(a.objects->control._invisibilityImage->GetSprite()->Name(), "EyeOpen");
  // One frame after the release the card is fully back but the control is still growing.
  EXPECT_LT(a.Scale(), 1.0f);
  a.w.Seconds(0.15);
  EXPECT_NEAR(a.Scale(), 1.0f, 1e-4);
  EXPECT_EQ(a.w.Logs().Count(eng::LogLevel::Warning), 0) << a.w.Logs().Dump();
}

TEST(InvisibilityImageHandler, AQuickReleaseStopsTheShrinkAndScalesBack) {
  ActionCanvas a;
  eng::testing::UiActions ui(a.w.Driver());
  // The hold of 0.05 s ends while the control is still shrinking. If that animation were not
  // stopped, it could pull the scale to 0.9 after the release.
  ASSERT_TRUE(ui.PressAndHold(*a.widget, 0.05));
  a.w.Seconds(0.2);
  EXPECT_NEAR(a.Scale(), 1.0f, 1e-4);
  EXPECT_FLOAT_EQ(a.objects->card.Alpha(), 1);
}

TEST(MissionTabOpenPositionHandler, TheDiceBoardMovesTheTabEveryOtherViewMovesItBack) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  GameStateManager& states = presentationtest::AddStateMachine(scene);
  MissionTabOpenPositionHandler& tab = BuildMissionTab(scene, Canvas(scene, "MissionCanvas"));
  w.Frames(2);
  // Read after the first frames, when the tab has recorded where it was built.
  const eng::Vec2 home = tab._defaultPosition;
  eng::RectTransform& rect = *tab._rectTransform;
  EXPECT_EQ(rect.AnchoredPosition(), home);
  // The dice board alternates with three other views, so the way back is checked from each of
  // them. The position is read straight after the state change, without a frame in between.
  for (S state : {S::ROLL_DICE, S::MAP_VIEW, S::ROLL_DICE, S::TYCOON, S::ROLL_DICE, S::TREE_VIEW}) {
    rect.SetLocalScale({1.2f, 1.2f, 1});  // a tab animation left it enlarged
    states.ChangeState(state);
    EXPECT_EQ(rect.AnchoredPosition(), state == S::ROLL_DICE ? tab._dicePosition : home)
        << GameStateFactory::Name(state);
    EXPECT_EQ(rect.LocalScale(), eng::Vec3::One());
  }
}

TEST(DropdownImageBackground, TheBackgroundFollowsTheToggleAndTheItemAtOptionsMinusOneIsLocked) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  eng::SceneObject& canvas = Canvas(scene, "SettingsCanvas");
  auto& list = scene.CreateRectObject("Dropdown", &canvas.GetTransform());
  auto& dropdown = list.AddComponent<eng::Dropdown>();
  dropdown.AddOptions({"English", "Deutsch", "Français"});
  std::vector<DropdownImageBackground*> items;
  // Builds the three items by hand as the list's children, so item i has sibling index i, which
  // the helper compares with the number of options.
  for (int i = 0; i < 3; ++i) {
    auto& item = scene.CreateRectObject("Item", &list.GetTransform());
    item.AddComponent<eng::Toggle>();
    auto& background = scene.CreateRectObject("Background", &item.GetTransform()).AddComponent<eng::Image>();
    auto& helper = item.AddComponent<DropdownImageBackground>();
    helper.dropdown = &dropdown;
    helper.background = &background;
    items.push_back(&helper);
  }
  w.Frames(1);
  items[1]->toggle()->SetIsOn(true);
  EXPECT_TRUE(items[1]->background->Enabled());
  items[1]->toggle()->SetIsOn(false);
  EXPECT_FALSE(items[1]->background->Enabled());
  // The lock comes with a delay: the last item is still enabled after this wait and disabled after
  // the next one. With three options the locked index is 3 - 1 = 2.
  w.Seconds(0.05);
  EXPECT_TRUE(items[2]->toggle()->Enabled());
  w.Seconds(0.1);
  EXPECT_FALSE(items[2]->toggle()->Enabled()) << "sibling index 2 of three options";
  EXPECT_TRUE(items[0]->toggle()->Enabled());
  EXPECT_TRUE(items[1]->toggle()->Enabled());
}

}  // namespace
