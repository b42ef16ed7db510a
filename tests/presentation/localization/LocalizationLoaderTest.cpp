/*
 * Runs the localization code against a real temporary content folder and the preference store of a
 * TestWorld, then checks text assets, stored entries, log messages and the number of OnLoad
 * events. A test usually writes a language file, registers text assets, calls the loader or a
 * component, and compares the results. Choosing a language by index stores code and index as well
 * as applying the texts, while loading by code only applies them. The last two tests need no world
 * and check the language table and the JSON parser directly.
 */
#include "presentation/localization/LocalizationLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/res/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/TestWorld.h"
#include "presentation/localization/InitialLanguage.h"
#include "presentation/localization/LanguageTable.h"
#include "presentation/localization/LocalizationJsonWrapper.h"
#include "presentation/localization/LocalizationManager.h"
#include "presentation/localization/TextSO.h"

namespace {

namespace fs = std::filesystem;
using eng::LogLevel;

// A content folder of its own with the language files a test writes.
class LocalizationLoaderTest : public ::testing::Test {
 protected:
  // The member order matters here: content_ is initialized first because Options reads it, and
  // Options creates the folder before the world is built on it. The test name in the path keeps
  // tests of this fixture out of one another's files.
  LocalizationLoaderTest()
      : content_(fs::temp_directory_path() /
                 ("loc-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        world_(Options(content_)) {
    // Counts OnLoad events for the assertions. The subscription is a member because the callback
    // captures this, so it must end no later than the fixture does.
    onLoad_ = LocalizationLoader::OnLoad->Add([this] { ++loads_; });
  }
  // The overload with an error_code reports a failed removal instead of throwing, since an
  // exception leaving a destructor would end the whole test run.
  ~LocalizationLoaderTest() override {
    std::error_code ec;
    fs::remove_all(content_, ec);
  }

  // Static because it is called from the constructor's initializer list, where world_ does not
  // exist yet. It creates the folder as a side effect, so WriteLanguage can open files there
  // without further setup.
  static eng::testing::TestWorldOptions Options(const fs::path& dir) {
    fs::create_directories(dir / "resources" / "Localization");
    eng::testing::TestWorldOptions o;
    o.contentDir = dir;
    return o;
  }

  void WriteLanguage(const std::string& code, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and a load on the next line sees the full text.
    std::ofstream(content_ / "resources" / "Localization" / ("ActionLocalization_" + code + ".json")) << text;
  }

  // Registers a text asset whose localizationKey is what a language file entry is matched with.
  // The running number makes the resource path unique, so two assets with one key become
  // Texts/TXT_KING/1 and Texts/TXT_KING/2 instead of sharing a path.
  std::shared_ptr<TextSO> AddText(const std::string& key, const std::string& text) {
    auto t = std::make_shared<TextSO>(key);
    t->localizationKey = key;
    t->Text = text;
    world_.Engine().Resources().Register("Texts/" + key + "/" + std::to_string(++count_), t);
    return t;
  }

  // Asks the world on each call, so no test holds a store reference across Restart.
  eng::KeyValueStore& Prefs() { return world_.Engine().Prefs(); }

  // Must stay declared before world_, because members are initialized in declaration order and not
  // in the order of the initializer list.
  fs::path content_;
  eng::testing::TestWorld world_;
  eng::Subscription onLoad_;
  int loads_ = 0;
  int count_ = 0;
};

TEST_F(LocalizationLoaderTest, AppliesTheTextsOfTheLanguageAndStoresIt) {
  WriteLanguage("de", R"({"entries": [{"key": "TXT_KING", "value": "König"}]})");
  auto king = AddText("TXT_KING", "King");
  auto other = AddText("TXT_OTHER", "Other");

  // Index 4 maps to the code de, which selects ActionLocalization_de.json and is also the value
  // stored beside the index.
  LocalizationLoader::SetLanguage(4);

  EXPECT_EQ(king->Text, "König");
  EXPECT_EQ(other->Text, "Other");  // not in the file: kept as authored
  EXPECT_EQ(loads_, 1);
  EXPECT_EQ(Prefs().GetString("LocalizationSave"), "de");
  EXPECT_EQ(Prefs().GetInt("LocalizationSaveValue"), 4);
  EXPECT_EQ(LocalizationLoader::GetLanguageName(), "German");
}

TEST_F(LocalizationLoaderTest, RepeatedKeyTakesItsLastValueAndEmptyKeysAreSkipped) {
  // Traced through the entries: TXT_KING becomes Roi, the empty key and the missing key are
  // dropped, then TXT_KING is overwritten with Monarque. The extra version field does not disturb
  // the load.
  WriteLanguage("fr", R"({"version": 3, "entries": [
      {"key": "TXT_KING", "value": "Roi"}, {"key": "", "value": "vide"}, {"value": "sans clé"},
      {"key": "TXT_KING", "value": "Monarque"}]})");
  auto king = AddText("TXT_KING", "King");

