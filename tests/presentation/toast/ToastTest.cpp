/*
 * Drives a toast built by BuildToast in a simulated world with a 1/60 s step, and checks when it
 * is visible, what it says and where it sits. A Rig is built per test and runs one frame before
 * the first check. After that the tests alternate Show calls with simulated time and read the
 * result from the component, the panel's transform or the world's text snapshot.
 */
#include "presentation/toast/Toast.h"

#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/platform/DeviceServices.h"
#include "engine/testing/TestWorld.h"
#include "presentation/scene/BuildToast.h"

namespace {

struct Rig {
  eng::testing::TestWorld w{[] {
    eng::testing::TestWorldOptions o;
    o.dt = 1.0f / 60;
    return o;
  }()};
  Marrowby::Toast* toast = nullptr;
  Rig() {
    toast = &BuildToast(w.NewScene());
    w.Frames(1);
  }
  eng::Vec3 PanelPosition() const { return toast->toastObject->GetTransform().LocalPosition(); }
};

TEST(Toast, StartsHiddenAndANewerMessageRestartsTheHideTimer) {
  Rig r;
  EXPECT_FALSE(r.toast->IsShown());
  EXPECT_FALSE(r.toast->activityIndicator->ActiveSelf());
  r.toast->Show("Downloading Started...", 1.5f);
  EXPECT_TRUE(r.toast->IsShown());
  r.w.Seconds(1);
  r.toast->Show("Economy Download Completed", 1.5f);
  EXPECT_EQ(r.toast->toast_Text->Text(), "Economy Download Completed");
  r.w.Seconds(1.4);  // 2.4 s after the first message
  EXPECT_TRUE(r.toast->IsShown()) << "the first message's timer was cancelled";
  EXPECT_NE(r.w.Snapshot().text.find("\"Economy Download Completed\""), std::string::npos);
  // Now 1.55 s after the second message, just past its own 1.5 s, so the toast is hidden and its
  // text has left the snapshot.
  r.w.Seconds(0.15);
  EXPECT_FALSE(r.toast->IsShown());
  EXPECT_EQ(r.w.Snapshot().text.find("Economy Download Completed"), std::string::npos);
}

TEST(Toast, AtThePointerItIsCentredThirtyUnitsAboveIt) {
  Rig r;
  r.toast->Show("Progress Reset: True", 1.5f);
  EXPECT_EQ(r.PanelPosition(), (eng::Vec3{0, r.toast->toastDefaultheight, 0}));
  // The pointer near the left edge, 300 px below the screen's middle (a 1080 x 1920 screen, scale 1).
  r.w.Device().Feed().PointerDown({20, 660});
  r.w.Frames(1);
  r.toast->Show("Progress Reset: False", true, 1.5f);
  const eng::Vec3 at = r.PanelPosition();
  EXPECT_FLOAT_EQ(at.x, 0);
  // The middle of a 1920 high screen is 960, and 660 - 960 = -300. The offset is added on top,
  // while x stays 0 although the pointer is at 20.
  EXPECT_FLOAT_EQ(at.y, -300 + Marrowby::Toast::kAbovePointer);
}

TEST(Toast, WithoutALabelNothingShowsAndTheIndicatorFollowsItsCalls) {
  Rig r;
  r.toast->ShowActivityIndicator();
  EXPECT_TRUE(r.toast->activityIndicator->ActiveSelf());
  r.toast->HideActivityIndicator();
  EXPECT_FALSE(r.toast->activityIndicator->ActiveSelf());
  // Only the label reference is emptied; the toast object is still there, yet Show must leave it
  // hidden.
  r.toast->toast_Text.Reset();
  r.toast->Show("lost", 1.5f);
  EXPECT_FALSE(r.toast->IsShown());
}

}  // namespace
