/*
 * Drives a TweenEngine by hand through ManualTweens, with no scene or frame loop. Each Step raises
 * the frame number and hands a scaled and an unscaled length to Update, which advances the tweens
 * and runs their callbacks. The default step is 0.25 s, so a 1 s tween takes four steps and the
 * value after each can be worked out exactly. Tweens read and write locals captured by reference,
 * and the returned handles are used to control a tween and to ask about it after its end.
 */
#include "engine/tween/TweenEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace eng {
namespace {

using tweentest::ManualTweens;

// The tween is made in frame 0, and the direct Update still passes frame 0, so its 0.25 s is not
// counted. The four steps that follow give 2, 4, 6 and 8.
TEST(TweenEngine, FloatTweenRunsFromTheNextFrameToItsEnd) {
  ManualTweens m;
  float v = 0.0f;
  int completes = 0;
  Tween t = m.FloatTo(v, 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  m.tweens.Update(0.25f, 0.25f, m.frame);  // a second pass in the creation frame does not advance it
  EXPECT_EQ(v, 0.0f);
  m.Step();
  EXPECT_FLOAT_EQ(v, 2.0f);
  m.Steps(2);
  EXPECT_FLOAT_EQ(v, 6.0f);
  EXPECT_TRUE(t.IsPlaying());
  m.Step();
  EXPECT_FLOAT_EQ(v, 8.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());  // auto-kill
  m.Steps(3);
  EXPECT_EQ(completes, 1);
}

// OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75. The unscaled length is 0, so a tween on unscaled
// time would still be at 0.
TEST(TweenEngine, DefaultEaseIsOutQuadAndScaledTime) {
  ManualTweens m;
  float v = 0.0f;
  m.FloatTo(v, 1.0f, 1.0f);
  m.Step(0.5f, 0.0f);  // only scaled time passes
  EXPECT_FLOAT_EQ(v, 0.75f);
}

// The first call is made in frame 1 and fires in 2. The zero-delay call also fires in 2 and makes
// the inner one there, which fires in 3. The last step would expose a call that fires late or
// twice.
TEST(TweenEngine, DelayedCallOfOneFrameFiresExactlyOneFrameLater) {
  ManualTweens m;
  const float dt = 1.0f / 64;
  std::vector<long> fired;
  m.Step(dt);
  // Created outside the loop, after frame 1.
  m.tweens.DelayedCall(
      dt, [&] { fired.push_back(m.frame); }, TimeMode::Scaled);
  // Created inside frame 2's tween pass: fires in frame 3, not in frame 2.
  m.tweens.DelayedCall(
      0.0f,
      [&] {
        m.tweens.DelayedCall(
            dt, [&] { fired.push_back(m.frame); }, TimeMode::Scaled);
      },
      TimeMode::Scaled);
  m.Step(dt);
  m.Step(dt);
  m.Step(dt);
  EXPECT_EQ(fired, (std::vector<long>{2, 3}));
}

TEST(TweenEngine, ScaledWaitCompletesInTheFirstFrameReachingItsEnd) {
  struct Case {
    float delay;
    float dt;
    long expectedFrames;
  };
  // t + s - 1e-6: 10 s at 1/64 is exactly 640 frames; 0.3 s at 0.1 s steps
  // (inexact sums) is 3 frames, not 4.
  for (Case c : {Case{10.0f, 1.0f / 64, 640}, Case{0.3f, 0.1f, 3}, Case{0.0f, 0.25f, 1}}) {
    // A zero delay still needs one frame, because a call does not advance in the frame that made
    // it.
    ManualTweens m;
    long firedAfter = -1;
    m.tweens.DelayedCall(
        c.delay, [&] { firedAfter = m.frame; }, TimeMode::Scaled);
    // The limit of 2000 steps lets a call that never fires end as a failed check with -1 instead
    // of a hang.
    for (int i = 0; i < 2000 && firedAfter < 0; ++i) m.Step(c.dt);
    EXPECT_EQ(firedAfter, c.expectedFrames) << c.delay << " s at " << c.dt;
  }
}

TEST(TweenEngine, UnscaledCallsRunWhileTimeScaleIsZero) {
  ManualTweens m;
  bool scaled = false, unscaled = false;
  m.tweens.DelayedCall(
      0.5f, [&] { scaled = true; }, TimeMode::Scaled);
  m.tweens.DelayedCall(
      0.5f, [&] { unscaled = true; }, TimeMode::Unscaled);
  float v = 0.0f;
  m.FloatTo(v, 1.0f, 1.0f).SetTimeMode(TimeMode::Unscaled).SetEase(Ease::Linear);
  // Two steps of 0.25 s unscaled reach the 0.5 s delay and the middle of the 1 s tween, while
  // scaled time stays at 0.
  for (int i = 0; i < 2; ++i) m.Step(0.0f, 0.25f);
  EXPECT_TRUE(unscaled);
  EXPECT_FALSE(scaled);
  EXPECT_FLOAT_EQ(v, 0.5f);
}

// An even number of yoyo loops ends at the start value and an odd number at the end value. Restart
// ends at 10 however many loops there are, and Incremental carries each loop on from the last: 3 *
// 10 = 30.
TEST(TweenEngine, LoopsRestartYoyoAndIncremental) {
  struct Case {
    int loops;
    LoopType type;
    float end;
  };
  for (Case c : {Case{6, LoopType::Yoyo, 0.0f}, Case{3, LoopType::Yoyo, 10.0f},
                 Case{2, LoopType::Restart, 10.0f}, Case{3, LoopType::Incremental, 30.0f}}) {
    ManualTweens m;
    float v = 0.0f;
    int steps = 0, completes = 0;
    m.FloatTo(v, 10.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    // A loop of 0.5 s takes two steps, so this stops one step before the last loop ends. With 6
    // loops that is 11 steps of 12.
    m.Steps(2 * c.loops - 1);
    EXPECT_EQ(completes, 0);
    m.Step();
    EXPECT_FLOAT_EQ(v, c.end) << c.loops << " loops, type " << static_cast<int>(c.type);
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completes, 1);
  }
}

TEST(TweenEngine, YoyoReturnLegAndEndlessLoops) {
  ManualTweens m;
  float v = 0.0f;
  Tween t = m.FloatTo(v, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  m.Steps(6);  // 1.5 s: halfway back
  EXPECT_FLOAT_EQ(v, 5.0f);
  // Another 100 s pass without the tween finishing. A loop count of -1 has no end, so the duration
  // is reported as infinite.
  m.Steps(400);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_TRUE(std::isinf(t.Duration()));
}

TEST(TweenEngine, KillWithoutCompleteFiresOnlyOnKill) {
  ManualTweens m;
  float v = 0.0f;
  std::vector<std::string> calls;
  Tween t = m.FloatTo(v, 4.0f, 1.0f)
                .SetEase(Ease::Linear)
                .OnComplete([&] { calls.push_back("complete"); })
                .OnKill([&] { calls.push_back("kill"); });
  m.Step();
  // Killing leaves the value where the single step put it, 4 * 0.25 = 1, and the later steps must
  // neither move it nor call back again.
  t.Kill();
  m.Steps(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
  EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_FALSE(t.IsActive());
}

// Complete() and Kill(true) must give the same result: they skip the rest of the delay, write the
// end value, and run the completion callback before the kill callback.
TEST(TweenEngine, KillWithCompleteAndCompleteJumpToTheEnd) {
  for (bool viaComplete : {false, true}) {
    ManualTweens m;
    float v = 0.0f;
    std::vector<std::string> calls;
    Tween t =
        m.FloatTo(v, 4.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
          calls.push_back("kill");
        });
    m.Step();  // still inside the delay
    if (viaComplete) {
      t.Complete();
    } else {
      t.Kill(true);
    }
    EXPECT_FLOAT_EQ(v, 4.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
  }
}

// The engine has to notice that the target is gone without keeping it alive, since target is its
// only other owner here. Even OnKill stays silent, because callbacks may use the object that no
// longer exists.
TEST(TweenEngine, TweenOfADeadTargetIsDroppedWithoutCallbacks) {
  ManualTweens m;
  auto target = std::make_shared<Object>("Icon");
  float v = 0.0f;
  int callbacks = 0;
  Tween t = m.FloatTo(v, 4.0f, 1.0f)
                .SetTarget(*target)
                .OnUpdate([&] { ++callbacks; })
                .OnComplete([&] { ++callbacks; })
                .OnKill([&] { ++callbacks; });
  bool delayed = false;
  m.tweens
      .DelayedCall(
          0.5f, [&] { delayed = true; }, TimeMode::Unscaled)
      .SetTarget(*target);
  m.Step();
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(m.tweens.IsTweening(*target));
  const float before = v;
  target.reset();  // the target's owner let it go
  m.Steps(4);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(delayed);
  EXPECT_FLOAT_EQ(v, before);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(m.tweens.ActiveCount(), 0);
}

// No step is run, so completing on kill must work on tweens that have not advanced yet. Two tweens
// share target a, and the kill by id takes y first, so the kill by target finds only x and returns
// 1. Kills that match nothing return 0.
TEST(TweenEngine, KillByTargetAndById) {
  ManualTweens m;
  auto a = std::make_shared<Object>("A");
  auto b = std::make_shared<Object>("B");
  float x = 0, y = 0, z = 0;
  int completes = 0;
  m.FloatTo(x, 1.0f, 1.0f).SetTarget(*a).OnComplete([&] { ++completes; });
  m.FloatTo(y, 1.0f, 1.0f).SetTarget(*a).SetId(a->Id());
  m.FloatTo(z, 1.0f, 1.0f).SetTarget(*b).SetId("blink");
  EXPECT_TRUE(m.tweens.IsTweening(*a));
  EXPECT_EQ(m.tweens.KillById(std::string("blink")), 1);
  EXPECT_FALSE(m.tweens.IsTweening(*b));
  EXPECT_EQ(m.tweens.KillById(a->Id(), true), 1);
  EXPECT_FLOAT_EQ(y, 1.0f);
  EXPECT_EQ(m.tweens.Kill(*a, true), 1);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(m.tweens.IsTweening(*a));
  EXPECT_EQ(m.tweens.Kill(*a), 0);
  EXPECT_EQ(m.tweens.KillById(TweenId(7)), 0);
}

// The third argument is a speed of 5 units per second. The distance is 12 - 0 = 12, so the
// duration is 12 / 5 = 2.4 s, and one step covers 5 * 0.25 = 1.25.
TEST(TweenEngine, SpeedBasedDurationIsDistanceOverSpeedFixedAtStart) {
  ManualTweens m;
  float v = 2.0f;
  Tween t = m.FloatTo(v, 12.0f, 5.0f).SetSpeedBased().SetEase(Ease::Linear);
  v = 0.0f;  // the distance is measured when the tween starts, not when it is made
  m.Step();
  EXPECT_FLOAT_EQ(t.Duration(), 12.0f / 5.0f);
  EXPECT_FLOAT_EQ(v, 1.25f);
  m.Step();
  v = 100.0f;  // moving the value later does not change the duration
  m.Step();
  EXPECT_FLOAT_EQ(t.Duration(), 2.4f);
  bool done = false;
  t.OnComplete([&] { done = true; });
  m.Steps(6);  // 2.25 s
  EXPECT_FALSE(done);
  m.Step();  // 2.5 s > 2.4 s
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(v, 12.0f);
}

// Relative adds the end to the current value: 3 + 2 = 5. From starts at the given value and
// returns to the current one: 10 to 3, which is 8.25 after a quarter. With both, the start is 3 +
// 1 = 4 and the way back reaches 3.75 after a quarter.
TEST(TweenEngine, RelativeAndFrom) {
  ManualTweens m;
  float rel = 3.0f, from = 3.0f, both = 3.0f;
  m.FloatTo(rel, 2.0f, 1.0f).SetRelative();
  m.FloatTo(from, 10.0f, 1.0f).From().SetEase(Ease::Linear);
  m.FloatTo(both, 1.0f, 1.0f).From().SetRelative().SetEase(Ease::Linear);
  m.Step();
  EXPECT_FLOAT_EQ(from, 10.0f + (3.0f - 10.0f) * 0.25f);
  EXPECT_FLOAT_EQ(both, 4.0f - 0.25f);
  m.Steps(3);
  EXPECT_FLOAT_EQ(rel, 5.0f);
  EXPECT_FLOAT_EQ(from, 3.0f);
  EXPECT_FLOAT_EQ(both, 3.0f);
}

// The delay and the tween take two steps each. OnStart waits for the delay to run out in frame 2,
// and the end in frame 4 calls step, complete and kill in that order.
TEST(TweenEngine, CallbacksOrderAndDelay) {
  ManualTweens m;
  float v = 0.0f;
  std::vector<std::string> calls;
  m.FloatTo(v, 1.0f, 0.5f)
      .SetDelay(0.5f)
      .OnStart([&] { calls.push_back("start@" + std::to_string(m.frame)); })
      .OnStepComplete([&] { calls.push_back("step"); })
      .OnComplete([&] { calls.push_back("complete@" + std::to_string(m.frame)); })
      .OnKill([&] { calls.push_back("kill"); });
  m.Step();
  EXPECT_TRUE(calls.empty());
  m.Steps(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"start@2", "step", "complete@4", "kill"}));
}

TEST(TweenEngine, PauseRestartRewindAndGotoWithoutAutoKill) {
  ManualTweens m;
  float v = 0.0f;
  int completes = 0;
  Tween t =
      m.FloatTo(v, 4.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
  m.Step();
  t.Pause();
  m.Steps(2);
  EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  m.Steps(3);
  EXPECT_FLOAT_EQ(v, 4.0f);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());  // kept: auto-kill off
  // Restart writes the start value at once and plays again, so four more steps bring a second
  // completion.
  t.Restart();
  EXPECT_FLOAT_EQ(v, 0.0f);
  m.Steps(4);
  EXPECT_EQ(completes, 2);
  // Rewind also goes back to the start but leaves the tween paused, as the two idle steps show.
  t.Rewind();
  EXPECT_FLOAT_EQ(v, 0.0f);
  m.Steps(2);
  EXPECT_FLOAT_EQ(v, 0.0f);
  // Goto sets time and value without a frame: 0.5 s of 1 s gives 4 * 0.5 = 2.
  t.Goto(0.5f);
  EXPECT_FLOAT_EQ(v, 2.0f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
  t.Kill();
  EXPECT_FALSE(t.IsActive());
}

TEST(TweenEngine, CreatingAndKillingInsideCallbacksIsSafeAndOrderIsCreationOrder) {
  ManualTweens m;
  std::vector<std::string> order;
  // Declared before the first callback so that the lambda can capture it; the handle is filled in
  // further down, before the step that runs the lambda.
  Tween second;
  m.tweens.DelayedCall(
      0.0f,
      [&] {
        order.push_back("first");
        second.Kill();  // kills a later tween of the same pass: it does not run
        // Adds fifty calls while Update is still going through its tweens. They belong to the
        // current frame, so they cannot run in this pass, and KillAll removes them before the
        // next.
        for (int i = 0; i < 50; ++i)
          m.tweens.DelayedCall(
              0.0f, [&] { order.push_back("spawned"); }, TimeMode::Scaled);
        m.tweens.KillAll();  // also safe in the middle of the pass
      },
      TimeMode::Scaled);
  second = m.tweens.DelayedCall(
      0.0f, [&] { order.push_back("second"); }, TimeMode::Scaled);
  m.tweens.DelayedCall(
      0.0f, [&] { order.push_back("third"); }, TimeMode::Scaled);
  m.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"first"}));
  m.Step();
  EXPECT_EQ(m.tweens.ActiveCount(), 0);

