/*
 * Checks that the static Random calls use the generator of the TestWorld alive at the time. Worlds
 * are built in separate scopes, so one is gone before the next starts, and their draws are
 * compared afterwards: equal seeds repeat, another seed differs.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/TestWorld.h"

namespace {

std::vector<int> Draws() {
  std::vector<int> out;
  for (int i = 0; i < 20; ++i) out.push_back(eng::Random::Range(0, 1000));
  return out;
}

TEST(RandomFacade, ForwardsToTheCurrentEngineAndRepeatsPerSeed) {
  std::vector<int> first, second, other;
  {
    eng::testing::TestWorld w;
    first = Draws();
    EXPECT_EQ(eng::Random::Range(3, 3), 3);
    float v = eng::Random::Value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
  {
    eng::testing::TestWorld w;
    second = Draws();
  }
  {
    eng::testing::TestWorldOptions o;
    o.seed = 2;
    eng::testing::TestWorld w(o);
    other = Draws();
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
}

TEST(RandomFacade, StdGeneratorsMadeForACallAreReproducible) {
  std::vector<int> a, b;
  {
    eng::testing::TestWorld w;
    auto r1 = eng::Random::NewStdRandom();
    auto r2 = eng::Random::NewStdRandom();
    // Braced initialisers are evaluated left to right, so the draw order is fixed: two from r1,
    // then one from r2.
    a = {r1.Next(0, 100), r1.Next(0, 100), r2.Next(0, 100)};
  }
  {
    eng::testing::TestWorld w;
    auto r1 = eng::Random::NewStdRandom();
    auto r2 = eng::Random::NewStdRandom();
    b = {r1.Next(0, 100), r1.Next(0, 100), r2.Next(0, 100)};
  }
  EXPECT_EQ(a, b);
}

TEST(RandomFacade, StateRoundTrip) {
  eng::testing::TestWorld w;
  auto s = eng::Random::GetState();
  int x = eng::Random::Range(0, 1 << 30);
  eng::Random::SetState(s);
  EXPECT_EQ(eng::Random::Range(0, 1 << 30), x);
  eng::Random::InitState(99);
  // Seeding through the facade gives the same state as constructing an engine with that seed.
  EXPECT_EQ(eng::Random::GetState(), eng::EngineRandom(99).GetState());
}

}  // namespace
