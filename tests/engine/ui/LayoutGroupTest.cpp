/*
 * Checks where a vertical and a horizontal layout group put their children, and how a fitter sizes
 * the column, against places worked out by hand from padding, spacing and child sizes. Layouts
 * must be rebuilt before positions are read: one test gets this from a hit test, the other calls
 * RebuildLayouts.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneFunctions.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiReach.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::uitest {
namespace {

TEST(LayoutGroup, VerticalColumnStacksChildrenAndTheFitterSizesIt) {
  UiFixture f;
  SceneObject& column = f.Box("Column", nullptr, {}, {400, 10});
  auto& group = column.AddComponent<VerticalLayoutGroup>();
  // The third value is the top padding and the fourth the bottom, as the sums below use them.
  group.padding = {10, 10, 20, 30};
  group.spacing = 5;
  group.childAlignment = ChildAlignment::UpperCenter;
  column.AddComponent<ContentSizeFitter>();
  SceneObject& a = f.ImageBox("A", &column, {}, {200, 100});
  SceneObject& b = f.ImageBox("B", &column, {}, {100, 50});
  SceneObject& hidden = f.ImageBox("Hidden", &column, {}, {100, 500});
  // An inactive child takes neither height nor spacing, so its 500 is missing from the total of
  // 290.
  hidden.SetActive(false);
  SceneObject& c = f.ImageBox("C", &column, {}, {300, 80});
  f.world.Frames(1);
  EventSystem::Current().RaycastAll({0, 0});  // layouts are rebuilt before hit tests

  const float height = 20 + 100 + 5 + 50 + 5 + 80 + 30;
  EXPECT_FLOAT_EQ(UiFixture::RectOf(column).GetRect().height, height);
  // The column is centred on the screen centre (540, 960); its top is at 960 + height / 2.
  const float top = 960 + height / 2;
  EXPECT_EQ(ScreenCenterOf(a), Vec2(540, top - 20 - 50));
  EXPECT_EQ(ScreenCenterOf(b), Vec2(540, top - 20 - 100 - 5 - 25));
  EXPECT_EQ(ScreenCenterOf(c), Vec2(540, top - 20 - 100 - 5 - 50 - 5 - 40));
}

TEST(LayoutGroup, HorizontalRowKeepsChildSizesFromTheLeft) {
  UiFixture f;
  SceneObject& row = f.Box("Row", nullptr, {}, {1000, 100});
  auto& group = row.AddComponent<HorizontalLayoutGroup>();
  group.spacing = 10;
  group.childAlignment = ChildAlignment::MiddleLeft;
  SceneObject& a = f.ImageBox("A", &row, {}, {100, 40});
  SceneObject& b = f.ImageBox("B", &row, {}, {200, 60});
  f.world.Frames(1);
  RebuildLayouts(row.GetTransform());
  // The row is 1000 wide about x = 540, so its left edge is at 540 - 500 = 40.
  EXPECT_EQ(ScreenCenterOf(a), Vec2(40 + 50, 960));
  EXPECT_EQ(ScreenCenterOf(b), Vec2(40 + 100 + 10 + 100, 960));
}

}  // namespace
}  // namespace eng::uitest
