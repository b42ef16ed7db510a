/*
 * Checks the asset store: objects registered in memory, text files read from a root folder, and
 * lookup by type. The fixture gives each test its own folder path, files are written there when a
 * test needs them, and a Resources is built on that root. Loaded objects are shared pointers, so
 * identity is compared as well as content.
 */
#include "engine/res/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace {

namespace fs = std::filesystem;
using eng::Asset;
using eng::AssetRef;
using eng::Resources;
using eng::TextAsset;

struct SettingsAsset : Asset {
  using Asset::Asset;
  int dailyDice = 5;
};
// Unrelated to SettingsAsset apart from the common base, which makes it the wrong type to ask for.
struct OtherAsset : Asset {
  using Asset::Asset;
};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs apart. The folder is cleared but not created
    // here; the tests write files straight into it and its subfolders.
    dir_ = fs::temp_directory_path() / ("res-test-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ResourcesTest, RegisteredAssetsAreSharedAndTyped) {
  Resources res(dir_);
  auto settings = std::make_shared<SettingsAsset>("GameSettings");
  res.Register("GameSettings", settings);
  AssetRef<SettingsAsset> a = res.Load<SettingsAsset>("GameSettings");
  ASSERT_EQ(a, settings);
  a->dailyDice = 9;  // run-time changes are seen by every holder
  EXPECT_EQ(res.Load<SettingsAsset>("GameSettings")->dailyDice, 9);
  // Asking for the base type returns the same object, as the type check accepts derived assets.
  EXPECT_EQ(res.Load<Asset>("GameSettings"), settings);
  EXPECT_EQ(res.Load<OtherAsset>("GameSettings"), nullptr);  // wrong type
  EXPECT_EQ(res.Load<SettingsAsset>("Missing"), nullptr);
  EXPECT_EQ(res.Load<SettingsAsset>("/GameSettings/"), settings);  // normalised path
  // Registering null under a path removes the entry.
  res.Register("GameSettings", nullptr);
  EXPECT_FALSE(res.Has("GameSettings"));
}

TEST_F(ResourcesTest, TextAssetsComeFromFilesAndAreKept) {
  eng::Files::WriteAtomic(dir_ / "Localization" / "ActionLocalization_en.json", "{\"a\":1}");
  eng::Files::WriteAtomic(dir_ / "Notes.txt", "plain");
  eng::Files::WriteAtomic(dir_ / "Notes.csv", "\"not\",\"this\"");
  eng::Files::WriteAtomic(dir_ / "Table.csv", "\"Id\"\r\n");
  Resources res(dir_);
  AssetRef<TextAsset> lang = res.LoadText("Localization/ActionLocalization_en");
  ASSERT_TRUE(lang);
  EXPECT_EQ(lang->Text(), "{\"a\":1}");
  EXPECT_EQ(lang->Name(), "ActionLocalization_en");
  // The second load must return the same pointer, so text read from a file is kept and not parsed
  // into a new asset.
  EXPECT_EQ(res.Load<TextAsset>("Localization/ActionLocalization_en"), lang);  // same object again
  EXPECT_EQ(res.LoadText("Notes")->Text(), "plain");                           // .txt before .csv
  EXPECT_EQ(res.Load<Asset>("Table").get() != nullptr, true);
  EXPECT_EQ(res.LoadText("Localization/ActionLocalization_xx"), nullptr);
}

TEST_F(ResourcesTest, PathsLeavingTheFolderAreRefused) {
  eng::Files::WriteAtomic(dir_ / "secret.txt", "no");
  // The root is a subfolder, which puts secret.txt one level above it. The file does exist, so a
  // null result comes from refusing the path and not from a failed lookup.
  Resources res(dir_ / "resources");
  eng::LogCapture logs;
  EXPECT_EQ(res.LoadText("../secret"), nullptr);
  EXPECT_TRUE(logs.Has(eng::LogLevel::Warning, "leaves the resources folder"));
  // An absolute path to the same file must not escape the root either.
  EXPECT_EQ(res.LoadText((dir_ / "secret").string()), nullptr);
}

TEST_F(ResourcesTest, AllEnumeratesLoadedAssetsOfAType) {
  Resources res(dir_);
  auto t1 = std::make_shared<TextAsset>("one", "1");
  auto s = std::make_shared<SettingsAsset>("s");
  auto t2 = std::make_shared<TextAsset>("two", "2");
  res.Register("Texts/One", t1);
  res.Register("Settings", s);
  res.Register("Texts/Two", t2);
  // The type filter drops the settings asset registered between the two texts.
  EXPECT_EQ(res.All<TextAsset>(), (std::vector<AssetRef<TextAsset>>{t1, t2}));
  EXPECT_EQ(res.All<Asset>().size(), 3u);
  res.Unregister("Texts/One");
  EXPECT_EQ(res.All<TextAsset>(), (std::vector<AssetRef<TextAsset>>{t2}));
  EXPECT_EQ(res.Load<TextAsset>("Texts/Two"), t2);
  // Clearing empties the store, while t2 and s here still hold their own references.
  res.Clear();
  EXPECT_TRUE(res.All<Asset>().empty());
}

}  // namespace