  LocalizationLoader::LoadLocalization("fr");

  EXPECT_EQ(king->Text, "Monarque");
  EXPECT_EQ(loads_, 1);
  EXPECT_FALSE(Prefs().HasKey("LocalizationSave"));  // applying alone stores nothing
}

TEST_F(LocalizationLoaderTest, OfTwoAssetsSharingAKeyOnlyTheFirstMetChanges) {
  WriteLanguage("es", R"({"entries": [{"key": "TXT_KING", "value": "Rey"}]})");
  auto first = AddText("TXT_KING", "King");
  auto second = AddText("TXT_KING", "King too");

  LocalizationLoader::LoadLocalization("es");

  EXPECT_EQ(first->Text, "Rey");
  EXPECT_EQ(second->Text, "King too");
  // One key in the file and two assets carrying it still give a single cache entry.
  EXPECT_EQ(LocalizationLoader::localizationCache->size(), 1u);
}

TEST_F(LocalizationLoaderTest, UnsupportedIndexWarnsStoresEnglishAndChangesNoText) {
  // The English file exists and holds a different text, so the unchanged asset proves that the
  // fallback stores English without loading it.
  WriteLanguage("en", R"({"entries": [{"key": "TXT_KING", "value": "King of the file"}]})");
  auto king = AddText("TXT_KING", "authored");
  // Starts from a supported choice other than English, so the expected en and 0 can only come from
  // the fallback.
  Prefs().SetString("LocalizationSave", "ja");
  Prefs().SetInt("LocalizationSaveValue", 5);

  // These are the two values just outside the valid range of 0 to 14.
  for (int index : {15, -1}) {
    LocalizationLoader::SetLanguage(index);
    EXPECT_TRUE(world_.Logs().Has(LogLevel::Warning, "Unsupported language index: " + std::to_string(index)));
    EXPECT_EQ(Prefs().GetString("LocalizationSave"), "en");
    EXPECT_EQ(Prefs().GetInt("LocalizationSaveValue"), 0);
  }
  EXPECT_EQ(king->Text, "authored");
  EXPECT_EQ(loads_, 0);
}

TEST_F(LocalizationLoaderTest, MissingFileIsAnErrorRaisesNoOnLoadAndStillStoresTheChoice) {
  auto king = AddText("TXT_KING", "King");

  // No file is written for index 9, so the load fails, yet the code and index are stored
  // regardless of that failure.
  LocalizationLoader::SetLanguage(9);

  EXPECT_TRUE(world_.Logs().Has(LogLevel::Error,
                                "Localization file not found in Resources: ActionLocalization_ru.txt"));
  EXPECT_EQ(king->Text, "King");
  EXPECT_EQ(loads_, 0);
  EXPECT_EQ(Prefs().GetString("LocalizationSave"), "ru");
  EXPECT_EQ(Prefs().GetInt("LocalizationSaveValue"), 9);
}

