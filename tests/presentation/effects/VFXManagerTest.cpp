/*
 * Drives VFXManager through its money warning, image blink and tap-and-hold hint. Effects builds a
 * scene with the manager, its optional label and a hidden hint, and runs one frame before a test
 * acts. The tests then call the manager, advance simulated time to either side of a deadline, and
 * read positions, colours and active flags. Static events raised by hand take the place of the tab
 * and money changes that close the hint.
 */
#include "presentation/effects/VFXManager.h"

#include <gtest/gtest.h>

#include "core/save/LandData.h"
#include "engine/log/Log.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tw.h"
#include "presentation/animation/UITabOpenerEffect.h"

namespace {

// Affordability is a plain flag, so a test can flip it and then raise OnMoneyChanged to make the
// manager look again.
struct FakeUpgradeButton : IBaseUpgradeButton {
  bool affordable = true;
  bool IsAffordable() const override { return affordable; }
};

struct Effects {
  eng::testing::TestWorld w;
  eng::Scene* scene = nullptr;
  VFXManager* vfx = nullptr;
  eng::TextLabel* label = nullptr;
  eng::SceneObject* hint = nullptr;

  // Passing false leaves noMoreMoneyText unassigned, which is the state the error log test needs.
  explicit Effects(bool withLabel = true) {
    scene = &w.NewScene();
    vfx = &scene->CreateObject("VFXManager").AddComponent<VFXManager>();
    if (withLabel) {
      label = &scene->CreateRectObject("NoMoreMoneyText").AddComponent<eng::TextLabel>();
      label->Owner().SetActive(false);
      vfx->noMoreMoneyText = eng::Ref<eng::TextLabel>(label);
    }
    hint = &scene->CreateObject("TapAndHold");
    hint->SetActive(false);
    vfx->_tapAndHoldObject = eng::Ref<eng::SceneObject>(hint);
    // The references are assigned before this first frame, so they are in place when the manager
    // begins.
    w.Frames(1);
  }
  eng::Transform& Origin(eng::Vec3 at) {
    eng::Transform& t = scene->CreateObject("Origin").GetTransform();
    t.SetPosition(at);
    return t;
  }
};

TEST(NoMoreMoney, ASecondCallRestartsAtItsOriginAtFullOpacity) {
  Effects e;
  e.vfx->ActivateNoMoreMoney(e.Origin({100, 0, 0}));
  // The fade starts 0.6 s in, so at 0.9 s the label is already partly transparent.
  e.w.Seconds(0.9);
  EXPECT_LT(e.label->Alpha(), 1) << "fading";
  e.vfx->ActivateNoMoreMoney(e.Origin({300, 50, 0}));
  // No frame runs between the second call and this read, so position and opacity must be reset
  // within the call itself.
  const eng::Vec3 start = e.label->GetTransform().Position();
  EXPECT_FLOAT_EQ(start.x, 300);
  EXPECT_FLOAT_EQ(start.y, 50);
  EXPECT_FLOAT_EQ(e.label->Alpha(), 1);
  // The first call's fade would have been over by now. Full opacity at 0.55 s shows that its tween
  // no longer acts on the label, while the rise has already passed half of its 120 units.
  e.w.Seconds(0.55);
  EXPECT_FLOAT_EQ(e.label->Alpha(), 1) << "the fade starts 0.6 s in";
  EXPECT_GT(e.label->GetTransform().Position().y, 50 + 60);
  // That makes 1.25 s since the second call, enough for the rise to end at 50 + 120 = 170 and the
  // label to hide itself.
  e.w.Seconds(0.7);
  EXPECT_FALSE(e.label->Owner().ActiveSelf());
  EXPECT_NEAR(e.label->GetTransform().Position().y, 170, 0.01) << "risen by 120";
  EXPECT_FLOAT_EQ(e.label->Alpha(), 1) << "the reset colour comes back";
}

TEST(NoMoreMoney, WithoutItsLabelAnErrorIsLogged) {
  Effects e(false);
  eng::LogCapture log;
  e.vfx->ActivateNoMoreMoney(e.Origin({0, 0, 0}));
  EXPECT_TRUE(log.Has(eng::LogLevel::Error, "NoMoreMoneyText is not assigned in the Inspector!"));
}

TEST(Blink, SixLoopsEndOnTheStartColourAndAPunchedImageIsLeftAlone) {
  Effects e;
  auto& image = e.scene->CreateRectObject("MissionHint").AddComponent<eng::Image>();
  image.SetColor(eng::Color::White());
  e.vfx->Blink(&image);
  e.w.Seconds(0.22);
  EXPECT_NEAR(image.GetColor().b, 0.202f, 0.05f) << "orange at the end of the first loop";
  // One loop of 0.22 s has already run, so this waits for the other five plus a margin of 0.05 s.
  e.w.Seconds(6 * 0.22 - 0.22 + 0.05);
  EXPECT_NEAR(image.GetColor().b, 1, 1e-4f);
  EXPECT_FALSE(eng::tw::IsTweening(image));

  // The punch lasts 1 s, so it is still running when the colour is checked 0.22 s later.
  eng::tw::PunchScale(image.GetTransform(), {0.2f, 0.2f, 0.2f}, 1);
  e.vfx->Blink(&image);
  e.w.Seconds(0.22);
  EXPECT_NEAR(image.GetColor().b, 1, 1e-4f) << "no blink while the transform is punched";
  e.vfx->Blink(nullptr);  // nothing
}

TEST(TapAndHold, ClosesAfter2sOnATabCloseOrWhenItsButtonBecomesUnaffordable) {
  Effects e;
  auto& button = e.scene->CreateObject("UpgradeButton").AddComponent<FakeUpgradeButton>();
  auto& other = e.scene->CreateObject("OtherButton").AddComponent<FakeUpgradeButton>();

  // The z of 9 is dropped: the hint is placed at z 0.
  e.vfx->ActivateTapAndHoldObject(button, {40, 80, 9});
  ASSERT_TRUE(e.hint->ActiveSelf());
  EXPECT_EQ(e.hint->GetTransform().Position(), (eng::Vec3{40, 80, 0}));
  e.vfx->ActivateTapAndHoldObject(other, {500, 500, 0});
  EXPECT_EQ(e.hint->GetTransform().Position(), (eng::Vec3{40, 80, 0})) << "a second request is ignored";
  EXPECT_EQ(e.vfx->_tapAndHoldTargetButton.Get(), &button);
  // The two waits bracket the 2 s limit: still open at 1.9 s, closed at 2.1 s.
  e.w.Seconds(1.9);
  EXPECT_TRUE(e.hint->ActiveSelf());
  e.w.Seconds(0.2);
  EXPECT_FALSE(e.hint->ActiveSelf());

  e.vfx->ActivateTapAndHoldObject(button, {0, 0, 0});
  UITabOpenerEffect::OnTabCloseClicked->Raise();
  EXPECT_FALSE(e.hint->ActiveSelf());

  // Opening again works because the close before it released the target; a hint that was still
  // open would ignore the request.
  e.vfx->ActivateTapAndHoldObject(button, {0, 0, 0});
  LandData::OnMoneyChanged->Raise();
  EXPECT_TRUE(e.hint->ActiveSelf()) << "still affordable";
  button.affordable = false;
  LandData::OnMoneyChanged->Raise();
  EXPECT_FALSE(e.hint->ActiveSelf());
  // Closing also clears the target button, so later money changes have no button to check.
  EXPECT_EQ(e.vfx->_tapAndHoldTargetButton.Get(), nullptr);
}

TEST(TapAndHold, AnEarlierHintsTimerDoesNotCutANewHintShort) {
  Effects e;
  auto& button = e.scene->CreateObject("UpgradeButton").AddComponent<FakeUpgradeButton>();
  e.vfx->ActivateTapAndHoldObject(button, {0, 0, 0});
  e.w.Seconds(1);
  UITabOpenerEffect::OnTabCloseClicked->Raise();
  e.vfx->ActivateTapAndHoldObject(button, {0, 0, 0});
  // This is 2.5 s after the first hint and 1.5 s after the second. A timer left over from the
  // first would have closed the hint at 2 s; the next wait takes the second to 2.1 s, past its own
  // limit.
  e.w.Seconds(1.5);
  EXPECT_TRUE(e.hint->ActiveSelf());
  e.w.Seconds(0.6);
  EXPECT_FALSE(e.hint->ActiveSelf());
}

}  // namespace
