/*
 * Drives taps, holds and drags through a simulated device and checks which object receives the
 * pointer events and whether a button turns them into a click. Each test builds its own interface
 * with UiFixture, runs a frame, then sends input, either through the device feed with a frame
 * after each change or through the UiActions helpers. Results come back through listener counters,
 * a shared log of strings or the button's own state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::uitest {
namespace {

// Centre of the fixture's 1080 x 1920 screen, where a box left at its default position under the
// canvas sits.
const Vec2 kCentre{540, 960};

// Records the pointer events that reach it.
class PointerRecorder : public Component,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerClickHandler {
 public:
  // Points at a log owned by the test, so recorders on several objects write into one ordered
  // list. Must be set before an event arrives, since the handlers dereference it directly.
  std::vector<std::string>* seen = nullptr;
  void OnPointerDown(const PointerEvent&) override { seen->push_back(Owner().Name() + " down"); }
  void OnPointerUp(const PointerEvent&) override { seen->push_back(Owner().Name() + " up"); }
  void OnPointerClick(const PointerEvent&) override { seen->push_back(Owner().Name() + " click"); }
};

TEST(UiPointer, DownUpAndClickReachTheNearestHandlerUpTheParents) {
  UiFixture f;
  std::vector<std::string> seen;
  SceneObject& outer = f.Box("Outer", nullptr, {}, {600, 600});
  outer.AddComponent<PointerRecorder>().seen = &seen;
  SceneObject& inner = f.Box("Inner", &outer, {}, {400, 400});
  inner.AddComponent<PointerRecorder>().seen = &seen;
  f.ImageBox("Icon", &inner);  // the hit target has no handler of its own
  f.world.Frames(1);
  f.ui.TapAt(kCentre);
  // Outer has a recorder too, so its absence from the list shows that an event stops at the first
  // handler found going up from the hit object.
  EXPECT_EQ(seen, (std::vector<std::string>{"Inner down", "Inner up", "Inner click"}));
}

TEST(UiPointer, ReleaseOutsideThePressedElementGivesNoClick) {
  UiFixture f;
  std::vector<std::string> seen;
  SceneObject& b = f.ImageBox("Button", nullptr);
  b.AddComponent<PointerRecorder>().seen = &seen;
  f.world.Frames(1);
  f.Device().Feed().PointerDown(kCentre);
  f.world.Frames(1);
  // The box is 200 wide, so 400 to the right is well outside it. The up event still goes to the
  // pressed object; only the click is dropped.
  f.Device().Feed().PointerUp(kCentre + Vec2{400, 0});
  f.world.Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"Button down", "Button up"}));
}

TEST(UiPointer, NotInteractableButtonsGiveNoClick) {
  struct Case {
    const char* name;
    // A plain function pointer, so the setups have to be lambdas without captures.
    void (*setup)(Button&, CanvasGroup&);
    int clicks;
  };
  const Case cases[] = {
      {"interactable", [](Button&, CanvasGroup&) {}, 1},
      {"button off", [](Button& b, CanvasGroup&) { b.SetInteractable(false); }, 0},
      {"group off", [](Button&, CanvasGroup& g) { g.SetInteractable(false); }, 0},
      {"group off but ignored below",
       [](Button& b, CanvasGroup& g) {
         // The button's own group cuts it off from the panel's, so switching the panel's off no
         // longer affects it and the tap counts.
         g.SetInteractable(false);
         b.Owner().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
       },
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    SceneObject& panel = f.Box("Panel", nullptr, {}, {600, 600});
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& button = f.ImageBox("Button", &panel).AddComponent<Button>();
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    c.setup(button, group);
    f.world.Frames(1);
    f.ui.TapAt(kCentre);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(button.IsInteractable(), c.clicks == 1);
  }
}

TEST(UiPointer, PressFailsWithTheScreenListingWhenTheButtonCannotBeReached) {
  UiFixture f;
  auto& button = f.ImageBox("Shop", nullptr).AddComponent<Button>();
  SceneObject& popup = f.NewCanvas("Popup", 5);
  f.ImageBox("Cover", &popup);
  f.world.Frames(1);
  std::string why;
  EXPECT_FALSE(testing::UiActions::CanReach(button, &why));
  EXPECT_EQ(why, "it is covered by \"Cover\"");
  // Cover is still on top here, so the new reason shows the order of the checks: not interactable
  // is reported before covered, and inactive before both.
  button.SetInteractable(false);
  EXPECT_FALSE(testing::UiActions::CanReach(button, &why));
  EXPECT_EQ(why, "it is not interactable");
  button.Owner().SetActive(false);
  EXPECT_FALSE(testing::UiActions::CanReach(button, &why));
  EXPECT_EQ(why, "it is hidden (inactive)");
}

TEST(UiPointer, HoldKeepsThePressUntilRelease) {
  UiFixture f;
  auto& button = f.ImageBox("Upgrade", nullptr).AddComponent<Button>();
  int clicks = 0;
  button.OnClick.AddListener([&] { ++clicks; });
  f.world.Frames(1);
  f.Device().Feed().PointerDown(kCentre);
  f.world.Frames(1);
  // A second passes with no new input and the press must survive it; the release afterwards still
  // counts as a click.
  f.world.Seconds(1);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_TRUE(Input::PointerHeld());
  f.Device().Feed().PointerUp(kCentre);
  f.world.Frames(1);
  EXPECT_FALSE(button.IsPressed());
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(EventSystem::Current().SelectedObject(), &button.Owner());
}

}  // namespace
}  // namespace eng::uitest

namespace eng::uitest {
namespace {

TEST(UiPointer, ADragTakenByAScrollViewCancelsTheButtonPress) {
  UiFixture f;
  SceneObject& view = f.ImageBox("Shop", nullptr, {}, {600, 600});
  auto& scroll = view.AddComponent<ScrollRect>();
  SceneObject& content = f.Box("Content", &view, {}, {600, 1800});
  auto& crect = UiFixture::RectOf(content);
  // Pins the content's top left corner to the view's, so its anchored y is the distance scrolled:
  // 0 at the top and 1800 - 600 = 1200 at the end.
  crect.SetAnchorMin({0, 1});
  crect.SetAnchorMax({0, 1});
  crect.SetPivot({0, 1});
  crect.SetAnchoredPosition({0, 0});
  scroll.content = &crect;
  // The content's centre lies 900 below its top, so 600 above that is 300 below the top, the
  // middle of the 600 high view.
  auto& buy = f.ImageBox("Buy", &content, {0, 600}).AddComponent<Button>();  // under the view's centre
  int clicks = 0;
  buy.OnClick.AddListener([&] { ++clicks; });
  f.world.Frames(1);
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
  f.ui.TapAt(kCentre);
  EXPECT_EQ(clicks, 1);
  // The button travels 400 with the content and is still under the pointer at the release. The
  // missing click therefore comes from the scroll view taking the press over, not from a release
  // outside.
  f.ui.Drag(kCentre, kCentre + Vec2{0, 400});
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(crect.AnchoredPosition().y, 400);
  // Of the 1200 units that can scroll, 400 are used, which takes the position from 1 at the top to
  // about 0.667.
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1 - 400.0f / 1200, 1e-5);
  scroll.SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(crect.AnchoredPosition().y, 1200);
}

}  // namespace
}  // namespace eng::uitest