// A broken language file is treated like a missing one: reported, texts kept,
// no OnLoad, the choice stored.
TEST_F(LocalizationLoaderTest, FileThatIsNotTheJsonOfALanguageIsReportedAndChangesNothing) {
  // Four ways to be unreadable: JSON cut off before the closing brackets, plain text, entries
  // given as an object instead of an array, and an array at the root.
  const char* broken[] = {R"({"entries": [{"key": "TXT_KING", "value": "Re"})", "not json at all",
                          R"({"entries": {"key": "TXT_KING"}})", R"(["TXT_KING", "Re"])"};
  auto king = AddText("TXT_KING", "King");
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    // Without clearing, the error logged for the previous text would satisfy the check for this
    // one.
    world_.Logs().Clear();
    WriteLanguage("it", text);
    // The same file is rewritten each round. Dropping its resource entry keeps a copy registered
    // by an earlier round from standing in for the new text.
    world_.Engine().Resources().Unregister("Localization/ActionLocalization_it");

    LocalizationLoader::SetLanguage(10);

    EXPECT_TRUE(
        world_.Logs().Has(LogLevel::Error, "Localization file ActionLocalization_it could not be read"));
    EXPECT_EQ(king->Text, "King");
    EXPECT_EQ(loads_, 0);
    EXPECT_EQ(Prefs().GetString("LocalizationSave"), "it");
    EXPECT_EQ(Prefs().GetInt("LocalizationSaveValue"), 10);
  }
}

TEST_F(LocalizationLoaderTest, StoredEntriesAndTheirDefaults) {
  EXPECT_FALSE(LocalizationLoader::IsLocalizationKeyExists());
  EXPECT_EQ(LocalizationLoader::GetSavedCurrentLanguage(), "en");
  EXPECT_EQ(LocalizationLoader::GetSavedCurrentLanguageIndex(), 0);
  EXPECT_EQ(LocalizationLoader::GetLanguageName(), "English");

  Prefs().SetString("LocalizationSave", "pt-BR");
  EXPECT_FALSE(LocalizationLoader::IsLocalizationKeyExists());  // both entries are needed
  EXPECT_EQ(LocalizationLoader::GetLanguageName(), "Portuguese - Brazilian");

  // The existence check looks only at whether both entries are present, so an unknown code passes
  // it, while the name lookup falls back to English.
  Prefs().SetString("LocalizationSave", "xx");
  Prefs().SetInt("LocalizationSaveValue", 3);
  EXPECT_TRUE(LocalizationLoader::IsLocalizationKeyExists());
  EXPECT_EQ(LocalizationLoader::GetLanguageName(), "English");
}

TEST_F(LocalizationLoaderTest, TheChoiceSurvivesARestart) {
  // An empty entries array is a valid language file.
  WriteLanguage("ko", R"({"entries": []})");
  LocalizationLoader::SetLanguage(6);
  world_.Restart();
  EXPECT_EQ(LocalizationLoader::GetSavedCurrentLanguage(), "ko");
  EXPECT_EQ(LocalizationLoader::GetSavedCurrentLanguageIndex(), 6);
}

TEST_F(LocalizationLoaderTest, FirstLaunchTakesTheDeviceLanguage) {
  struct Case {
    const char* device;
    const char* code;
    int index;
  };
  // Dutch is not in the language table and the empty name matches nothing, so both end at English
  // with index 0. The other rows map a device name to its code and table index.
  const Case cases[] = {{"Portuguese", "pt-BR", 2}, {"Dutch", "en", 0},    {"ChineseSimplified", "zh-CN", 7},
                        {"Indonesian", "id", 14},   {"Japanese", "ja", 5}, {"", "en", 0}};
  InitialLanguage initial;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    // A stored choice takes precedence over the device, so it has to be erased before the next row
    // can have an effect.
    Prefs().DeleteAll();
    initial.ChooseLanguage(c.device);
    EXPECT_EQ(Prefs().GetString("LocalizationSave"), c.code);
    EXPECT_EQ(Prefs().GetInt("LocalizationSaveValue"), c.index);
  }
}

