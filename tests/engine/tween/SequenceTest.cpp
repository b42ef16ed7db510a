/*
 * Runs sequences on a hand-stepped tween engine, so every start, end and callback falls on a known
 * frame. Tweens are created first and then handed to a sequence, which from then on owns them and
 * plays them along one timeline. The timeline has to be complete before the first step, because
 * later additions are refused. The tests watch the animated variables and lists of recorded events
 * to check timing and order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Vec3.h"
#include "engine/tween/TweenEngine.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace eng {
namespace {

using tweentest::ManualTweens;

TEST(Sequence, AppendJoinInsertIntervalAndCallbackTimings) {
  ManualTweens m;  // frames of 0.25 s: frame k plays sequence time k * 0.25
  float a = 0, b = 0, c = 0, d = 0;
  std::vector<std::string> events;
  // Builds a callback that records its name with the frame at the moment of the call. The name is
  // captured by copy because the string passed in is gone by then.
  auto log = [&](std::string what) {
    return [&events, &m, what] { events.push_back(what + "@" + std::to_string(m.frame)); };
  };
  auto lin = [&](float& f, float dur, std::string name) {
    return m.FloatTo(f, 1.0f, dur)
        .SetEase(Ease::Linear)
        .OnStart(log(name + " start"))
        .OnComplete(log(name + " end"));
  };
  Sequence s = m.tweens.NewSequence();
  s.Append(lin(a, 1.0f, "a"))            // 0 .. 1
      .Join(lin(b, 0.5f, "b"))           // 0 .. 0.5
      .AppendInterval(0.5f)              // duration 1.5
      .Append(lin(c, 1.0f, "c"))         // 1.5 .. 2.5
      .Insert(0.25f, lin(d, 0.5f, "d"))  // 0.25 .. 0.75
      .AppendCallback(log("cb end"))     // 2.5
      .InsertCallback(1.0f, log("cb mid"))
      .PrependInterval(0.5f);  // everything half a second later
  s.OnComplete(log("seq end"));
  // The parts end at 2.5, and the prepended interval moves them all by 0.5.
  EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
  EXPECT_EQ(m.tweens.ActiveCount(), 1);  // the nested tweens belong to the sequence

  // Without the prepended 0.5 this is time 0.5: a is halfway, b has just ended, and d, which began
  // at 0.25, is halfway through its 0.5 seconds.
  m.Steps(4);  // sequence time 1.0
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_FLOAT_EQ(d, 0.5f);
  EXPECT_FLOAT_EQ(c, 0.0f);
  m.Steps(8);
  EXPECT_FLOAT_EQ(c, 1.0f);
  // Frames are the shifted times divided by 0.25, so c starts at 2.0 on frame 8. Events on the
  // same frame keep timeline order: a ends before the middle callback, and the sequence completes
  // last.
  EXPECT_EQ(events,
            (std::vector<std::string>{"a start@2", "b start@2", "d start@3", "b end@4", "d end@5", "a end@6",
                                      "cb mid@6", "c start@8", "c end@12", "cb end@12", "seq end@12"}));
  EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, ALargeStepPassesEveryCallbackInOrderAndChainsStartValues) {
  ManualTweens m;
  float v = 0.0f;
  std::vector<std::string> events;
  Sequence s = m.tweens.NewSequence();
  // Both moves are relative, so each target is its start value plus 1. The start has to be read
  // when the tween begins, not when it is created, or the second move would also end at 1.
  s.Append(m.FloatTo(v, 1.0f, 1.0f).SetRelative().OnComplete([&] { events.push_back("first"); }))
      .AppendCallback([&] { events.push_back("between"); })
      .Append(m.FloatTo(v, 1.0f, 1.0f).SetRelative().OnComplete([&] { events.push_back("second"); }))
      .OnComplete([&] { events.push_back("done"); });
  // One step of 5 seconds covers the whole 2-second timeline, so nothing may be skipped or
  // reordered.
  m.Step(5.0f);
  EXPECT_FLOAT_EQ(v, 2.0f);  // the second move started where the first ended
  EXPECT_EQ(events, (std::vector<std::string>{"first", "between", "second", "done"}));
}

TEST(Sequence, EaseAndYoyoLoopsApplyToTheWholeTimeline) {
  ManualTweens m;
  float v = 0.0f;
  int passes = 0;
  Sequence s = m.tweens.NewSequence();
  s.Append(m.FloatTo(v, 4.0f, 1.0f).SetEase(Ease::Linear)).InsertCallback(0.5f, [&] { ++passes; });
  s.SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  m.Steps(2);  // 0.5 s: timeline at InQuad(0.5) = 0.25
  EXPECT_FLOAT_EQ(v, 1.0f);
  // The callback sits at 0.5 on the timeline, and the eased position is only 0.25 although half
  // the time has passed.
  EXPECT_EQ(passes, 0);
  m.Steps(2);
  EXPECT_FLOAT_EQ(v, 4.0f);
  EXPECT_EQ(passes, 1);
  m.Steps(4);  // the return leg passes the callback again and ends on the start value
  EXPECT_FLOAT_EQ(v, 0.0f);
  EXPECT_EQ(passes, 2);
  EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, RestartLoopsReplayTheNestedTweens) {
  ManualTweens m;
  float v = 0.0f;
  int childCompletes = 0, steps = 0;
  Sequence s = m.tweens.NewSequence();
  s.Append(m.FloatTo(v, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++childCompletes; }));
  s.SetLoops(3).OnStepComplete([&] { ++steps; });
  m.Steps(5);  // 1.25 s: second loop, a quarter in
  EXPECT_FLOAT_EQ(v, 0.25f);
  // Twelve steps make 3 seconds, the end of the third loop. The nested tween restarts in each
  // loop, so its completion is counted three times.
  m.Steps(7);
  EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_EQ(childCompletes, 3);
  EXPECT_EQ(steps, 3);
}

TEST(Sequence, NestedSequencesAndKillWithComplete) {
  ManualTweens m;
  float a = 0, b = 0;
  bool innerCallback = false;
  Sequence inner = m.tweens.NewSequence();
  inner.Append(m.FloatTo(b, 2.0f, 1.0f)).AppendCallback([&] { innerCallback = true; });
  Sequence outer = m.tweens.NewSequence();
  outer.Append(m.FloatTo(a, 1.0f, 1.0f)).Append(inner);
  // Each sequence holds one second of tween; the callback at the end of the inner one adds no
  // time.
  EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
  m.Step();
  // After 0.25 seconds the inner sequence has not begun. Killing with completion must still bring
  // both levels to their end values and run the nested callback.
  outer.Kill(true);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 2.0f);
  EXPECT_TRUE(innerCallback);
}

TEST(Sequence, NestedTweensAreOwnedAndMisuseIsRefusedWithAWarning) {
  ManualTweens m;
  LogCapture logs;
  float v = 0.0f;
  Tween child = m.FloatTo(v, 1.0f, 1.0f);
  Sequence s = m.tweens.NewSequence();
  s.Append(child);
  // The handle stays valid after Append, but the call is refused with a warning and the tween
  // remains active.
  child.Kill();  // controlled through the sequence only
  EXPECT_TRUE(child.IsActive());
  EXPECT_TRUE(logs.Has(LogLevel::Warning, "inside a sequence"));
  Sequence other = m.tweens.NewSequence();
  other.Append(child);
  EXPECT_TRUE(logs.Has(LogLevel::Warning, "already belongs to a sequence"));
  // The refused tween adds nothing, so the second sequence stays empty.
  EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
  // This step starts the sequence and thereby closes it to additions: the next Append only warns,
  // and the duration remains 1.
  m.Step();
  s.Append(m.FloatTo(v, 5.0f, 1.0f));
  EXPECT_TRUE(logs.Has(LogLevel::Warning, "already started"));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
}

TEST(Sequence, ANestedTweenWhoseTargetDiedIsSkippedSilently) {
  ManualTweens m;
  auto icon = std::make_shared<Object>("Icon");
  float a = 0, b = 0;
  int iconCallbacks = 0;
  Sequence s = m.tweens.NewSequence();
  s.Append(m.FloatTo(a, 1.0f, 0.5f).SetTarget(*icon).OnComplete([&] {
     ++iconCallbacks;
   })).Join(m.FloatTo(b, 1.0f, 1.0f));
  m.Step();
  // This drops the only shared pointer held here. The target must not be kept alive by its tween,
  // or the completion callback would still run on the second frame.
  icon.reset();
  // Four steps in all cover the full second, so the joined tween and the sequence finish normally
  // without the dead one.
  m.Steps(3);
  EXPECT_EQ(iconCallbacks, 0);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, TargetAndIdOfASequence) {
  ManualTweens m;
  auto rig = std::make_shared<Object>("Rig");
  Vec3 p{};
  Sequence s = m.tweens.NewSequence();
  s.Append(m.tweens.To<Vec3>([&] { return p; }, [&](Vec3 v) { p = v; }, Vec3{2, 0, 0}, 1.0f)
               .SetEase(Ease::Linear));
  // The target and the id belong to the sequence, not to the nested tween, so the kill by id below
  // counts one.
  s.SetTarget(*rig).SetId(rig->Id());
  m.Step();
  EXPECT_FLOAT_EQ(p.x, 0.5f);
  EXPECT_TRUE(m.tweens.IsTweening(*rig));
  EXPECT_EQ(m.tweens.KillById(rig->Id()), 1);
  EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace eng
