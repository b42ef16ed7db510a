/*
 * Checks the slide of a panel's background when the panel opens and closes. Activating the object
 * starts the slide in, OnClickClose starts the slide out, and the object is deactivated once that
 * has ended. The tests advance simulated time between these steps and compare world positions.
 */
#include "presentation/ui/UIPanelBase.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace {

struct Panel {
  eng::SceneObject* object = nullptr;
  eng::Transform* background = nullptr;
  UIPanelBase* panel = nullptr;
};

// A closed panel whose background rests at (100, 50, 0).
Panel Build(eng::testing::TestWorld& w, bool withBackground = true) {
  eng::Scene& scene = w.NewScene();
  Panel p;
  p.object = &scene.CreateObject("SettingsPanel");
  p.background = &scene.CreateObject("Background", &p.object->GetTransform()).GetTransform();
  p.background->SetPosition({100, 50, 0});
  p.panel = &p.object->AddComponent<UIPanelBase>();
  if (withBackground) p.panel->Background = p.background;
  // Deactivated only after the background is placed and assigned, so that a test's SetActive(true)
  // counts as an opening with both in place.
  p.object->SetActive(false);
  w.Frames(1);
  return p;
}

TEST(UIPanelBase, OpeningSlidesInFromTheLeftAndClosingSlidesOutToTheRight) {
  eng::testing::TestWorld w;
  Panel p = Build(w);
  p.object->SetActive(true);
  // The slide starts 1200 to the left of the resting place: 100 - 1200 = -1100.
  EXPECT_EQ(p.background->Position(), (eng::Vec3{-1100, 50, 0}));
  w.Seconds(0.35);
  EXPECT_EQ(p.background->Position(), (eng::Vec3{100, 50, 0}));
  EXPECT_EQ(p.panel->InitialPosition, (eng::Vec3{100, 50, 0}));

  p.panel->OnClickClose();
  w.Seconds(0.15);
  EXPECT_GT(p.background->Position().x, 100);
  // The object has to stay active during the slide out, or the movement would not be seen. Once it
  // is off, the background is put back at rest for the next opening.
  EXPECT_TRUE(p.object->ActiveSelf());
  w.Seconds(0.2);
  EXPECT_FALSE(p.object->ActiveSelf());
  EXPECT_EQ(p.background->Position(), (eng::Vec3{100, 50, 0}));
}

TEST(UIPanelBase, ClosingWhileSlidingInSlidesOutFromWhereItIs) {
  eng::testing::TestWorld w;
  Panel p = Build(w);
  p.object->SetActive(true);
  w.Seconds(0.1);
  const float midway = p.background->Position().x;
  ASSERT_LT(midway, 100);
  p.panel->OnClickClose();
  w.Frames(1);
  const float after = p.background->Position().x;
  EXPECT_GE(after, midway);  // the slide in is stopped: it heads right from there
  // 1300 is the far end of the slide out, 100 + 1200. One frame after closing, the background must
  // still be short of it.
  EXPECT_LT(after, 1300);
  w.Seconds(0.35);
  EXPECT_FALSE(p.object->ActiveSelf());
  EXPECT_EQ(p.background->Position(), (eng::Vec3{100, 50, 0}));
}

TEST(UIPanelBase, RestingPlaceIsTakenAtEveryOpening) {
  eng::testing::TestWorld w;
  Panel p = Build(w);
  p.background->SetPosition({300, 0, 0});  // moved while closed
  p.object->SetActive(true);
  w.Seconds(0.35);
  EXPECT_EQ(p.background->Position(), (eng::Vec3{300, 0, 0}));
}

TEST(UIPanelBase, WithoutABackgroundNothingMoves) {
  eng::testing::TestWorld w;
  Panel p = Build(w, /*withBackground=*/false);
  p.object->SetActive(true);
  w.Seconds(0.35);
  p.panel->OnClickClose();
  w.Seconds(0.35);
  // Without a background there is no slide out, and closing leaves the object active.
  EXPECT_TRUE(p.object->ActiveSelf());
  EXPECT_EQ(p.background->Position(), (eng::Vec3{100, 50, 0}));
}

}  // namespace
