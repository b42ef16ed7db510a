/*
 * Feeds raw pointer, touch, key and keyboard events and checks what Input and the on-screen
 * keyboard report afterwards. Events wait in the feed until the world runs a frame, so each check
 * follows a Frames call unless it proves that nothing has changed yet. Edges such as PointerDown
 * or KeyUp last one frame, while held states persist.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/platform/DeviceServices.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

struct InputRig {
  testing::TestWorld world;
  InputFeed& Feed() { return DeviceServices::Current().Feed(); }
};

TEST(Input, FedEventsBecomeTheNextFramesState) {
  InputRig rig;
  rig.Feed().PointerDown({100, 200});
  // Fed but not yet applied: the state changes only with the next frame.
  EXPECT_FALSE(Input::PointerDown());
  rig.world.Frames(1);
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vec2(100, 200));
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  rig.world.Frames(1);
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  rig.Feed().PointerMove({130, 240});
  rig.world.Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The move since the last frame: 130 - 100 = 30 and 240 - 200 = 40.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, 40));
  rig.Feed().PointerUp({130, 240});
  rig.world.Frames(1);
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::TouchCount(), 1);  // the ended touch is seen for one frame
  rig.world.Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::PointerUp());
}

TEST(Input, TwoFingersGiveAPinchDistanceAndKeysTheirEdges) {
  InputRig rig;
  rig.Feed().Touch(0, TouchPhase::Began, {400, 900});
  rig.Feed().Touch(1, TouchPhase::Began, {600, 900});
  rig.Feed().Key(KeyCode::Space, true);
  rig.world.Frames(1);
  ASSERT_EQ(Input::TouchCount(), 2);
  // The fingers differ only in x: 600 - 400 = 200.
  EXPECT_FLOAT_EQ(Vec2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position), 200);
  EXPECT_TRUE(Input::KeyDown(KeyCode::Space));
  rig.world.Frames(1);
  // The press edge is over after one frame, though the key is still down.
  EXPECT_FALSE(Input::KeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::Key(KeyCode::Space));
  rig.Feed().Key(KeyCode::Space, false);
  rig.world.Frames(1);
  EXPECT_TRUE(Input::KeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::Key(KeyCode::Space));
}

TEST(OnScreenKeyboard, TypesUpToTheLimitInCharactersAndSubmits) {
  InputRig rig;
  auto& keyboard = DeviceServices::Current().Keyboard();
  KeyboardHandle k = keyboard.Open("Åsa", {}, "Your name", 12);
  EXPECT_EQ(k.Placeholder(), "Your name");
  rig.Feed().KeyboardType("-Ümläut-Kingdom");
  rig.world.Frames(1);
  // The limit counts characters, not bytes: the 3 of the opening text plus 9 typed make 12, and
  // the rest is dropped. In UTF-8 the same text takes 15 bytes.
  EXPECT_EQ(k.Text(), "Åsa-Ümläut-K");
  EXPECT_EQ(Utf8Length(k.Text()), 12);
  // Both events wait for the same frame and apply in order, so the submitted text has already lost
  // its K.
  rig.Feed().KeyboardBackspace();
  rig.Feed().KeyboardSubmit();
  EXPECT_TRUE(k.IsVisible());
  rig.world.Frames(1);
  EXPECT_EQ(k.Text(), "Åsa-Ümläut-");
  EXPECT_EQ(k.GetStatus(), KeyboardHandle::Status::Done);
  // Submitting also ends the session, so no keyboard is active any more.
  EXPECT_FALSE(keyboard.Active());
}

}  // namespace
}  // namespace eng
