/*
 * Checks a store of typed entries that lives in memory and is kept in one JSON file. The
 * constructor loads the file and Save writes it, so a restart is played by building a second store
 * on the same path. Damaged files are planted before a store is constructed, because loading
 * happens there. Bad input must lead to a log entry and a usable store.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/core/ProcessStatic.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace {

namespace fs = std::filesystem;
using eng::KeyValueStore;

class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kv-test-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    // Tests that need a file with given contents write it to this path themselves; otherwise the
    // store starts with no file.
    file_ = dir_ / KeyValueStore::DefaultFileName;
  }
  void TearDown() override {
    fs::remove_all(dir_);
    eng::ProcessStatics::ResetAll();
  }
  fs::path dir_;
  fs::path file_;
};

TEST_F(KeyValueStoreTest, OneTypedEntryPerKey) {
  KeyValueStore kv(file_);
  kv.SetInt("AB_Key", 2);
  kv.SetFloat("Volume", 0.75f);
  kv.SetString("SelectedTheme", "Winter");
  EXPECT_EQ(kv.GetInt("AB_Key"), 2);
  EXPECT_EQ(kv.GetFloat("Volume"), 0.75f);
  EXPECT_EQ(kv.GetString("SelectedTheme"), "Winter");
  // A read of another type gives the default.
  EXPECT_EQ(kv.GetInt("Volume", -1), -1);
  EXPECT_EQ(kv.GetFloat("AB_Key", 9.5f), 9.5f);
  EXPECT_EQ(kv.GetString("AB_Key", "none"), "none");
  EXPECT_EQ(kv.GetInt("Missing", 7), 7);
  // Setting another type replaces the entry.
  kv.SetString("AB_Key", "two");
  EXPECT_EQ(kv.GetInt("AB_Key", -1), -1);
  EXPECT_EQ(kv.GetString("AB_Key"), "two");
  EXPECT_TRUE(kv.HasKey("Volume"));
  kv.DeleteKey("Volume");
  EXPECT_FALSE(kv.HasKey("Volume"));
  kv.DeleteAll();
  EXPECT_EQ(kv.Count(), 0u);
  EXPECT_FALSE(kv.HasKey("SelectedTheme"));
}

TEST_F(KeyValueStoreTest, SurvivesARestartOnTheSameDataFolder) {
  {
    KeyValueStore kv(file_);
    kv.SetInt("Coins", 1500);
    kv.SetInt("Negative", INT32_MIN);
    // 0.1f has no exact binary form, so the exact comparison after the reload shows that the saved
    // number keeps enough digits.
    kv.SetFloat("Ratio", 0.1f);
    // JSON has no number for NaN, so the file must carry it in another way. The check uses isnan
    // because NaN never equals itself.
    kv.SetFloat("Odd", NAN);
    // This number needs 64 bits and would not fit an int entry, so it is kept as text and must
    // come back as the same text.
    kv.SetString("OFFER_ACTIVATE_TIME", "-8584975396854775808");
    // The name mixes a two-byte UTF-8 letter with quotes and a line break, which JSON text must
    // escape.
    kv.SetString("Name", "Kr\xC3\xB3l \"quoted\"\n");
    ASSERT_TRUE(kv.Save());
  }
  KeyValueStore again(file_);
  EXPECT_EQ(again.GetInt("Coins"), 1500);
  EXPECT_EQ(again.GetInt("Negative"), INT32_MIN);
  EXPECT_EQ(again.GetFloat("Ratio"), 0.1f);
  EXPECT_TRUE(std::isnan(again.GetFloat("Odd")));
  EXPECT_EQ(again.GetString("OFFER_ACTIVATE_TIME"), "-8584975396854775808");
  EXPECT_EQ(again.GetString("Name"), "Kr\xC3\xB3l \"quoted\"\n");
  // The type of an entry survives the reload too: Coins is still an int, so reading it as a string
  // gives the default.
  EXPECT_EQ(again.GetString("Coins", "d"), "d");

  again.DeleteAll();
  // DeleteAll changes only the entries in memory until Save writes the empty store over the old
  // file.
  ASSERT_TRUE(again.Save());
  EXPECT_EQ(KeyValueStore(file_).Count(), 0u);
}

TEST_F(KeyValueStoreTest, UnsavedChangesAreNotWritten) {
  {
    // The store is destroyed without Save, and its destructor must not write the file.
    KeyValueStore kv(file_);
    kv.SetInt("Coins", 1);
  }
  EXPECT_FALSE(eng::Files::Exists(file_));
}

TEST_F(KeyValueStoreTest, CorruptFileIsReportedKeptAsideAndTheStoreStartsEmpty) {
  eng::LogCapture logs;
  // A second corrupt file goes under a new name; the first one kept stays whole.
  const std::string texts[] = {"{\"int\": {\"Coins\": 3", "[1, 2]"};
  const char* names[] = {".corrupt", ".corrupt.1"};
  for (int i = 0; i < 2; ++i) {
    // On the second pass this overwrites the good file that the first pass saved, so the new store
    // meets corrupt data again.
    ASSERT_TRUE(eng::Files::WriteAtomic(file_, texts[i]));
    KeyValueStore kv(file_);
    EXPECT_EQ(kv.Count(), 0u);
    fs::path aside = file_;
    aside += names[i];
    EXPECT_TRUE(logs.Has(eng::LogLevel::Error, aside.string())) << i;
    EXPECT_EQ(eng::Files::ReadAll(aside), texts[i]);
    // A corrupt load must not block later use: the store accepts entries and saves to the original
    // path.
    kv.SetInt("Coins", 4);
    EXPECT_TRUE(kv.Save());
    EXPECT_EQ(KeyValueStore(file_).GetInt("Coins"), 4);
  }
  fs::path first = file_;
  first += ".corrupt";
  EXPECT_EQ(eng::Files::ReadAll(first), texts[0]);
}

TEST_F(KeyValueStoreTest, EntriesOfTheWrongShapeAreSkipped) {
  eng::LogCapture logs;
  // Big exceeds the 32-bit maximum of 2147483647, Text holds a string among the ints, and S holds
  // a number among the strings. Those three entries give the three warnings, while the whole
  // number 2 is accepted as a float.
  ASSERT_TRUE(eng::Files::WriteAtomic(
      file_,
      R"({"int": {"Good": 1, "Big": 99999999999, "Text": "x"}, "string": {"S": 5}, "float": {"F": 2}})"));
  KeyValueStore kv(file_);
  EXPECT_EQ(kv.GetInt("Good"), 1);
  EXPECT_FALSE(kv.HasKey("Big"));
  EXPECT_FALSE(kv.HasKey("Text"));
  EXPECT_FALSE(kv.HasKey("S"));
  EXPECT_EQ(kv.GetFloat("F"), 2.0f);
  EXPECT_EQ(logs.Count(eng::LogLevel::Warning), 3);
}

}  // namespace