  ManualTweens n;
  order.clear();
  for (const char* name : {"a", "b", "c"})
    n.tweens.DelayedCall(
        0.25f, [&order, name] { order.push_back(name); }, TimeMode::Scaled);
  n.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

// Clear differs from a kill in that OnKill does not run either. The handle stays usable and
// reports an inactive tween.
TEST(TweenEngine, ClearDropsEverythingWithoutCallbacks) {
  ManualTweens m;
  int calls = 0;
  Tween t = m.tweens
                .DelayedCall(
                    0.25f, [&] { ++calls; }, TimeMode::Scaled)
                .OnKill([&] { ++calls; });
  m.tweens.Clear();
  m.Step();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(t.IsActive());
}

TEST(TweenEngine, CapacityIsRecorded) {
  ManualTweens m;
  m.tweens.SetCapacity(500, 50);
  EXPECT_EQ(m.tweens.TweenCapacity(), 500);
  EXPECT_EQ(m.tweens.SequenceCapacity(), 50);
  for (int i = 0; i < 600; ++i)
    m.tweens.DelayedCall(
        1.0f, [] {}, TimeMode::Scaled);
  EXPECT_EQ(m.tweens.ActiveCount(), 600);  // storage grows past the hint
}

// SetEase takes an object with an Evaluate method as well as a plain function. This one jumps from
// 0 to 1 at half time.
struct StepCurve {
  float Evaluate(float t) const { return t < 0.5f ? 0.0f : 1.0f; }
};

TEST(TweenEngine, CustomEaseCurves) {
  ManualTweens m;
  float a = 0.0f, b = 0.0f;
  m.FloatTo(a, 10.0f, 1.0f).SetEase(EaseCurve([](float t) { return t * t * t; }));
  m.FloatTo(b, 10.0f, 1.0f).SetEase(StepCurve{});
  // At a quarter of the time the cubic curve gives 0.25^3 = 1/64 of the way, and the step curve is
  // still at 0.
  m.Step();
  EXPECT_FLOAT_EQ(a, 10.0f / 64.0f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  m.Step();
  EXPECT_FLOAT_EQ(b, 10.0f);
}

// The exception is caught per callback and logged, so the value tween goes on in the next step: 1
// + 2 * 0.5 = 2, then 3.
TEST(TweenEngine, ValueTweenAndCallbackExceptionsAreLogged) {
  ManualTweens m;
  LogCapture logs;
  std::vector<float> seen;
  m.tweens.Value(1.0f, 3.0f, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
  m.tweens.DelayedCall(
      0.0f, [] { throw std::runtime_error("boom"); }, TimeMode::Scaled);
  m.Steps(2);
  EXPECT_EQ(seen, (std::vector<float>{2.0f, 3.0f}));
  EXPECT_TRUE(logs.Has(LogLevel::Exception, "boom"));
}

// The failing tween is made first, so the other one has to run after the exception in the same
// pass. The failed tween is dropped without its kill callback.
TEST(TweenEngine, AThrowingSetterStopsOnlyThatTween) {
  ManualTweens m;
  LogCapture logs;
  int kills = 0;
  float ok = 0.0f;
  m.tweens.To<float>([] { return 0.0f; }, [](float) { throw MissingReference("gone"); }, 1.0f, 1.0f)
      .OnKill([&] { ++kills; });
  m.FloatTo(ok, 1.0f, 0.5f);
  m.Steps(2);
  EXPECT_TRUE(logs.Has(LogLevel::Exception, "gone"));
  EXPECT_EQ(kills, 0);
  EXPECT_FLOAT_EQ(ok, 1.0f);
  EXPECT_EQ(m.tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace eng
