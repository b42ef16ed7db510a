/*
 * Transforms are given simple numbers, and the derived world, local and rectangle values are
 * checked against results that can be worked out by hand. Watchers are counted through a chain of
 * changes to show which of them reach a transform. The rectangle test is one continuous sequence
 * in which each step builds on the state left by the one before. The last test shows that layer
 * names don't carry over from one engine to the next.
 */
#include <gtest/gtest.h>

#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/testing/TestWorld.h"

namespace {

using eng::Vec3;
using eng::testing::TestWorld;

// Compares each axis on its own, because rotations leave small rounding errors that an exact
// comparison would reject.
void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Transform, WorldValuesFollowTheParentChain) {
  TestWorld w;
  eng::Scene& s = w.NewScene();
  auto& parent = s.CreateObject("P").GetTransform();
  auto& child = s.CreateObject("C", &parent).GetTransform();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  child.SetLocalPosition({0, 0, 1});
  // Scale, then rotation, then translation: (0,0,1) doubled is (0,0,2), the quarter turn about y
  // makes it (2,0,0), and the parent's 10 gives 12.
  ExpectNear(child.Position(), {12, 0, 0});
  ExpectNear(child.Forward(), Vec3::Right());
  child.SetPosition({10, 5, 0});
  // The way back: the offset from the parent is (0,5,0), the turn about y leaves it alone, and the
  // scale of 2 halves it to 2.5.
  ExpectNear(child.LocalPosition(), {0, 2.5f, 0});
  ExpectNear(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST(Transform, SetParentKeepsWorldOrLocalValues) {
  TestWorld w;
  eng::Scene& s = w.NewScene();
  auto& a = s.CreateObject("A").GetTransform();
  auto& b = s.CreateObject("B").GetTransform();
  a.SetPosition({5, 0, 0});
  b.SetPosition({1, 1, 1});
  b.SetParent(&a, true);
  ExpectNear(b.Position(), {1, 1, 1});
  // Keeping the world position under a parent at x = 5 needs a local x of 1 - 5 = -4.
  ExpectNear(b.LocalPosition(), {-4, 1, 1});
  b.SetParent(nullptr, false);
  // With false the local values are kept, and without a parent they become the world values.
  ExpectNear(b.Position(), {-4, 1, 1});
  EXPECT_EQ(a.ChildCount(), 0);
}

TEST(Transform, HierarchyQueries) {
  TestWorld w;
  eng::Scene& s = w.NewScene();
  auto& root = s.CreateObject("Canvas");
  auto& panel = s.CreateObject("Panel", &root.GetTransform());
  auto& first = s.CreateObject("First", &panel.GetTransform());
  auto& button = s.CreateObject("Button", &panel.GetTransform());
  EXPECT_EQ(s.Find("Canvas/Panel/Button"), &button);
  EXPECT_EQ(s.Find("Canvas/Missing"), nullptr);
  EXPECT_EQ(button.GetTransform().SiblingIndex(), 1);
  button.GetTransform().SetAsFirstSibling();
  EXPECT_EQ(panel.GetTransform().GetChild(0), &button.GetTransform());
  // Moving Button to the front pushes First from index 0 to 1.
  EXPECT_EQ(first.GetTransform().SiblingIndex(), 1);
  EXPECT_TRUE(button.GetTransform().IsChildOf(root.GetTransform()));
  EXPECT_EQ(&button.GetTransform().Root(), &root.GetTransform());
  // A loop in the hierarchy is refused.
  root.GetTransform().SetParent(&button.GetTransform());
  // The refused call leaves the root without a parent and logs an error instead of throwing.
  EXPECT_EQ(root.GetTransform().Parent(), nullptr);
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "descendant"));
}

// Counts the changes it hears.
struct Counter final : eng::TransformWatcher {
  int heard = 0;
  void OnTransformChanged() override { ++heard; }
};

