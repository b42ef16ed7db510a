/*
 * Tests the Animator: choosing states, firing clip events, scaling time, following transitions and
 * moving children along curves. A Rig puts an Animator and a Listener on one object. Most tests
 * add their states first and then call Start(), whose single frame enters the first state and
 * already plays 1/64 s of it. After that they step by hand with Advance() or by whole frames, and
 * read the current state, the names the Listener collected or the Animator's own record of calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

// Takes the clip events of its object: "name@time" for each.
struct Listener : Component, AnimationEventReceiver {
  std::vector<std::string> seen;
  // Runs inside the event, after the name is stored, so a test can act on the Animator in the
  // middle of a step.
  std::function<void(const AnimationEvent&)> also;
  void OnAnimationEvent(const AnimationEvent& e) override {
    seen.push_back(e.functionName);
    if (also) also(e);
  }
};

// Builds a clip with no curves, so its length has to be set explicitly. Each pair is an event's
// time in seconds and its function name.
std::shared_ptr<AnimationClip> EventClip(const std::string& name, float length, bool loop,
                                         const std::vector<std::pair<float, std::string>>& events) {
  auto clip = std::make_shared<AnimationClip>(name);
  clip->SetLength(length);
  clip->loop = loop;
  for (const auto& [t, fn] : events) {
    AnimationEvent e;
    e.time = t;
    e.functionName = fn;
    clip->AddEvent(e);
  }
  return clip;
}

// The constructor runs no frame, which leaves room to fill the controller before the Animator
// enters a state. The scene owns the objects behind the raw pointers, so they are valid only as
// long as it lives.
struct Rig {
  testing::TestWorld world;
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("Worker");
  SceneObject* object = nullptr;
  Animator* animator = nullptr;
  Listener* listener = nullptr;
  Rig() {
    object = &world.NewScene().CreateObject("Worker");
    animator = &object->AddComponent<Animator>();
    animator->controller = controller;
    listener = &object->AddComponent<Listener>();
  }
  void Start() { world.Frames(1); }
};

TEST(Animator, PlaysStatesByNameOrHashAndReportsTheCurrentOne) {
  Rig r;
  r.controller->AddState("Idle", EventClip("idle", 2, true, {}));
  r.controller->AddState("Walking", EventClip("walk", 1, true, {}));
  r.Start();
  EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo().IsName("Idle"));  // the first state is the default
  r.animator->Play("Walking");
  EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo().IsName("Walking"));
  r.animator->Advance(0.25f);
  EXPECT_FLOAT_EQ(r.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
  r.animator->Play("Walking");  // already playing: keeps its time
  EXPECT_FLOAT_EQ(r.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
  // The third argument is a share of the clip, not seconds: 0.5 of the 2 s clip is 1 s in.
  r.animator->Play(Animator::StringToHash("Idle"), 0, 0.5f);
  const AnimatorStateInfo info = r.animator->GetCurrentAnimatorStateInfo();
  EXPECT_TRUE(info.IsName("Idle"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(info.length, 2);
  EXPECT_TRUE(r.animator->HasState(0, Animator::StringToHash("Walking")));
  r.animator->Play("Jump");
  EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_TRUE(r.world.Logs().Has(LogLevel::Warning, "state \"Jump\" not found"));
  const auto plays = r.animator->Calls("Play");
  // Every request counts, also the repeated "Walking" and the unknown "Jump": two, plus "Idle",
  // plus "Jump" make four. The call made by hash is recorded under the state's name.
  ASSERT_EQ(plays.size(), 4u);
  EXPECT_EQ(plays[2].name, "Idle");
  EXPECT_FLOAT_EQ(plays[2].value, 0.5f);
}

TEST(Animator, EventsFireOnceEachAsTheirTimePassesWhateverTheStep) {
  Rig r;
  r.controller->AddState("Chop", EventClip("chop", 1, true, {{0, "Start"}, {0.5f, "Hit"}, {1, "End"}}));
  r.Start();  // enters Chop; its first step passes time 0
  EXPECT_EQ(r.listener->seen, std::vector<std::string>{"Start"});
  r.listener->seen.clear();
  // To 2.75 s in one step: the rest of the first loop, a whole one and most of a third.
  r.animator->Advance(2.75f - Time::DeltaTime());
  EXPECT_EQ(r.listener->seen,
            (std::vector<std::string>{"Hit", "End", "Start", "Hit", "End", "Start", "Hit"}));
  r.listener->seen.clear();
  // Steps of 1/128 s are exact in binary, so the time lands on 3.0 itself. The end of one loop and
  // the start of the next both fire there, and the empty step that follows must not repeat them.
  for (int i = 0; i < 32; ++i) r.animator->Advance(1.0f / 128);  // to 3.0 exactly
  EXPECT_EQ(r.listener->seen, (std::vector<std::string>{"End", "Start"}));
  r.animator->Advance(0);
  EXPECT_EQ(r.listener->seen.size(), 2u);  // nothing twice
  // One event from the first frame, seven from the long step and two from the short ones.
  EXPECT_EQ(r.animator->Calls("Event").size(), 10u);
}

TEST(Animator, AClipThatDoesNotLoopEndsWithItsEndEventAndStays) {
  Rig r;
  r.controller->AddState("Movement", EventClip("roll", 1.5f, false, {{1.5f, "OnDiceStop"}}));
  r.Start();
  r.world.Seconds(1);
  EXPECT_TRUE(r.listener->seen.empty());
  r.world.Seconds(1);
  EXPECT_EQ(r.listener->seen, std::vector<std::string>{"OnDiceStop"});
  r.world.Seconds(1);
  EXPECT_EQ(r.listener->seen.size(), 1u);
  EXPECT_FLOAT_EQ(r.animator->GetCurrentAnimatorStateInfo().normalizedTime, 1);
  // Played again from the start, it ends again.
  r.animator->Play("Movement", 0, 0);
  r.world.Seconds(1.6);
  EXPECT_EQ(r.listener->seen.size(), 2u);
}

TEST(Animator, TimeIsScaledFrameTimeTimesSpeedAndStopsWhileDisabled) {
  Rig r;
  r.controller->AddState("Walk", EventClip("walk", 10, false, {}));
  r.Start();
  // The clip lasts 10 s, so normalized time times 10 is seconds. The start value is subtracted
  // because Start() has already played one frame.
  const float t0 = r.animator->GetCurrentAnimatorStateInfo().normalizedTime * 10;
  Time::SetTimeScale(2);
  r.animator->SetSpeed(0.25f);
  r.world.Frames(64);  // one second of frames: 2 s of game time at a quarter speed
  EXPECT_NEAR(r.animator->GetCurrentAnimatorStateInfo().normalizedTime * 10 - t0, 0.5f, 1e-4f);
  r.animator->SetEnabled(false);
  r.world.Frames(64);
  r.animator->SetEnabled(true);  // starts over from the default state
  // The 64 frames spent disabled leave no trace, and neither does the half second played before
  // them.
  EXPECT_NEAR(r.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0, 1e-6f);
  EXPECT_FLOAT_EQ(r.animator->Calls("SetSpeed").back().value, 0.25f);
}

TEST(Animator, AReceiverThatSwitchesStateStopsTheOldClipsEvents) {
  Rig r;
  r.controller->AddState("Seed", EventClip("seed", 1, false, {{0.2f, "Planted"}, {0.4f, "Late"}}));
  r.controller->AddState("Water", EventClip("water", 1, false, {{0, "Watering"}}));
  r.listener->also = [&](const AnimationEvent& e) {
    if (e.functionName == "Planted") r.animator->Play("Water");
  };
  r.Start();
  // This one step passes both 0.2 and 0.4. The switch made at "Planted" drops "Late", and the
  // remainder of the step is not given to Water, whose event at time 0 waits for the next
  // Advance().
  r.animator->Advance(0.5f);
  EXPECT_EQ(r.listener->seen, std::vector<std::string>{"Planted"});
  r.animator->Advance(0.1f);
  EXPECT_EQ(r.listener->seen, (std::vector<std::string>{"Planted", "Watering"}));
}

TEST(Animator, ParametersDriveTransitionsAndTriggersAreUsedUp) {
  Rig r;
  r.controller->AddParameter("IsWalking", AnimatorParameterType::Bool);
  r.controller->AddParameter("Speed", AnimatorParameterType::Float, 1);
  r.controller->AddParameter("IsJump", AnimatorParameterType::Trigger);
  r.controller->AddParameter("Count", AnimatorParameterType::Int);
  // A transition names its target by string, so it can point to a state that is added later. This
  // one needs both conditions: IsWalking set and Speed above 0.5, which its default of 1 already
  // meets.
  r.controller->AddState("Idle", EventClip("idle", 1, true, {}))
      .transitions.push_back(
          {"Walk", {{ConditionMode::If, "IsWalking"}, {ConditionMode::Greater, "Speed", 0.5f}}});
  r.controller->AddState("Walk", EventClip("walk", 1, true, {}))
      .transitions.push_back({"Idle", {{ConditionMode::IfNot, "IsWalking"}}});
  // No conditions, only an exit time of 1, so Jump is left once its clip has played through.
  r.controller->AddState("Jump", EventClip("jump", 0.5f, false, {}))
      .transitions.push_back({"Idle", {}, true, 1});
  r.controller->layers[0].fromAnyState.push_back({"Jump", {{ConditionMode::If, "IsJump"}}});
  r.Start();
  EXPECT_FLOAT_EQ(r.animator->GetFloat("Speed"), 1);  // the default
  r.animator->SetBool("IsWalking", true);
  r.animator->Advance(0.01f);
  EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo().IsName("Walk"));
  r.animator->SetTrigger("IsJump");
  r.animator->Advance(0.01f);
  EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo().IsName("Jump"));
  EXPECT_FALSE(r.animator->GetBool("IsJump"));  // used up
  // About 0.3 s of a 0.5 s clip, so the exit time is not reached yet. The second step of 0.3 s
  // goes past it.
  r.animator->Advance(0.3f);
  EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo().IsName("Jump"));
  r.animator->Advance(0.3f);  // played through: the exit-time transition
  // This short step is the one that leaves for Idle. IsWalking is still true, so another step
  // would go on to Walk and the count of three transitions below would no longer hold.
  r.animator->Advance(0.01f);
  EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  r.animator->SetInteger("Count", 3);
  EXPECT_EQ(r.animator->GetInteger("Count"), 3);
  r.animator->SetFloat("Nope", 1);
  EXPECT_TRUE(r.world.Logs().Has(LogLevel::Warning, "parameter \"Nope\" does not exist"));
  const auto transitions = r.animator->Calls("Transition");
  ASSERT_EQ(transitions.size(), 3u);
  EXPECT_EQ(transitions[0].name, "Walk");
}

TEST(Animator, ClipsBuiltAtRunTimeMoveNamedChildrenAlongTheirCurves) {
  Rig r;
  // The curves find this object by its name below the Animator's object, so "Dice1" has to match
  // the path given to SetCurve().
  Transform& die =
      r.world.Engine().Scenes().ActiveScene().CreateObject("Dice1", &r.object->GetTransform()).GetTransform();
  auto clip = std::make_shared<AnimationClip>("throw");
  clip->SetCurve("Dice1", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 4));
  clip->SetCurve("Dice1", "localPosition.y", AnimationCurve({{0, 2, 0, 0}, {0.5f, 0, 0, 0}, {1, 0, 0, 0}}));
  const Quat q = Quat::Euler(0, 90, 0);
  // A rotation is animated as four separate curves, one for each quaternion component. Constant
  // curves hold the quarter turn for the whole clip.
  for (const char* axis : {"x", "y", "z", "w"}) {
    const float v = axis[0] == 'x' ? q.x : axis[0] == 'y' ? q.y : axis[0] == 'z' ? q.z : q.w;
    clip->SetCurve("Dice1", std::string("localRotation.") + axis, AnimationCurve::Constant(0, 1, v));
  }
  clip->SetCurve("Missing", "localScale.x", AnimationCurve::Constant(0, 1, 2));
  r.controller->AddState("Movement", clip);
  r.Start();
  // Goes back to 0 to undo the frame played by Start(), so that 0.25 s lands a quarter of the way
  // along x, at 1 of 4.
  r.animator->Play("Movement", 0, 0);
  r.animator->Advance(0.25f);
  EXPECT_NEAR(die.LocalPosition().x, 1, 1e-5f);
  EXPECT_NEAR(die.LocalPosition().y, 1, 1e-5f);  // halfway down the eased key pair
  EXPECT_LT(Quat::Angle(die.LocalRotation(), q), 0.01f);
  r.animator->Advance(5);
  EXPECT_NEAR(die.LocalPosition().x, 4, 1e-5f);  // held at the end
  // The curve without a target only logs a warning; the others still moved the die.
  EXPECT_TRUE(r.world.Logs().Has(LogLevel::Warning, "no object at \"Missing\""));
}

TEST(Animator, AStateCanPickItsClipByAFloatParameter) {
  Rig r;
  r.controller->AddParameter("Index", AnimatorParameterType::Float);
  AnimatorState& s = r.controller->AddState("Movement");
  // The state has no clip of its own. Each choice pairs a parameter value with a clip, so an Index
  // of 4 picks "clip4".
  s.clipParameter = "Index";
  for (int i = 0; i < 6; ++i)
    s.clipChoices.push_back({static_cast<float>(i), EventClip("clip" + std::to_string(i), 1, false,
                                                              {{1, "End" + std::to_string(i)}})});
  r.Start();
  r.animator->SetFloat("Index", 4);
  // Start() entered the state with Index at its default. Playing it again after the change is what
  // brings in the new clip, and 2 s is enough to pass its end at 1 s.
  r.animator->Play("Movement", 0, 0);
  r.animator->Advance(2);
  EXPECT_EQ(r.listener->seen, std::vector<std::string>{"End4"});
}

// Parameters are still stored and can be read back, while Play() leaves only an entry in the
// history. The closing frames show that updating without a controller is allowed.
TEST(Animator, WithoutAControllerOnlyRecordsTheCalls) {
  testing::TestWorld world;
  auto& a = world.NewScene().CreateObject("Bird").AddComponent<Animator>();
  world.Frames(1);
  a.SetBool("Working", true);
  a.Play("Fly");
  EXPECT_TRUE(a.GetBool("Working"));
  ASSERT_EQ(a.History().size(), 2u);
  EXPECT_EQ(a.History()[0].what, "SetBool");
  EXPECT_EQ(a.History()[1].name, "Fly");
  world.Frames(2);
}

}  // namespace
}  // namespace eng
