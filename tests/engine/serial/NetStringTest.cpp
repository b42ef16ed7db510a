/*
 * Checks a nullable string whose copies share one text. Identity tells whether two holders share
 * that text, while == and < go by content, with null sorted before text and distinct from the
 * empty string. NetStringPool hands out such strings, and they have to stay readable after the
 * pool itself is gone.
 */
#include "engine/serial/NetString.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using eng::NetString;
using eng::NetStringPool;

TEST(NetStringTest, CopiesShareOneTextAndMovesLeaveNull) {
  NetString a = std::string("Deradur");
  NetString b = a;
  EXPECT_EQ(a.Identity(), b.Identity());
  EXPECT_EQ(*b, "Deradur");

  NetString c = std::move(a);
  // Reading the moved-from string is intended: unlike a std::string, it must be null afterwards.
  EXPECT_FALSE(a.has_value());
  EXPECT_EQ(c.Identity(), b.Identity());

  // Assigning a string over itself or over a holder of the same text keeps it.
  NetString& same = c;
  c = same;
  b = c;
  EXPECT_EQ(*c, "Deradur");
  EXPECT_EQ(b.Identity(), c.Identity());

  b.reset();
  EXPECT_FALSE(b);
  EXPECT_EQ(*c, "Deradur");
  c = std::nullopt;
  EXPECT_EQ(c, std::nullopt);
  EXPECT_THROW(c.value(), std::bad_optional_access);
  EXPECT_EQ(c.value_or("none"), "none");
}

TEST(NetStringTest, ComparesByTextWithNullFirst) {
  const NetString null;
  const NetString a = "Ana";
  const NetString a2 = std::string("Ana");
  const NetString b = "Bo";
  EXPECT_NE(a.Identity(), a2.Identity());
  EXPECT_EQ(a, a2);
  EXPECT_EQ(null, NetString(std::optional<std::string>()));
  EXPECT_NE(null, NetString(""));
  EXPECT_TRUE(null < a);
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(b < a);
  EXPECT_FALSE(a < null);
  EXPECT_EQ(a, std::optional<std::string>("Ana"));
}

TEST(NetStringTest, APoolsTextsOutliveThePoolWhileTheyAreHeld) {
  std::vector<NetString> held;
  {
    // The pool is destroyed at the end of this block, so the checks below read texts that only the
    // holders keep alive.
    NetStringPool pool(2);
    held.push_back(pool.Add("Lord"));
    held.push_back(pool.Add("Lady"));
    held.push_back(pool.Add("Heir"));  // past its size: a text of its own
    held.push_back(held[0]);
  }
  ASSERT_EQ(held.size(), 4u);
  EXPECT_EQ(*held[0], "Lord");
  EXPECT_EQ(*held[1], "Lady");
  EXPECT_EQ(*held[2], "Heir");
  EXPECT_EQ(held[3].Identity(), held[0].Identity());
  EXPECT_NE(held[0].Identity(), held[1].Identity());

  // The pool's block goes with its last holder; the others stay.
  held.erase(held.begin());
  // After the first erase the list is Lady, Heir, Lord, so index 2 is the second and last holder
  // of Lord.
  held.erase(held.begin() + 2);
  EXPECT_EQ(*held[0], "Lady");
  EXPECT_EQ(*held[1], "Heir");
}

}  // namespace
