/*
 * Checks that haptic patterns play only while the save's vibration setting is on, and that the
 * settings slider both shows and changes that setting. Build() publishes a save, connects the
 * controller to a slider and its handle, and runs one frame so that the controller starts; the
 * tests then call the controller and read the haptics log, the save, the slider and the handle's
 * sprite. The setting in the save is the shared state: moving the slider writes it, and a test may
 * also change it directly.
 */
#include "presentation/audio/VibrationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/audio/Haptics.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace {

// The raw pointers are filled by Build() and belong to the scene, so they are valid only while the
// test world lives.
struct Rig {
  std::shared_ptr<GameData> game = std::make_shared<GameData>();
  VibrationController* controller = nullptr;
  eng::Slider* slider = nullptr;
  eng::Image* handle = nullptr;
  eng::AssetRef<eng::Sprite> on = std::make_shared<eng::Sprite>("On");
  eng::AssetRef<eng::Sprite> off = std::make_shared<eng::Sprite>("Off");
  eng::Haptics& Haptics() { return eng::DeviceServices::Current().Haptics(); }
};

void Build(eng::testing::TestWorld& w, Rig& r, bool vibration) {
  r.game->Settings = std::make_shared<SettingsData>();
  // The setting has to be in the save before the frame at the end, since the controller takes its
  // first state from it.
  r.game->Settings->Vibration = vibration;
  GlobalVariables::GameData = r.game;
  auto& scene = w.NewScene();
  r.controller = &scene.CreateObject("Vibration").AddComponent<VibrationController>();
  auto& panel = scene.CreateRectObject("Settings");
  r.slider = &scene.CreateRectObject("HapticSlider", &panel.GetTransform()).AddComponent<eng::Slider>();
  r.handle = &scene.CreateRectObject("HapticHandle", &panel.GetTransform()).AddComponent<eng::Image>();
  r.controller->_hapticSlider = eng::Ref<eng::Slider>(r.slider);
  r.controller->_hapticSliderHandle = eng::Ref<eng::Image>(r.handle);
  r.controller->_hapticSliderHandleOn = r.on;
  r.controller->_hapticSliderHandleOff = r.off;
  w.Frames(1);
}

TEST(VibrationController, PlaysThePatternOfTheSameNameWhileVibrationIsOn) {
  eng::testing::TestWorld w;
  Rig r;
  Build(w, r, true);
  EXPECT_EQ(VibrationController::Instance(), r.controller);
  EXPECT_TRUE(r.Haptics().IsInitialized());
  const std::vector<std::pair<VibrationTypes, std::string>> table = {
      {VibrationTypes::DEFAULT, "default"}, {VibrationTypes::FAILURE, "failure"},
      {VibrationTypes::HEAVY, "heavy"},     {VibrationTypes::LIGHT, "light"},
      {VibrationTypes::MEDIUM, "medium"},   {VibrationTypes::NOPE, "nope"},
      {VibrationTypes::PEEK, "peek"},       {VibrationTypes::POP, "pop"},
      {VibrationTypes::SUCCESS, "success"}, {VibrationTypes::WARNING, "warning"},
  };
  // Names are collected in the order of the calls, so the comparison also catches a pattern that
  // is missing, repeated or out of order.
  std::vector<std::string> expected;
  for (const auto& [type, name] : table) {
    r.controller->Haptic(type);
    expected.push_back(name);
  }
  EXPECT_EQ(r.Haptics().Patterns(), expected);
}

TEST(VibrationController, NothingPlaysWithVibrationOff) {
  eng::testing::TestWorld w;
  Rig r;
  Build(w, r, false);
  // The loop relies on the ten types having the values 0 to 9; a type added later needs a higher
  // bound here.
  for (int t = 0; t < 10; ++t) r.controller->Haptic(static_cast<VibrationTypes>(t));
  EXPECT_TRUE(r.Haptics().Entries().empty());
}

TEST(VibrationController, SliderAboveHalfSwitchesVibrationOn) {
  eng::testing::TestWorld w;
  Rig r;
  Build(w, r, true);
  // Exactly half still counts as off; the 0.51 further down is the first value tried that switches
  // vibration on.
  r.controller->OnHapticSlider(0.5f);
  EXPECT_FALSE(r.game->Settings->Vibration);
  EXPECT_FALSE(r.controller->HapticOn());
  r.controller->Haptic(VibrationTypes::HEAVY);
  EXPECT_TRUE(r.Haptics().Entries().empty());
  r.controller->OnHapticSlider(0.51f);
  EXPECT_TRUE(r.game->Settings->Vibration);
  EXPECT_TRUE(r.controller->HapticOn());
  r.controller->Haptic(VibrationTypes::HEAVY);
  EXPECT_EQ(r.Haptics().Patterns(), (std::vector<std::string>{"heavy"}));
}

TEST(VibrationController, SliderGlidesToTheSavedStateAndTheSpritesFollow) {
  eng::testing::TestWorld w;
  Rig r;
  Build(w, r, true);
  // Lets the opening glide to 1 finish, so that it cannot mix with the movement tested next.
  w.Seconds(0.5);
  EXPECT_FLOAT_EQ(r.slider->Value(), 1.0f);
  EXPECT_EQ(r.handle->GetSprite(), r.on);

  r.slider->SetValue(0.4f);  // dragged, then the pointer leaves
  r.controller->OnHapticSlider(0.4f);
  // Leaving the slider sends it to the end that matches the setting. 0.4 switched vibration off,
  // so it glides down to 0 instead of staying at 0.4.
  r.controller->OnPointerExit();
  EXPECT_EQ(r.handle->GetSprite(), r.off);
  // After 0.125 s the slider is still on its way, and after 0.375 s in all it has arrived, so it
  // moves gradually and does not jump.
  w.Seconds(0.125);
  EXPECT_GT(r.slider->Value(), 0.0f);  // still gliding
  w.Seconds(0.25);
  EXPECT_FLOAT_EQ(r.slider->Value(), 0.0f);

  r.game->Settings->Vibration = true;  // changed elsewhere
  // The click takes over the saved state and does not flip it: the setting is already true and has
  // to stay true, with the slider gliding up to 1.
  r.controller->HapticButtonClicked();
  EXPECT_TRUE(r.controller->HapticOn());
  w.Seconds(0.5);
  EXPECT_FLOAT_EQ(r.slider->Value(), 1.0f);
}

}  // namespace
