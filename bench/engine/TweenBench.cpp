// Cost of the tween pass: 2,000 running tweens (and a share of delayed calls
// and sequences) advanced once per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/TweenEngine.h"

namespace {

// Drives a standalone TweenEngine with no scene, the frame number coming from a local counter that
// both the frame source and Update see.
void BM_TweenPass2000(benchmark::State& state) {
  eng::TweenEngine tweens;
  long frame = 0;
  tweens.SetFrameSource([&frame] { return frame; });
  std::vector<float> values(2000, 0.0f);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Raw pointers into values stay valid because the vector is never resized.
    float* v = &values[i];
    tweens.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + static_cast<float>(i % 7))
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetEase(static_cast<eng::Ease>(i % 35));
  }
  // These sequences write the first 50 values, which the plain tweens above also drive; one round
  // lasts 0.5 + 0.25 = 0.75 s.
  for (int i = 0; i < 50; ++i) {
    float* v = &values[static_cast<std::size_t>(i)];
    eng::Sequence s = tweens.NewSequence();
    s.Append(tweens.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 2.0f, 0.5f))
        .AppendInterval(0.25f)
        .AppendCallback([] {})
        .SetLoops(-1);
  }
  for (auto _ : state) {
    ++frame;
    tweens.Update(1.0f / 60, 1.0f / 60, frame);
    // A delay of 0.1 s is about 6 frames, shorter than the 10 between calls, so delayed calls
    // don't pile up.
    if (frame % 10 == 0)
      tweens.DelayedCall(
          0.1f, [] {}, eng::TimeMode::Unscaled);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetLabel("per frame");
}
BENCHMARK(BM_TweenPass2000);

}  // namespace
