/*
 * Exercises the keyed value store inside GameData, where reading a missing key also writes: the
 * default passed is stored, and later reads return it whatever default they bring. Ints, longs,
 * floats, strings and times sit in separate dictionaries, while bools share the int one. The last
 * two tests drive SerializableDictionary directly, moving data between its paired key and value
 * lists and its live entries.
 */
#include <gtest/gtest.h>

#include "core/save/GameData.h"
#include "core/save/SerializableDictionary.h"
#include "engine/log/Log.h"
#include "tests/core/save/SaveRecordsTestSupport.h"

namespace {

class TypedStoreTest : public SaveRecordsTest {};

TEST_F(TypedStoreTest, FirstReadStoresItsDefault) {
  GameData g;
  EXPECT_EQ(g.GetInt("k", 5), 5);
  ASSERT_EQ(g.IntegerValues->size(), 1u);
  EXPECT_EQ(g.GetInt("k", 7), 5);
  EXPECT_EQ(g.GetLong("k", 9), 9);  // the same key lives in each dictionary on its own
  EXPECT_EQ(g.GetLong("k", 1), 9);
  EXPECT_FLOAT_EQ(g.GetFloat("f", 1.5f), 1.5f);
  EXPECT_FLOAT_EQ(g.GetFloat("f", 2.5f), 1.5f);
  EXPECT_DOUBLE_EQ(g.GetDouble("d", 0.25), 0.25);
  EXPECT_EQ(g.GetDecimal("m", eng::Decimal::Parse("1.50").value()).ToString(), "1.50");
  EXPECT_EQ(g.GetString("s", std::string("a")), "a");
  EXPECT_EQ(g.GetString("s", std::string("b")), "a");
  EXPECT_FALSE(g.HasKeyExist("K"));  // keys are case-sensitive
}

TEST_F(TypedStoreTest, BoolsAreIntsOneAndZero) {
  GameData g;
  EXPECT_TRUE(g.GetBool("b", true));
  EXPECT_EQ(g.GetInt("b", 0), 1);
  // Only 1 reads as true. The stored 2 makes GetBool answer false, although the default passed is
  // true.
  g.SetInt("b", 2);
  EXPECT_FALSE(g.GetBool("b", true));
  g.SetBool("b", true);
  EXPECT_EQ(g.GetInt("b", 0), 1);
  g.SetBool("c", false);
  EXPECT_EQ(g.GetInt("c", 5), 0);
}

TEST_F(TypedStoreTest, SetsAddOrReplace) {
  GameData g;
  g.SetFloat("x", 1);
  g.SetFloat("x", 2);
  EXPECT_EQ(g.FloatValues->size(), 1u);
  EXPECT_FLOAT_EQ(g.GetFloat("x", 0), 2);
  // 1 << 40 is 1099511627776, too large for 32 bits, so a detour through an int would lose it.
  g.SetLong("l", 1LL << 40);
  EXPECT_EQ(g.GetLong("l", 0), 1LL << 40);
}

TEST_F(TypedStoreTest, HasKeyExistLooksInEveryDictionary) {
  GameData g;
  auto when = std::make_shared<YarvDateTime>(eng::DateTime(2024, 1, 2));
  g.SetTime("t", when);
  EXPECT_TRUE(g.HasKeyExist("t"));
  // Compares pointers: the very object that was set must come back, not an equal copy.
  EXPECT_EQ(g.GetTime("t", nullptr), when);
  EXPECT_FALSE(g.HasKeyExist("n"));
  // A default of no value is stored too. The key then exists with a null entry, so the later
  // default "x" is not used.
  EXPECT_EQ(g.GetString("n", std::nullopt), std::nullopt);
  EXPECT_TRUE(g.HasKeyExist("n"));
  EXPECT_EQ(g.GetString("n", std::string("x")), std::nullopt);
  EXPECT_EQ(g.GetTime("u", nullptr), nullptr);
  EXPECT_TRUE(g.HasKeyExist("u"));
}

TEST_F(TypedStoreTest, ADamagedSaveWithoutDictionariesStillReadsAndWrites) {
  GameData g;
  // HasKeyExist has to pass over a null dictionary, and the first read or write that needs one
  // creates it.
  g.IntegerValues = nullptr;
  g.StringValues = nullptr;
  EXPECT_FALSE(g.HasKeyExist("k"));
  EXPECT_EQ(g.GetInt("k", 3), 3);
  ASSERT_NE(g.IntegerValues, nullptr);
  g.SetString("s", std::string("v"));
  EXPECT_TRUE(g.HasKeyExist("s"));
}

TEST_F(TypedStoreTest, SerializableDictionaryRebuildsFromItsLists) {
  SerializableDictionary<std::string, int> d;
  d.SerializedKeys() = {"a", "b", "a"};
  d.SerializedValues() = {1, 2, 3};
  // The pairs a=1, b=2, a=3 are applied in order, so the repeated key keeps its last value, 3, and
  // counts once.
  EXPECT_TRUE(d.OnAfterDeserialize());
  ASSERT_EQ(d.Count(), 2u);
  EXPECT_EQ(*d.Find("a"), 3);
  EXPECT_EQ(*d.Find("b"), 2);
  EXPECT_EQ(d.begin()->first, "a");

  d.OnBeforeSerialize();
  EXPECT_EQ(d.SerializedKeys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(d.SerializedValues(), (std::vector<int>{3, 2}));
}

TEST_F(TypedStoreTest, SerializableDictionaryWithUnequalListsIsLeftEmpty) {
  eng::LogCapture log;
  SerializableDictionary<std::string, int> d("SerializableDictionary`2[System.String,System.Int32]");
  // An entry from before the load, which a failed rebuild must clear as well.
  d.Set("old", 1);
  d.SerializedKeys() = {"a", "b"};
  d.SerializedValues() = {1};
  EXPECT_FALSE(d.OnAfterDeserialize());
  EXPECT_EQ(d.Count(), 0u);
  EXPECT_TRUE(
      log.Has(eng::LogLevel::Error,
              "Keys and values count mismatch in SerializableDictionary`2[System.String,System.Int32]"));
}

}  // namespace
