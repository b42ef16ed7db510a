// The three event buses: events exist from the creation step, listeners run
// in subscription order with the raised parameter, and a destroyed bus keeps
// no listener.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/events/GameEventManagerGeneral.h"
#include "core/events/GameEventManagerInventory.h"
#include "core/events/GameEventManagerTutorial.h"
#include "core/events/GameEventParameters.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace {

using General = GameEventTypesGeneral;
using Tutorial = GameEventTypesTutorial;
using Wrenfall::GameEvents::GameEventParameterLevel;
using Wrenfall::GameEvents::LevelResultTypes;

// A listener object with a method listener, as the tutorial steps subscribe.
class StepListener : public eng::Component {
 public:
  // Set by the test and not owned here; it must point to a live list before an event reaches
  // OnStepStarted, which writes through it.
  std::vector<std::string>* seen = nullptr;
  void OnStepStarted(const std::any& p) { seen->push_back(p.has_value() ? "step with value" : "step"); }
};

TEST(GameEventBus, RaiseBeforeAnyListenerAndKeysBeforeTheCreationStepDoNothing) {
  eng::testing::TestWorld w;
  auto& bus = w.NewScene().CreateObject("Events").AddComponent<GameEventManagerGeneral>();
  // The scene's build scope is still open: no creation step, no events yet.
  EXPECT_TRUE(bus.AllGameEventsGeneral.empty());
  int calls = 0;
  // The map has no key yet, so Subscribe returns an empty subscription and drops the listener. It
  // is not kept for later: calls is still 0 after the raise that follows the creation step.
  EXPECT_FALSE(bus.Subscribe(General::LEVEL_STARTED, [&](const std::any&) { ++calls; }));
  w.Frames(1);
  EXPECT_EQ(bus.AllGameEventsGeneral.size(), 7u);
  bus.Raise(General::LEVEL_STARTED);
  bus.Raise(General::LEVEL_FAILED, GameEventParameterLevel{LevelResultTypes::FAILED, 3});
  // A key without an entry in the map is passed over as quietly as an event without listeners.
  bus.Raise(static_cast<General>(42));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Warning), 0) << w.Logs().Dump();
}

TEST(GameEventBus, ListenersRunInSubscriptionOrderWithTheRaisedParameter) {
  eng::testing::TestWorld w;
  auto& scene = w.NewScene();
  auto& bus = scene.CreateObject("Events").AddComponent<GameEventManagerTutorial>();
  auto& step = scene.CreateObject("Step").AddComponent<StepListener>();
  // The frame runs the creation step; a subscription made before it would be refused, as in the
  // test above.
  w.Frames(1);
  std::vector<std::string> seen;
  step.seen = &seen;
  // Lambdas cannot be compared, so the returned subscription is kept as the handle for
  // UnSubscribe. A method listener is found again by its method and object.
  const eng::Subscription first =
      bus.Subscribe(Tutorial::TUTORIAL_STEP_STARTED, [&](const std::any&) { seen.push_back("first"); });
  bus.Subscribe<&StepListener::OnStepStarted>(Tutorial::TUTORIAL_STEP_STARTED, &step);
  bus.Subscribe(Tutorial::TUTORIAL_STEP_STARTED, [&](const std::any& p) {
    // Given a pointer, any_cast returns null for an empty or differently typed value, where the
    // reference form would throw.
    const auto* level = std::any_cast<GameEventParameterLevel>(&p);
    seen.push_back(level ? "level " + std::to_string(level->LevelNumber) : "no level");
  });
  bus.Subscribe(Tutorial::TUTORIAL_STEP_COMPLETED, [&](const std::any&) { seen.push_back("completed"); });

  bus.Raise(Tutorial::TUTORIAL_STEP_STARTED, GameEventParameterLevel{LevelResultTypes::STARTED, 4});
  // The listener of TUTORIAL_STEP_COMPLETED is not in the list, since listeners belong to a single
  // event.
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "step with value", "level 4"}));

  seen.clear();
  bus.UnSubscribe(Tutorial::TUTORIAL_STEP_STARTED, first);
  bus.UnSubscribe<&StepListener::OnStepStarted>(Tutorial::TUTORIAL_STEP_STARTED, &step);
  bus.Raise(Tutorial::TUTORIAL_STEP_STARTED);  // no parameter: null
  bus.Raise(Tutorial::TUTORIAL_STEP_COMPLETED);
  EXPECT_EQ(seen, (std::vector<std::string>{"no level", "completed"}));
}

TEST(GameEventBus, InstanceIsTheLatestBusOrTheFirstInTheSceneAndADestroyedBusHasNoListeners) {
  eng::testing::TestWorld w;
  auto& scene = w.NewScene();
  auto& hidden = scene.CreateObject("HiddenEvents");
  auto& early = hidden.AddComponent<GameEventManagerInventory>();
  // Deactivated before the first frame, so the creation step that would make this bus the instance
  // does not run.
  hidden.SetActive(false);
  // Not created yet (inactive): found by the scene search, inactive ones included.
  w.Frames(1);
  EXPECT_EQ(GameEventManagerInventory::Instance(), &early);

  auto& first = scene.CreateObject("Events").AddComponent<GameEventManagerInventory>();
  auto& later = scene.CreateObject("MoreEvents").AddComponent<GameEventManagerInventory>();
  w.Frames(1);
  // Both buses go through creation in the same frame, and the one added last takes over as the
  // instance.
  EXPECT_EQ(GameEventManagerInventory::Instance(), &later);
  EXPECT_NE(&first, &later);

  int calls = 0;
  // Two events get a listener and one is raised, so calls ends at 1. Both listeners stay
  // subscribed, which gives the destruction below something to clear.
  later.Subscribe(GameEventTypesInventory::GEM_EARNED, [&](const std::any&) { ++calls; });
  later.Subscribe(GameEventTypesInventory::GEM_SPENT, [&](const std::any&) { ++calls; });
  later.Raise(GameEventTypesInventory::GEM_EARNED);
  EXPECT_EQ(calls, 1);
  {
    // Keeps the destroyed bus's memory until the checks are done.
    eng::Lifecycle::ReleaseGuard keep(w.Engine().Scenes().Life());
    eng::Destroy(later.Owner());
    w.Frames(1);
    // The nine keys outlive the destruction and just their listeners go. Checking the size first
    // keeps the loop below from passing on an empty map.
    ASSERT_EQ(later.AllGameEventsInventory.size(), 9u);
    for (const auto& [key, e] : later.AllGameEventsInventory) EXPECT_FALSE(e.HasListeners());
    EXPECT_NE(GameEventManagerInventory::Instance(), &later);
  }
}

}  // namespace
