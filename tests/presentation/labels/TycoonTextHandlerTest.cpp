/*
 * Follows floating income and population texts from the pool to the screen and back. The handler
 * pulls a hidden object, fills its label, places it, lets it rise and fade, then pushes it back.
 * The pool puts returned objects in a separate list and not among the idle ones, so no object is
 * used twice and each showing can be traced by its object.
 */
#include "presentation/labels/TycoonTextHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/TextLabel.h"
#include "tests/presentation/labels/TextPool.h"

namespace {

eng::TextLabel& LabelOf(eng::SceneObject& o) {
  // The flag includes hidden objects, because the text is read while the pooled object is still
  // inactive.
  return *o.GetComponentInChildren<eng::TextLabel>(true);
}

TEST(TycoonTextHandler, TheMainIncomeTextRisesAndFadesThenGoesBackToThePool) {
  eng::testing::TestWorld w;
  TextPool pool(w.NewScene(), 2);
  // Kept before the text is generated, since the object leaves the idle list when it is pulled.
  eng::SceneObject& text = *pool.idle[0];
  w.Frames(1);
  // The showing lasts 0.9 s, the text rises by 12, and an addition text waits 0.4 s.
  const TycoonTextHandler handler(0.9f, 12, 0.4f);
  handler.GenerateIncomeTextObject({100, 5, 40}, {0, 90, 0}, 1500, "#4BD421");

  EXPECT_EQ(pool.idle.size(), 1u);
  EXPECT_EQ(LabelOf(text).Text(), "<color=#4BD421>1.5K</color>");
  // The offset adds 15 to x, from 100 to 115, and the rotation of 90 leaves the position as it is.
  EXPECT_EQ(text.GetTransform().Position(), (eng::Vec3{115, 5, 40})) << "at the position and the offset";
  EXPECT_FALSE(text.ActiveSelf()) << "shown one frame later";
  w.Frames(1);
  EXPECT_TRUE(text.ActiveSelf());

  // The fade starts after half of 0.9 s. At 0.4 s the text is still opaque, at 0.7 s partly faded,
  // and at 0.95 s it is back in the pool.
  w.Seconds(0.4);
  EXPECT_FLOAT_EQ(LabelOf(text).GetColor().a, 1) << "no fade in the first half";
  w.Seconds(0.3);
  const float midFade = LabelOf(text).GetColor().a;
  EXPECT_GT(midFade, 0);
  EXPECT_LT(midFade, 1);
  EXPECT_GT(text.GetTransform().Position().y, 5);
  w.Seconds(0.25);
  EXPECT_EQ(pool.returned, std::vector<eng::SceneObject*>{&text});
  EXPECT_NEAR(text.GetTransform().Position().y, 17, 0.001) << "risen by the move distance";
  EXPECT_FLOAT_EQ(LabelOf(text).GetColor().a, 0);
}

TEST(TycoonTextHandler, AnAdditionTextFollowsLaterAndToTheSide) {
  eng::testing::TestWorld w;
  TextPool pool(w.NewScene(), 2);
  eng::SceneObject& text = *pool.idle[0];
  w.Frames(1);
  const TycoonTextHandler handler(0.9f, 12, 0.4f);
  // Apart from the amount and the colour, this call matches the income calls of the next test,
  // which take their object at once.
  handler.GenerateIncomeTextObject({0, 0, 0}, {}, 25, "#BF36F3");
  w.Seconds(0.35);
  EXPECT_EQ(pool.idle.size(), 2u) << "not yet";
  // 0.35 s fell short of the delay of 0.4 s; 0.45 s is past it, so the object has now left the
  // pool.
  w.Seconds(0.1);
  EXPECT_EQ(pool.idle.size(), 1u);
  EXPECT_EQ(LabelOf(text).Text(), "<color=#BF36F3>25</color>");
  EXPECT_FLOAT_EQ(text.GetTransform().Position().x, 17) << "offset 15 and 2 further";
}

TEST(TycoonTextHandler, PopulationTextsShowAtThePositionAndOverlappingShowingsUseTheirOwnObjects) {
  eng::testing::TestWorld w;
  TextPool pool(w.NewScene(), 2);
  eng::SceneObject& first = *pool.idle[0];
  eng::SceneObject& second = *pool.idle[1];
  w.Frames(1);
  const TycoonTextHandler handler(0.9f, 12, 0.4f);
  handler.GeneratePopulationTextObject({3, 4, 5}, {}, 42);
  handler.GenerateIncomeTextObject({0, 0, 0}, {}, 7, "#4BD421");
  handler.GenerateIncomeTextObject({0, 0, 0}, {}, 8, "#4BD421");  // the pool is empty: skipped
  EXPECT_EQ(LabelOf(first).Text(), "<color=#4BD421>+42 Population</color>");
  EXPECT_EQ(first.GetTransform().Position(), (eng::Vec3{3, 4, 5})) << "no offset";
  EXPECT_EQ(LabelOf(second).Text(), "<color=#4BD421>7</color>");
  // One second outlasts the 0.9 s showing. Two objects come back for three calls, as the third
  // found the pool empty.
  w.Seconds(1);
  EXPECT_EQ(pool.returned.size(), 2u);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0);
}

TEST(TycoonTextHandler, WithoutAPoolNothingShows) {
  eng::testing::TestWorld w;
  w.NewScene();
  w.Frames(1);
  const TycoonTextHandler handler(0.9f, 12, 0.4f);
  // No pool is set up in this test; both kinds of text must then pass without an error or an
  // exception in the log.
  handler.GenerateIncomeTextObject({}, {}, 10, "#4BD421");
  handler.GeneratePopulationTextObject({}, {}, 10);
  w.Seconds(1);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error) + w.Logs().Count(eng::LogLevel::Exception), 0);
}

}  // namespace
