/*
 * Pins down the generators behind seeded play: the raw PCG32 stream, the ranges and shapes
 * EngineRandom derives from it, and the seeds SeedSource hands out. Seeds are constants, so the
 * statistical checks give the same result on each run. Some tests compare exact values, and these
 * fail if the algorithm or the number of draws per call changes.
 */
#include "engine/random/EngineRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/random/Pcg32.h"
#include "engine/random/SeedSource.h"

namespace {

using eng::EngineRandom;
using eng::Pcg32;

TEST(Pcg32, MatchesTheReferenceSequence) {
  // Reference output of PCG32 for seed 42, stream 54.
  Pcg32 g(42, 54);
  const std::vector<std::uint32_t> expected = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                               0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
  for (std::uint32_t e : expected) EXPECT_EQ(g.NextUInt(), e);
}

TEST(Pcg32, BoundedDrawStaysBelowBound) {
  Pcg32 g(7);
  for (int i = 0; i < 10000; ++i) EXPECT_LT(g.NextBelow(3), 3u);
  // A bound of zero has no value below it, so the result is defined as 0.
  EXPECT_EQ(g.NextBelow(0), 0u);
}

TEST(EngineRandom, SameSeedGivesSameSequence) {
  EngineRandom a(123), b(123), c(124);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    // The compound assignment does not short-circuit, so c draws in each round and stays in step
    // with a. One differing round is enough, as two seeds may agree on single values.
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(EngineRandom, SequenceOfSeedOneIsFixed) {
  // Pinned values: a change here changes every seeded test and replay of the game.
  EngineRandom r(1);
  for (int e : {51, 78, 36, 38, 10, 54}) EXPECT_EQ(r.Range(0, 100), e);
  EXPECT_FLOAT_EQ(r.Value(), 0.473079264f);
}

TEST(EngineRandom, IntRangeExcludesMaxAndReachesEveryValue) {
  EngineRandom r(1);
  std::vector<int> seen(4, 0);
  for (int i = 0; i < 4000; ++i) {
    int v = r.Range(-2, 2);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 2);
    // Adding 2 maps the values -2 to 1 onto slots 0 to 3.
    ++seen[static_cast<std::size_t>(v + 2)];
  }
  // 4000 draws over four values average 1000 per slot; 800 leaves room for normal scatter but
  // catches a skewed mapping.
  for (int n : seen) EXPECT_GT(n, 800);
}

TEST(EngineRandom, IntRangeGivesMinWhenMaxIsNotAbove) {
  EngineRandom r(1);
  auto before = r.GetState();
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  EXPECT_EQ(r.GetState(), before);  // no draw consumed
}

TEST(EngineRandom, IntRangeCoversTheWholeIntSpan) {
  EngineRandom r(9);
  for (int i = 0; i < 1000; ++i) {
    // The width of this range is 2^32 - 1, which overflows a signed int, so the width has to be
    // computed in an unsigned or wider type.
    int v = r.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(v, INT32_MAX);
  }
}

TEST(EngineRandom, FloatDrawIncludesBothEnds) {
  EXPECT_EQ(EngineRandom::UnitFromBits(0u), 0.0f);
  EXPECT_EQ(EngineRandom::UnitFromBits(0xFFFFFFFFu), 1.0f);
  EXPECT_EQ(EngineRandom::UnitFromBits(0x000000FFu), 0.0f);  // only the top 24 bits count
  // Dropping the low 8 bits leaves 0x800000, or 8388608, and the divisor is 2^24 - 1, so the top
  // half starts slightly above 0.5 and the largest input gives exactly 1.
  EXPECT_FLOAT_EQ(EngineRandom::UnitFromBits(0x80000000u), 8388608.0f / 16777215.0f);
  EXPECT_EQ(EngineRandom::Scale(2.0f, 7.0f, 1.0f), 7.0f);
  EXPECT_EQ(EngineRandom::Scale(2.0f, 7.0f, 0.0f), 2.0f);
}

TEST(EngineRandom, FloatRangeStaysInsideClosedInterval) {
  EngineRandom r(3);
  for (int i = 0; i < 10000; ++i) {
    float v = r.Range(-1.5f, 2.5f);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 2.5f);
    float u = r.Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_EQ(r.Range(4.0f, 4.0f), 4.0f);
}

TEST(EngineRandom, GeometricDraws) {
  EngineRandom r(5);
  for (int i = 0; i < 1000; ++i) {
    eng::Vec2 c = r.InsideUnitCircle();
    EXPECT_LE(c.x * c.x + c.y * c.y, 1.0f);
    eng::Vec3 s = r.InsideUnitSphere();
    EXPECT_LE(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f);
    eng::Vec3 o = r.OnUnitSphere();
    EXPECT_NEAR(std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z), 1.0f, 1e-5f);
    eng::Quat q = r.RotationUniform();
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
  }
}

TEST(EngineRandom, StateCanBeSavedAndRestored) {
  EngineRandom r(11);
  r.Range(0, 10);
  auto saved = r.GetState();
  std::vector<int> first;
  for (int i = 0; i < 5; ++i) first.push_back(r.Range(0, 100));
  r.SetState(saved);
  for (int v : first) EXPECT_EQ(r.Range(0, 100), v);
  // Reseeding a used generator must leave nothing of its past draws: the state equals that of a
  // new one.
  r.InitState(11);
  EngineRandom fresh(11);
  EXPECT_EQ(r.GetState(), fresh.GetState());
}

TEST(SeedSource, DerivesTheSameSeedsFromTheSameEngineSeed) {
  eng::SeedSource a(1), b(1), c(2);
  std::uint64_t first = a.Next();
  EXPECT_EQ(first, b.Next());
  EXPECT_NE(first, c.Next());
  EXPECT_NE(first, a.Next());
  a.Reset(1);
  EXPECT_EQ(a.Next(), first);
}

}  // namespace
