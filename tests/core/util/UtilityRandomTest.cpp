/*
 * Covers the random draws of Utility and its queue helpers. The draws share one generator, so
 * tests that need a repeatable sequence call SeedSharedRandom after the TestWorld exists, or pass
 * a seed in the world's options. Other tests check only bounds and distinctness, which hold for
 * whatever seed is in use. Bad input is checked twice: by the default value returned and by the
 * error that reaches the world's log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <list>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/util/KingdomFamilyExtensions.h"
#include "core/util/Utility.h"
#include "engine/testing/TestWorld.h"

namespace {

using eng::LogLevel;

TEST(UtilityRandom, IntegerDrawsExcludeTheUpperBound) {
  eng::testing::TestWorld w;
  Utility::SeedSharedRandom(7);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Utility::GetRandomInt(3, 3), 3);
    // The upper bound is left out, so 0 to 1 can only give 0. The equal pair (3, 3) above is the
    // exception: its range is empty and the bound itself comes back.
    EXPECT_EQ(Utility::GetRandomInt(0, 1), 0);
    const int v = Utility::GetRandomInt(-2, 3);
    EXPECT_GE(v, -2);
    EXPECT_LT(v, 3);
  }
}

TEST(UtilityRandom, MinAboveMaxIsLoggedAndGivesMin) {
  eng::testing::TestWorld w;
  EXPECT_EQ(Utility::GetRandomInt(5, 2), 5);
  EXPECT_TRUE(w.Logs().Has(LogLevel::Error, "GetRandomInt: min (5) is greater than max (2)"));
}

// Records built outside any game (a test writing a save) draw from the
// shared generator; a seeded game that starts afterwards still draws what it
// draws in a fresh process.
TEST(UtilityRandom, AGameStartsFromItsOwnSeedWhateverWasDrawnBeforeIt) {
  // The world lives only inside the lambda, so each call starts a game with seed 11 and ends it
  // before returning. That is why the single draw further down happens with no game running.
  const auto firstDraws = [] {
    eng::testing::TestWorldOptions options;
    options.seed = 11;
    eng::testing::TestWorld w(options);
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(Utility::GetRandomInt(0, 1000000));
    return out;
  };
  const std::vector<int> fresh = firstDraws();
  Utility::GetRandomInt(0, 10);  // no game runs
  // Checked twice: once after a draw made outside a game, and once straight after another game has
  // ended.
  EXPECT_EQ(firstDraws(), fresh);
  EXPECT_EQ(firstDraws(), fresh);
}

TEST(UtilityRandom, SameSeedSameSequence) {
  eng::testing::TestWorld w;
  Utility::SeedSharedRandom(42);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Utility::GetRandomInt(0, 1000));
  Utility::SeedSharedRandom(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Utility::GetRandomInt(0, 1000), first[static_cast<std::size_t>(i)]);
}

TEST(UtilityRandom, WeightedChoiceSkipsZeroWeightsAndDefaultsWhenNothingWins) {
  eng::testing::TestWorld w;
  Utility::SeedSharedRandom(3);
  // A has weight 0 and must not come up, so B wins all 100 draws.
  const std::vector<std::pair<std::string, int>> onlyB = {{"A", 0}, {"B", 5}};
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Utility::SelectWithProbability(onlyB), "B");
  EXPECT_EQ(Utility::SelectWithProbability(std::vector<std::pair<std::string, int>>{}), "");
  // The weights add up to 0, so no entry can win and the default string is returned, just as for
  // an empty list.
  EXPECT_EQ(Utility::SelectWithProbability(std::map<std::string, int>{{"A", 0}}), "");
  const std::vector<std::pair<int, int>> even = {{1, 1}, {2, 1}};
  int ones = 0;
  for (int i = 0; i < 2000; ++i) ones += Utility::SelectWithProbability(even) == 1 ? 1 : 0;
  // 2000 even draws give about 1000 ones with a standard deviation near 22. The margin of 150 is
  // more than six deviations, and the fixed seed makes the count repeat.
  EXPECT_GT(ones, 850);
  EXPECT_LT(ones, 1150);
}

TEST(UtilityRandom, DistinctListClampsToTheCandidates) {
  eng::testing::TestWorld w;
  const auto some = Utility::GetRandomList(1, 10, 4);
  ASSERT_EQ(some.size(), 4u);
  // A set drops duplicates, so a size of 4 proves the four values differ. Unlike GetRandomInt,
  // this range includes its upper end.
  EXPECT_EQ(std::set<int>(some.begin(), some.end()).size(), 4u);
  for (int v : some) {
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 10);
  }
  // 0 to 2 holds three candidates. Asking for five gives all three and logs an error instead of
  // repeating a value.
  const auto all = Utility::GetRandomList(0, 2, 5);
  EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{0, 1, 2}));
  EXPECT_TRUE(w.Logs().Has(LogLevel::Error, "5 distinct values asked from 3 candidates"));
  EXPECT_TRUE(Utility::GetRandomList(4, 1, 2).empty());
  // This range holds 4,000,000,001 values, more than a 32-bit int can count, so the number of
  // candidates has to be worked out in a wider type.
  const auto wide = Utility::GetRandomList(-2000000000, 2000000000, 3);
  EXPECT_EQ(std::set<int>(wide.begin(), wide.end()).size(), 3u);
}

TEST(UtilityRandom, FloatAndBoolUseTheEngineDraws) {
  eng::testing::TestWorld w;
  bool sawTrue = false, sawFalse = false;
  for (int i = 0; i < 200; ++i) {
    const float f = Utility::GetRandomFloat(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
    (Utility::GetRandomBool() ? sawTrue : sawFalse) = true;
    const double d = Utility::GetRandomDouble(-1.0, 1.0);
    EXPECT_GE(d, -1.0);
    // The margin accepts a result rounded up to exactly 1.0, which a strict comparison with 1.0
    // would reject.
    EXPECT_LT(d, 1.0 + 1e-12);
  }
  EXPECT_TRUE(sawTrue);
  EXPECT_TRUE(sawFalse);
}

TEST(UtilityRandom, PicksFromEmptyOrNullCollectionsGiveTheDefault) {
  eng::testing::TestWorld w;
  EXPECT_EQ(Utility::GetRandomElement(std::vector<int>{}), 0);
  EXPECT_TRUE(w.Logs().Has(LogLevel::Error, "Cannot select a random element from an empty List."));
  EXPECT_EQ(Utility::GetRandomElement(std::list<std::string>{}), "");
  EXPECT_TRUE(w.Logs().Has(LogLevel::Error, "Cannot select a random element from an empty LinkedList."));
  // A null pointer and an empty collection both give 0, but they log different messages.
  const std::vector<int>* none = nullptr;
  EXPECT_EQ(Utility::GetRandomItem(none), 0);
  EXPECT_TRUE(w.Logs().Has(LogLevel::Error, "Collection cannot be null."));
  EXPECT_EQ(Utility::GetRandomItem(std::set<int>{}), 0);
  EXPECT_TRUE(w.Logs().Has(LogLevel::Error, "The collection is empty."));

  const std::set<int> three = {4, 5, 6};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(three.count(Utility::GetRandomItem(three)), 1u);
  EXPECT_EQ(Utility::GetRandomElement(std::list<int>{9}), 9);
  const KingdomFamily k = Utility::GetRandomEnum<KingdomFamily>();
  EXPECT_GE(static_cast<int>(k), 0);
  EXPECT_LT(static_cast<int>(k), kKingdomFamilyCount);
}

TEST(UtilityQueues, RemoveAtIndexKeepsTheOrderOfTheRest) {
  eng::testing::TestWorld w;
  std::queue<std::string> q;
  for (const char* s : {"a", "b", "c", "d"}) q.push(s);
  EXPECT_EQ(Utility::RemoveFromQueueAtIndex(q, 1), std::optional<std::string>("b"));
  std::vector<std::string> rest;
  // A std::queue cannot be iterated, so a copy is emptied from the front and q itself stays as it
  // was.
  for (auto copy = q; !copy.empty(); copy.pop()) rest.push_back(copy.front());
  EXPECT_EQ(rest, (std::vector<std::string>{"a", "c", "d"}));

  std::deque<std::string> d = {"a", "b", "c", "d"};
  EXPECT_EQ(Utility::RemoveFromQueueAtIndex(d, 3), std::optional<std::string>("d"));
  EXPECT_EQ(d, (std::deque<std::string>{"a", "b", "c"}));
  // Three entries are left, so 4 lies past the end. A refused index returns no value and removes
  // nothing, as the size check below confirms.
  EXPECT_FALSE(Utility::RemoveFromQueueAtIndex(d, 4).has_value());
  EXPECT_FALSE(Utility::RemoveFromQueueAtIndex(d, -1).has_value());
  EXPECT_EQ(d.size(), 3u);
  // The refused indexes 4 and -1 log one message each, and the removals that worked add none.
  EXPECT_EQ(w.Logs().Count(LogLevel::Error, "Geçersiz index!"), 2);
}

TEST(UtilityQueues, FindIndexOfTheFirstMatch) {
  std::deque<int> d = {5, 8, 8, 1};
  // 8 stands at positions 1 and 2, and the first one counts.
  EXPECT_EQ(Utility::FindIndexInQueue<int>(d, [](const int& v) { return v == 8; }), 1);
  EXPECT_EQ(Utility::FindIndexInQueue<int>(d, [](const int& v) { return v == 7; }), -1);
  std::queue<int> q(d);
  EXPECT_EQ(Utility::FindIndexInQueue<int>(q, [](const int& v) { return v == 1; }), 3);
}

}  // namespace
