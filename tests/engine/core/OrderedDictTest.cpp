/*
 * Pins the enumeration order of OrderedDict through adds, removals and clearing. Entries sit in
 * slots and are enumerated slot by slot; a removal frees a slot that a later add may fill.
 * Insertion order therefore holds only until something is removed.
 */
#include "engine/core/OrderedDict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Dict = eng::OrderedDict<std::string, int>;

std::vector<std::string> KeysOf(const Dict& d) {
  return d.Keys();
}

TEST(OrderedDict, EnumeratesInInsertionOrderWhileOnlyAddedTo) {
  Dict d;
  // The value is the count before the add, so the four keys get 0, 1, 2 and 3.
  for (const char* k : {"zeta", "alpha", "mid", "beta"}) d.Add(k, static_cast<int>(d.Count()));
  EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"zeta", "alpha", "mid", "beta"}));
  EXPECT_FALSE(d.Add("alpha", 9));  // already present, unchanged
  EXPECT_EQ(*d.Find("alpha"), 1);
  d.Set("alpha", 5);  // keeps its slot
  // A missing key is created with 0, then raised to 2.
  d["new"] += 2;
  EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"zeta", "alpha", "mid", "beta", "new"}));
  EXPECT_EQ(d.Values(), (std::vector<int>{0, 5, 2, 3, 2}));
}

TEST(OrderedDict, AdditionsReuseTheMostRecentlyFreedSlot) {
  Dict d;
  for (const char* k : {"a", "b", "c", "d"}) d.Add(k, 0);
  EXPECT_TRUE(d.Remove("b"));
  EXPECT_TRUE(d.Remove("d"));
  EXPECT_FALSE(d.Remove("b"));
  d.Add("x", 1);  // takes d's slot
  d.Add("y", 2);  // takes b's slot
  d.Add("z", 3);  // appended
  // Slots 1 and 3 were freed, 3 last, so x lands in 3, y in 1 and z in a new slot 4.
  EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "y", "c", "x", "z"}));
  EXPECT_EQ(d.Count(), 5u);
  int v = 0;
  EXPECT_TRUE(d.TryGetValue("y", v));
  EXPECT_EQ(v, 2);
  EXPECT_FALSE(d.ContainsKey("b"));
  d.Clear();
  d.Add("q", 1);
  EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"q"}));
}

TEST(OrderedDict, RangeForGivesKeysAndMutableValues) {
  Dict d;
  d.Add("a", 1);
  d.Add("b", 2);
  // Leaves a hole in front of b that both loops must step over.
  d.Remove("a");
  for (auto& [key, value] : d) value *= 10;
  EXPECT_EQ(*d.Find("b"), 20);
  const Dict& c = d;
  int sum = 0;
  for (const auto& e : c) sum += e.second;
  EXPECT_EQ(sum, 20);
}

}  // namespace
