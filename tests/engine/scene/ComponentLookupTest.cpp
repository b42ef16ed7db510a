// GetComponent and GetComponents keep their answers per type: a component
// added or destroyed since is seen at once, base types and interfaces find
// their first match in the order the components were added.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/testing/TestWorld.h"

namespace {

struct Shape : eng::Component {};
struct Round : Shape {};
struct Square : Shape {};
struct Tappable {
  virtual ~Tappable() = default;
};
struct Knob : eng::Component, Tappable {};

TEST(ComponentLookup, AnswersFollowAddedAndDestroyedComponents) {
  eng::testing::TestWorld w;
  eng::SceneObject& o = w.NewScene().CreateObject("Thing");
  // Asked before there is one: nothing, and the answer is not kept past the next addition.
  EXPECT_EQ(o.GetComponent<Shape>(), nullptr);
  EXPECT_TRUE(o.GetComponents<Shape>().empty());
  Round& round = o.AddComponent<Round>();
  EXPECT_EQ(o.GetComponent<Shape>(), &round);
  EXPECT_EQ(o.GetComponent<Square>(), nullptr);
  Square& square = o.AddComponent<Square>();
  EXPECT_EQ(o.GetComponent<Shape>(), &round) << "the first added stays the first found";
  EXPECT_EQ(o.GetComponent<Square>(), &square);
  EXPECT_EQ(o.GetComponents<Shape>(), (std::vector<Shape*>{&round, &square}));
  EXPECT_EQ(o.GetComponent<const Round>(), &round);
  // An interface the component type adds to Component.
  EXPECT_EQ(o.GetComponent<Tappable>(), nullptr);
  Knob& knob = o.AddComponent<Knob>();
  EXPECT_EQ(o.GetComponent<Tappable>(), static_cast<Tappable*>(&knob));
  EXPECT_EQ(o.GetComponents<Tappable>(), (std::vector<Tappable*>{&knob}));

  eng::Destroy(round);
  w.Frames(1);
  EXPECT_EQ(o.GetComponent<Shape>(), &square);
  EXPECT_EQ(o.GetComponents<Shape>(), (std::vector<Shape*>{&square}));
  EXPECT_EQ(o.GetComponent<Round>(), nullptr);
  Round& again = o.AddComponent<Round>();
  EXPECT_EQ(o.GetComponents<Shape>(), (std::vector<Shape*>{&square, &again}));
}

}  // namespace
