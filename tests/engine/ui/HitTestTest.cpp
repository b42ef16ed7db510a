/*
 * Checks which object a tap or a hit test finds at a screen point when groups, sorting orders,
 * sibling order, masks, inactive objects or a world space canvas have a say. The first and last
 * tests are tables: each entry changes a fresh fixture through a function, and the same tap or
 * raycast is then made on it. The tests between them try points inside and outside a mask or a
 * world canvas's button.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Masks.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::uitest {
namespace {

// Boxes left at their default position are stacked here, so they compete for this point.
const Vec2 kCentre{540, 960};

// One arrangement around the target button, with the clicks that a single tap at the centre should
// give. Where setup returns null, coverClicked has to be false, because nothing counts into it.
struct Case {
  std::string name;
  // Builds what covers or governs the target button; returns the covering button if any.
  std::function<Button*(UiFixture&, SceneObject& target)> setup;
  bool targetClicked;
  bool coverClicked;
};

TEST(UiHitTest, WhatKeepsAPressFromAButton) {
  const std::vector<Case> cases = {
      {"plain", [](UiFixture&, SceneObject&) -> Button* { return nullptr; }, true, false},
      {"group lets rays through",
       [](UiFixture&, SceneObject& t) -> Button* {
         t.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         return nullptr;
       },
       false, false},
      {"inactive parent",
       [](UiFixture&, SceneObject& t) -> Button* {
         // Switches off Panel, the target's parent, and leaves the target's own flag alone: being
         // inactive is inherited.
         t.GetTransform().Parent()->Owner().SetActive(false);
         return nullptr;
       },
       false, false},
      {"not a raycast target",
       [](UiFixture&, SceneObject& t) -> Button* {
         t.GetComponent<Image>()->SetRaycastTarget(false);
         return nullptr;
       },
       false, false},
      {"covered by a higher sorting order",
       [](UiFixture& f, SceneObject&) -> Button* {
         // Cover has the same place and size as the target, so only the sorting order decides who
         // gets the tap.
         SceneObject& top = f.NewCanvas("Popup", 10);
         return &f.ImageBox("Cover", &top).AddComponent<Button>();
       },
       false, true},
      {"lower sorting order does not cover",
       [](UiFixture& f, SceneObject&) -> Button* {
         // This canvas is made after the target's, yet -1 puts it below: sorting order outranks
         // the order of creation.
         SceneObject& below = f.NewCanvas("Back", -1);
         return &f.ImageBox("Cover", &below).AddComponent<Button>();
       },
       true, false},
      {"nested canvas with its own sorting order covers",
       [](UiFixture& f, SceneObject& t) -> Button* {
         SceneObject& nested = f.Box("Tutorial", nullptr, {}, {1080, 1920});
         auto& c = nested.AddComponent<Canvas>();
         c.SetOverrideSorting(true);
         c.SetSortingOrder(250);
         // Index 0 places it before Panel, so sibling order alone would leave the target on top,
         // and only the 250 can make Cover win.
         UiFixture::RectOf(nested).SetSiblingIndex(0);  // drawn first, sorted on top
         (void)t;
         return &f.ImageBox("Cover", &nested).AddComponent<Button>();
       },
       false, true},
      {"later sibling covers",
       [](UiFixture& f, SceneObject&) -> Button* {
         // A null parent means the fixture's canvas, so Cover becomes a later sibling of Panel and
         // is drawn over Panel's children.
         return &f.ImageBox("Cover", nullptr).AddComponent<Button>();
       },
       false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    // Panel has no image, so it cannot take the tap itself when the target does not.
    SceneObject& parent = f.Box("Panel", nullptr);
    SceneObject& target = f.ImageBox("Target", &parent);
    int targetClicks = 0, coverClicks = 0;
    target.AddComponent<Button>().OnClick.AddListener([&] { ++targetClicks; });
    if (Button* cover = c.setup(f, target)) cover->OnClick.AddListener([&] { ++coverClicks; });
    f.world.Frames(1);
    f.ui.TapAt(kCentre);
    EXPECT_EQ(targetClicks, c.targetClicked ? 1 : 0) << testing::UiActions::ScreenText();
    EXPECT_EQ(coverClicks, c.coverClicked ? 1 : 0);
  }
}

TEST(UiHitTest, CutoutHoleLetsATapThroughToTheWidgetBelow) {
  UiFixture f;
  int below = 0, other = 0;
  SceneObject& target = f.ImageBox("Target", nullptr, {0, 0});
  target.AddComponent<Button>().OnClick.AddListener([&] { ++below; });
  f.ImageBox("Other", nullptr, {0, 500}).AddComponent<Button>().OnClick.AddListener([&] { ++other; });
  SceneObject& tutorial = f.NewCanvas("Tutorial", 250);
  SceneObject& mask = f.Box("Highlighter", &tutorial, {}, {1080, 1920});
  // The hole is the target's rect, 200 x 100 about the screen centre. Other, 500 higher, lies far
  // outside it and stays behind the dimming layer.
  mask.AddComponent<CutoutMask>().fitTarget = &UiFixture::RectOf(target);
  f.ImageBox("Dim", &mask, {}, {1080, 1920}).GetComponent<Image>()->SetColor({0, 0, 0, 0.6f});
  f.world.Frames(1);

  f.ui.TapAt(kCentre);                 // inside the hole
  f.ui.TapAt(kCentre + Vec2{0, 500});  // outside: the dimming layer takes it
  EXPECT_EQ(below, 1);
  EXPECT_EQ(other, 0);
  // Names what took the second tap: the count for Other would also stay 0 if that tap had hit
  // nothing.
  EXPECT_EQ(EventSystem::Current().RaycastTop(kCentre + Vec2{0, 500}).object->Name(), "Dim");
}

TEST(UiHitTest, RectMaskClipsChildrenAndPointerOverUiFollowsHits) {
  UiFixture f;
  SceneObject& clip = f.Box("Viewport", nullptr, {}, {200, 100});
  clip.AddComponent<RectMask>();
  // The image spans 800 but the viewport cuts it to 200, so it can be hit up to 100 from the
  // centre. The point 300 to the right is inside the image and outside the mask.
  f.ImageBox("Wide", &clip, {}, {800, 100});
  f.world.Frames(1);
  EXPECT_NE(EventSystem::Current().RaycastTop(kCentre).object, nullptr);
  EXPECT_EQ(EventSystem::Current().RaycastTop(kCentre + Vec2{300, 0}).object, nullptr);
  f.Device().Feed().PointerDown(kCentre);
  f.world.Frames(1);
  EXPECT_TRUE(EventSystem::Current().IsPointerOverUi(0));
  // The pointer stays down while it moves, so a press that began on the image does not keep it
  // counted as over the interface; what lies under it now decides.
  f.Device().Feed().PointerMove(kCentre + Vec2{300, 0});
  f.world.Frames(1);
  EXPECT_FALSE(EventSystem::Current().IsPointerOverUi(0));
}

TEST(UiHitTest, WorldCanvasesAreHitThroughTheMainCamera) {
  UiFixture f;
  SceneObject& camObj = f.scene->CreateObject("Main Camera");
  camObj.SetTag("MainCamera");
  camObj.AddComponent<Camera>();
  SceneObject& world = f.scene->CreateRectObject("Label Canvas");
  world.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
  UiFixture::RectOf(world).SetSizeDelta({4, 4});
  // Ten units straight ahead of the unmoved camera, so the middle of the canvas appears at the
  // screen centre.
  world.GetTransform().SetPosition({0, 0, 10});
  SceneObject& b = f.scene->CreateRectObject("Bubble", &world.GetTransform());
  UiFixture::RectOf(b).SetSizeDelta({2, 2});
  b.AddComponent<Image>();
  int clicks = 0;
  b.AddComponent<Button>().OnClick.AddListener([&] { ++clicks; });
  f.world.Frames(1);
  f.ui.TapAt(kCentre);
  // Far from the bubble in the middle. The count staying at 1 shows that the tap is tested against
  // the bubble's rect as the camera sees it.
  f.ui.TapAt({100, 100});
  EXPECT_EQ(clicks, 1);
}

// The event system keeps its walk of the interface between hit tests: a
// change made between two tests of the same frame is seen by the second.
TEST(UiHitTest, AHitTestSeesWhatChangedSinceTheLastOneInTheSameFrame) {
  struct Change {
    std::string name;
    std::function<void(UiFixture&, SceneObject& target, SceneObject& cover)> apply;
    std::string topAtCentre;  // "" for nothing
  };
  // In the last entry the canvas centre moves to (270, 480). Target reaches only 100 to each side
  // of it, so kCentre, now at the screen's corner, hits nothing.
  const std::vector<Change> changes = {
      {"nothing", [](UiFixture&, SceneObject&, SceneObject&) {}, "Target"},
      {"target deactivated", [](UiFixture&, SceneObject& t, SceneObject&) { t.SetActive(false); }, ""},
      {"target moved away",
       [](UiFixture&, SceneObject& t, SceneObject&) {
         UiFixture::RectOf(t).SetAnchoredPosition({0, 500});
       },
       ""},
      {"cover moved over it",
       [](UiFixture&, SceneObject&, SceneObject& c) { UiFixture::RectOf(c).SetAnchoredPosition({}); },
       "Cover"},
      {"cover put over it and then below it",
       [](UiFixture&, SceneObject&, SceneObject& c) {
         // Moved to the centre, Cover would win as the later sibling; as the first sibling it is
         // drawn before Target and loses again. The hit test has to see both edits.
         UiFixture::RectOf(c).SetAnchoredPosition({});
         c.GetTransform().SetAsFirstSibling();
       },
       "Target"},
      {"an image added on top",
       [](UiFixture& f, SceneObject&, SceneObject&) {
         f.ImageBox("Overlay", nullptr, {}, {400, 400});
       },
       "Overlay"},
      {"a group that lets rays through",
       [](UiFixture&, SceneObject& t, SceneObject&) {
         t.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
       },
       ""},
      {"a canvas above it",
       [](UiFixture& f, SceneObject&, SceneObject&) {
         // The canvas starts at order 0 and is raised once its child exists, so the hit test must
         // notice the changed sorting as well as the new objects.
         SceneObject& top = f.NewCanvas("Top", 0);
         f.scene->CreateRectObject("Blocker", &top.GetTransform()).AddComponent<Image>();
         top.GetComponent<Canvas>()->SetSortingOrder(5);
       },
       "Blocker"},
      {"its canvas disabled",
       [](UiFixture& f, SceneObject&, SceneObject&) { f.canvas->GetComponent<Canvas>()->SetEnabled(false); },
       ""},
      {"a smaller screen", [](UiFixture&, SceneObject&, SceneObject&) { Screen::SetResolution(540, 960); },
       ""},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    UiFixture f;
    SceneObject& target = f.ImageBox("Target", nullptr);
    // Starts 600 below the centre, clear of the tested point, but comes after Target and so wins
    // once it is moved there.
    SceneObject& cover = f.ImageBox("Cover", nullptr, {0, -600});
    f.world.Frames(1);
    // This first hit test makes the event system keep its walk; without it the second would have
    // nothing stale to trip over. No frame may run between the two, or the same-frame case is no
    // longer tested.
    ASSERT_EQ(EventSystem::Current().RaycastTop(kCentre).object, &target);
    change.apply(f, target, cover);
    const SceneObject* top = EventSystem::Current().RaycastTop(kCentre).object;
    EXPECT_EQ(top ? top->Name() : "", change.topAtCentre);
  }
}

}  // namespace
}  // namespace eng::uitest
