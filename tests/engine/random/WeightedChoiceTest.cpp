/*
 * Checks how a draw in [0, sum) is turned into an index by walking the weights. Pick computes the
 * sum, passes it to the caller's draw function and looks up the answer, so the same code serves
 * both generators.
 */
#include "engine/random/WeightedChoice.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/random/EngineRandom.h"
#include "engine/random/StdRandom.h"

namespace {

using eng::WeightedChoice;

TEST(WeightedChoice, WalksTheEntriesInOrder) {
  const std::vector<int> weights = {2, 0, 3, -4, 1};  // sum 6; zero and negative weights are never hit
  struct Case {
    std::int64_t draw;
    int index;
  };
  // Draws 0 and 1 fall in the first weight, 2 to 4 in the weight of 3, and 5 in the last; 6 and -1
  // lie outside.
  for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 2}, Case{4, 2}, Case{5, 4}, Case{6, -1}, Case{-1, -1}})
    EXPECT_EQ(WeightedChoice::IndexOf(weights, c.draw), c.index) << "draw " << c.draw;
  EXPECT_EQ(WeightedChoice::Sum(weights), 6);
}

TEST(WeightedChoice, DrawsBelowTheWeightSum) {
  const std::vector<int> weights = {5, 10, 1};
  std::int64_t asked = 0;
  int picked = WeightedChoice::Pick(weights, [&](std::int64_t sum) {
    asked = sum;
    return sum - 1;
  });
  EXPECT_EQ(asked, 16);
  EXPECT_EQ(picked, 2);
  EXPECT_EQ(WeightedChoice::Pick(std::vector<int>{0, 0}, [](std::int64_t) { return 0; }), -1);
}

TEST(WeightedChoice, WorksWithBothGenerators) {
  const std::vector<int> weights = {1, 1, 98};
  eng::StdRandom std(4);
  eng::EngineRandom engine(4);
  int heavy = 0;
  for (int i = 0; i < 1000; ++i) {
    heavy +=
        WeightedChoice::Pick(weights, [&](std::int64_t s) { return std.Next(0, static_cast<int>(s)); }) == 2;
    heavy += WeightedChoice::Pick(weights,
                                  [&](std::int64_t s) { return engine.Range(0, static_cast<int>(s)); }) == 2;
  }
  // Of 2000 picks about 1960 should be heavy.
  EXPECT_GT(heavy, 1900);
}

}  // namespace
