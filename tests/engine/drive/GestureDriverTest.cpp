/*
 * Performs taps, holds and dropdown choices on real widgets through GestureDriver and checks both
 * the returned result and the frames used. A result separates done, the gesture succeeded, from
 * acted, something was already changed in the UI; why holds the reason for a failure. Each test
 * builds its widgets and runs one frame before the first gesture.
 */
#include "engine/drive/GestureDriver.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/time/FrameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::uitest {
namespace {

long FrameCount(UiFixture& f) {
  return f.world.Engine().Clock().FrameCount();
}

TEST(GestureDriver, AGestureOnAWidgetThatCannotBeReachedIsRefusedAndFeedsNothing) {
  UiFixture f;
  GestureDriver gestures(f.world.Driver());
  auto& button = f.ImageBox("Shop", nullptr).AddComponent<Button>();
  int clicks = 0;
  button.OnClick.AddListener([&] { ++clicks; });
  f.ImageBox("Cover", &f.NewCanvas("Popup", 5));
  f.world.Frames(1);
  const long before = FrameCount(f);
  // Both gestures have already run when the loop body starts, because the list is built first.
  for (const GestureResult& r : {gestures.Tap(button), gestures.Hold(button, 1)}) {
    EXPECT_FALSE(r.done);
    EXPECT_FALSE(r.acted);
    EXPECT_EQ(r.why, "it is covered by \"Cover\"");
  }
  // An unchanged frame count shows that the refusal came before any frame was run.
  EXPECT_EQ(FrameCount(f), before);
  EXPECT_EQ(clicks, 0);
}

TEST(GestureDriver, TapAndHoldTakeTheirFramesAndClick) {
  UiFixture f;
  GestureDriver gestures(f.world.Driver());
  auto& button = f.ImageBox("Upgrade", nullptr).AddComponent<Button>();
  int clicks = 0;
  button.OnClick.AddListener([&] { ++clicks; });
  f.world.Frames(1);
  long before = FrameCount(f);
  EXPECT_TRUE(gestures.Tap(button));
  EXPECT_EQ(FrameCount(f) - before, 2) << "down, a frame, up, a frame";
  before = FrameCount(f);
  EXPECT_TRUE(gestures.Hold(button, 0.5));
  EXPECT_EQ(FrameCount(f) - before, 1 + 32 + 1) << "half a second at 1/64 s between down and up";
  // The tap and the half-second hold click once each; holding longer doesn't cancel the click.
  EXPECT_EQ(clicks, 2);
}

TEST(GestureDriver, ChoosingAnOptionTheDropdownLacksFailsAfterOpeningIt) {
  UiFixture f;
  GestureDriver gestures(f.world.Driver());
  auto& dd = f.ImageBox("Language", nullptr, {0, 300}, {400, 80}).AddComponent<Dropdown>();
  dd.captionText = &f.Box("Label", &dd.Owner()).AddComponent<TextLabel>();
  dd.AddOptions({"English", "Deutsch", "Français"});
  f.world.Frames(1);
  // Valid indexes are 0 to 2. The lack of option 5 is reported only after the list is open, hence
  // acted without done.
  const GestureResult r = gestures.Choose(dd, 5);
  EXPECT_FALSE(r.done);
  EXPECT_TRUE(r.acted) << "the dropdown was opened";
  EXPECT_EQ(r.why, "the dropdown has no option 5 (3 shown)");
  EXPECT_TRUE(dd.IsExpanded());
  // The list is still open from the failed attempt, and choosing must work from that state too.
  EXPECT_TRUE(gestures.Choose(dd, 1));
  EXPECT_EQ(dd.Value(), 1);
}

}  // namespace
}  // namespace eng::uitest