TEST_F(LocalizationLoaderTest, LaterLaunchesKeepTheStoredLanguageWhateverTheDevice) {
  Prefs().SetString("LocalizationSave", "tr");
  Prefs().SetInt("LocalizationSaveValue", 8);
  InitialLanguage().ChooseLanguage("Portuguese");
  EXPECT_EQ(Prefs().GetString("LocalizationSave"), "tr");
  EXPECT_EQ(Prefs().GetInt("LocalizationSaveValue"), 8);
}

TEST_F(LocalizationLoaderTest, StartStepReadsTheDeviceLanguage) {
  // Set before the component exists, because the first frame reads it.
  world_.Engine().Device().App().systemLanguage = "Portuguese";
  world_.NewScene().CreateObject("Language").AddComponent<InitialLanguage>();
  world_.Frames(1);
  EXPECT_EQ(Prefs().GetString("LocalizationSave"), "pt-BR");
  EXPECT_EQ(Prefs().GetInt("LocalizationSaveValue"), 2);
}

TEST_F(LocalizationLoaderTest, SceneCreationAppliesTheStoredLanguageWithoutStoring) {
  WriteLanguage("fr", R"({"entries": [{"key": "TXT_KING", "value": "Roi"}]})");
  auto king = AddText("TXT_KING", "King");
  // Only the code is stored. It is enough to load the texts, and the index that is still absent
  // afterwards shows that nothing was written back.
  Prefs().SetString("LocalizationSave", "fr");

  world_.NewScene().CreateObject("Localization").AddComponent<LocalizationManager>();
  world_.Frames(1);

  EXPECT_EQ(king->Text, "Roi");
  EXPECT_EQ(loads_, 1);
  EXPECT_FALSE(Prefs().HasKey("LocalizationSaveValue"));
  EXPECT_NE(LocalizationManager::RegisteredInstance(), nullptr);
}

TEST(LanguageTable, FifteenLanguagesInIndexOrder) {
  // Asserted because the lookups below dereference their results, which would be null in a shorter
  // table.
  ASSERT_EQ(kLanguages.size(), 15u);
  // The stored index has to equal the position, as the index is what gets saved between launches.
  for (std::size_t i = 0; i < kLanguages.size(); ++i) EXPECT_EQ(kLanguages[i].index, static_cast<int>(i));
  EXPECT_EQ(LanguageByIndex(2)->code, "pt-BR");
  EXPECT_EQ(LanguageByIndex(14)->shownName, "Bahasa Indonesia");
  EXPECT_EQ(LanguageByIndex(15), nullptr);
  EXPECT_EQ(LanguageByCode("zh-CN")->index, 7);
  EXPECT_EQ(LanguageByCode("nl"), nullptr);
}

TEST(LocalizationJsonWrapper, ParsesEntriesAndSkipsMalformedOnes) {
  // Traced: a becomes 1, the number 7 and the entry with a numeric key are skipped, b has no value
  // and becomes empty, and the second a replaces 1 with 2. Two keys remain.
  const auto w = LocalizationJsonWrapper::Parse(
      R"({"entries": [{"key": "a", "value": "1"}, 7, {"key": 5, "value": "x"}, {"key": "b"}, {"key": "a", "value": "2"}]})");
  ASSERT_TRUE(w);
  const LocalizationDictionary d = w->ToDictionary();
  EXPECT_EQ(d.size(), 2u);
  EXPECT_EQ(d.at("a"), "2");
  EXPECT_EQ(d.at("b"), "");

  // The reason is an optional output; the call above leaves it out.
  std::string why;
  EXPECT_FALSE(LocalizationJsonWrapper::Parse("{", &why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