TEST(Transform, AWatcherHearsItsOwnAndItsParentsChangesUntilItStops) {
  TestWorld w;
  eng::Scene& s = w.NewScene();
  auto& parent = s.CreateObject("P").GetTransform();
  auto& child = s.CreateObject("C", &parent).GetTransform();
  auto& other = s.CreateObject("O").GetTransform();
  Counter a, b;
  a.Watch(&child);
  b.Watch(&child);
  child.SetLocalPosition({1, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  child.SetParent(&other);
  other.SetLocalScale({2, 2, 2});
  parent.SetPosition({5, 0, 0});  // no longer its parent
  // Four changes count: the child's own move, the old parent's turn, the change of parent and the
  // new parent's scale. The old parent's last move isn't heard.
  EXPECT_EQ(a.heard, 4);
  EXPECT_EQ(b.heard, 4);
  // Stops this watcher only; the other one on the same transform goes on counting.
  a.Watch(nullptr);
  child.SetLocalPosition({2, 0, 0});
  EXPECT_EQ(a.heard, 4);
  EXPECT_EQ(b.heard, 5);
  b.Watch(&other);
  child.SetLocalPosition({3, 0, 0});
  other.SetLocalPosition({1, 0, 0});
  // Watching another transform replaces the first, so only the move of "O" is added: 5 + 1 = 6.
  EXPECT_EQ(b.heard, 6);
  EXPECT_EQ(b.Watched(), &other);
}

TEST(Transform, AWatcherMayOutliveItsTransform) {
  TestWorld w;
  eng::Scene& s = w.NewScene();
  eng::SceneObject& o = s.CreateObject("Gone");
  Counter c;
  c.Watch(&o.GetTransform());
  eng::Destroy(o);
  w.Frames(1);
  // The watcher must not be left with a dangling pointer, so the transform's end resets it to
  // null.
  EXPECT_EQ(c.Watched(), nullptr);
}

TEST(RectTransform, AnchorsPlaceTheRectInItsParent) {
  TestWorld w;
  eng::Scene& s = w.NewScene();
  // The cast relies on CreateRectObject giving its object a RectTransform; the general accessor
  // returns the base type.
  auto& canvas = static_cast<eng::RectTransform&>(s.CreateRectObject("Canvas").GetTransform());
  canvas.SetSizeDelta({1080, 1920});
  auto& bar = static_cast<eng::RectTransform&>(s.CreateRectObject("Bar", &canvas).GetTransform());
  // Stretched across the bottom, 200 high, pivot at the bottom centre.
  bar.SetAnchorMin({0, 0});
  bar.SetAnchorMax({1, 0});
  bar.SetPivot({0.5f, 0});
  bar.SetSizeDelta({0, 200});
  bar.SetAnchoredPosition({0, 0});
  // The anchors span the full width, so the size delta is added to the parent's 1080: 1080 + 0.
  EXPECT_FLOAT_EQ(bar.GetRect().width, 1080);
  // Positions are measured from the canvas centre, so the bottom edge of a 1920 high canvas lies
  // at -960.
  ExpectNear(bar.LocalPosition(), {0, -960, 0});
  auto corners = bar.GetWorldCorners();
  ExpectNear(corners[0], {-540, -960, 0});
  // Corner 0 is the bottom left and corner 2 the top right: -960 + 200 = -760.
  ExpectNear(corners[2], {540, -760, 0});
  // A world move writes the anchored position back.
  bar.SetPosition({0, -900, 0});
  // The distance from the anchor at the bottom edge: -900 - (-960) = 60.
  EXPECT_NEAR(bar.AnchoredPosition().y, 60, 1e-3);
  // Resizing the parent keeps the anchoring.
  canvas.SetSizeDelta({1080, 2000});
  // The bottom edge moves to -1000 and the anchored 60 is kept, which gives -940.
  ExpectNear(bar.LocalPosition(), {0, -940, 0});
  bar.SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, 500);
  EXPECT_FLOAT_EQ(bar.GetRect().width, 500);
  // The width is reached through the size delta while the anchors stay stretched: 500 - 1080 =
  // -580.
  EXPECT_FLOAT_EQ(bar.SizeDelta().x, -580);
}

}  // namespace

namespace {

TEST(Layers, NamesMasksAndReset) {
  {
    // The inner block ends this world before the next one is built, which is what the final check
    // depends on.
    TestWorld w;
    EXPECT_EQ(eng::Layers::NameToLayer("UI"), 5);
    eng::Layers::SetName(8, "Land");
    // Each layer sets the bit of its number: 32 for layer 5 and 256 for layer 8, together 288.
    EXPECT_EQ(eng::LayerMask::GetMask({"UI", "Land"}).value, (1u << 5) | (1u << 8));
    EXPECT_TRUE(eng::LayerMask::Of(8).Contains(8));
    EXPECT_FALSE(eng::LayerMask::Of(8).Contains(5));
  }
  TestWorld w;
  EXPECT_EQ(eng::Layers::NameToLayer("Land"), -1) << "layer names start over with the next engine";
}

}  // namespace
