/*
 * Checks who gets called, how often and in what order when an Event or a SceneEvent fires.
 * Listeners append to a vector or bump a counter, and each test compares that record after a
 * raise. Component listeners live in a TestWorld, so that one can be destroyed while still
 * registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneEvent.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/testing/TestWorld.h"

namespace {

using eng::testing::TestWorld;

struct Listener : eng::Component {
  std::vector<int>* seen = nullptr;
  int tag = 0;
  // Packs receiver and value into one number: tag 1 with value 5 records 105.
  void OnValue(int v) { seen->push_back(tag * 100 + v); }
};

TEST(Event, MethodListenersAddAndRemoveLikeDelegates) {
  std::vector<int> seen;
  TestWorld w;
  auto& a = w.NewScene().CreateObject("A").AddComponent<Listener>();
  a.seen = &seen;
  a.tag = 1;
  eng::Event<int> e;
  e.Add<&Listener::OnValue>(&a);
  e.Add<&Listener::OnValue>(&a);  // duplicates allowed
  auto sub = e.Add([&](int v) { seen.push_back(v); });
  e.Raise(5);
  EXPECT_EQ(seen, (std::vector<int>{105, 105, 5}));
  // Takes off just one of the two equal registrations, so the next raise still records 106 once.
  e.Remove<&Listener::OnValue>(&a);
  e.Remove(sub);
  seen.clear();
  e.Raise(6);
  EXPECT_EQ(seen, (std::vector<int>{106}));
  e.RemoveAll();
  EXPECT_FALSE(e.HasListeners());
}

TEST(Event, ChangesDuringARaiseApplyToTheNextOne) {
  eng::Event<> e;
  int calls = 0;
  // Declared before the lambda, which captures it by reference and reads it only when raised,
  // after the assignment.
  eng::Subscription self;
  self = e.Add([&] {
    ++calls;
    e.Remove(self);
    e.Add([&] { calls += 10; });
  });
  e.Raise();
  EXPECT_EQ(calls, 1);
  // The listener added during the first raise runs only now: 1 + 10 = 11.
  e.Raise();
  EXPECT_EQ(calls, 11);
}

TEST(Event, DestroyedListenerIsSkippedWithWarning) {
  std::vector<int> seen;
  TestWorld w;
  auto& a = w.NewScene().CreateObject("A").AddComponent<Listener>();
  a.seen = &seen;
  eng::Event<int> e;
  e.Add<&Listener::OnValue>(&a);
  w.Frames(1);
  eng::Destroy(a.Owner());
  w.Frames(1);
  // The listener was never removed, so the raise itself must notice that its owner is gone.
  e.Raise(1);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Warning, "destroyed"));
}

TEST(SceneEvent, PersistentListenersRunBeforeRuntimeOnes) {
  eng::SceneEvent<> e;
  std::vector<std::string> order;
  // Registered first on purpose: the kind of listener decides the order, not the time of adding.
  e.AddListener([&] { order.push_back("runtime"); });
  e.AddPersistent([&] { order.push_back("persistent"); });
  e.Invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"persistent", "runtime"}));
  e.RemoveAllListeners();
  order.clear();
  e.Invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"persistent"}));
}

}  // namespace
