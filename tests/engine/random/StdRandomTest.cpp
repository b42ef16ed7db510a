/*
 * Checks StdRandom's half-open ranges, its repeatability per seed and its handling of bad bounds.
 * Fixed seeds make the coverage checks repeatable, and LogCapture collects the errors that bad
 * bounds report.
 */
#include "engine/random/StdRandom.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

using eng::LogCapture;
using eng::LogLevel;
using eng::StdRandom;

TEST(StdRandom, NextExcludesMaxAndCoversTheRange) {
  StdRandom r(1);
  bool sawMin = false, sawTop = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Next(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    sawMin |= v == 3;
    // The largest reachable value of Next(3, 7) is 6, since max is excluded.
    sawTop |= v == 6;
    int w = r.Next(5);
    ASSERT_GE(w, 0);
    ASSERT_LT(w, 5);
    ASSERT_GE(r.Next(), 0);
  }
  EXPECT_TRUE(sawMin);
  EXPECT_TRUE(sawTop);
  // An empty range is no error here: equal bounds give min, and a max of 0 gives 0.
  EXPECT_EQ(r.Next(4, 4), 4);
  EXPECT_EQ(r.Next(0), 0);
}

TEST(StdRandom, NextDoubleIsInHalfOpenUnitInterval) {
  StdRandom r(2);
  double lo = 1, hi = 0;
  for (int i = 0; i < 10000; ++i) {
    double d = r.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
  EXPECT_LT(lo, 0.01);
  EXPECT_GT(hi, 0.99);
}

TEST(StdRandom, SameSeedSameSequence) {
  StdRandom a(77), b(77);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(a.Next(0, 1000), b.Next(0, 1000));
    EXPECT_EQ(a.NextDouble(), b.NextDouble());
  }
}

TEST(StdRandom, SequenceOfSeedOneIsFixed) {
  StdRandom r(1);
  for (int e : {95, 16, 77, 29, 1, 0}) EXPECT_EQ(r.Next(0, 100), e);
  EXPECT_DOUBLE_EQ(r.NextDouble(), 0.52168645126790658);
}

TEST(StdRandom, MinAboveMaxLogsAnErrorAndGivesMin) {
  LogCapture logs;
  StdRandom r(3);
  EXPECT_EQ(r.Next(9, 2), 9);
  EXPECT_TRUE(logs.Has(LogLevel::Error, "greater than max"));
  // A negative max counts as a bad bound too, so it logs the second of the two errors counted
  // below.
  EXPECT_EQ(r.Next(-1), 0);
  EXPECT_EQ(logs.Count(LogLevel::Error), 2);
}

}  // namespace
