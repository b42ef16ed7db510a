/*
 * Checks the static Prefs calls against the store of a running TestWorld, which each test creates
 * first.
 */
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace {

using eng::Prefs;

TEST(PrefsFacade, EntriesSurviveARestartOnTheSameDataFolder) {
  eng::testing::TestWorld w;
  Prefs::SetInt("AB_Key", 2);
  Prefs::SetFloat("MusicVolume", 0.5f);
  Prefs::SetString("SelectedTheme", "Autumn");
  // No Save comes before the restart, so shutting down must itself write the entries.
  w.Restart();
  EXPECT_EQ(Prefs::GetInt("AB_Key"), 2);
  EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 0.5f);
  EXPECT_EQ(Prefs::GetString("SelectedTheme"), "Autumn");
  EXPECT_EQ(Prefs::GetString("AB_Key", "none"), "none");  // another type reads as the default

  Prefs::DeleteAll();
  // The second restart shows that the deletion was written as well and old entries do not return.
  w.Restart();
  EXPECT_FALSE(Prefs::HasKey("AB_Key"));
  EXPECT_EQ(Prefs::GetInt("AB_Key", -1), -1);
}

TEST(PrefsFacade, SaveWritesOneFileInTheDataFolder) {
  eng::testing::TestWorld w;
  Prefs::SetInt("Coins", 10);
  EXPECT_TRUE(Prefs::Save());
  EXPECT_TRUE(w.DataFileExists(eng::KeyValueStore::DefaultFileName));
  Prefs::DeleteKey("Coins");
  EXPECT_FALSE(Prefs::HasKey("Coins"));
}

}  // namespace
