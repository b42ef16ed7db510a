/*
 * Checks reading JSON text and files into plain structs, and writing JSON files. The from_json
 * functions fetch each field by name through a JsonRecord, which leaves the member as it was when
 * the key is missing or its value has the wrong type. The tests keep that forgiving case apart
 * from text that does not parse, where the call returns false.
 */
#include "engine/serial/Json.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/storage/Files.h"

namespace {

struct Entry {
  std::string Key;
  // The default is not an empty string, so a Value that was never read can be told from one read
  // as empty.
  std::string Value = "?";
};

struct LanguageFile {
  std::string Code = "en";
  int Version = 1;
  float Scale = 1.5f;
  bool Rtl = false;
  std::vector<Entry> Items;
};

// nlohmann::json finds this function by argument-dependent lookup, so it has to stand in the same
// namespace as Entry.
void from_json(const nlohmann::json& j, Entry& e) {
  eng::JsonRecord r(j, "Entry");
  r.Read("Key", e.Key);
  r.Read("Value", e.Value);
}

void from_json(const nlohmann::json& j, LanguageFile& f) {
  eng::JsonRecord r(j, "LanguageFile");
  r.Read("Code", f.Code);
  r.Read("Version", f.Version);
  r.Read("Scale", f.Scale);
  r.Read("Rtl", f.Rtl);
  r.Read("Items", f.Items);
}

TEST(Json, MissingFieldsKeepDefaultsAndUnknownOnesAreIgnored) {
  LanguageFile f;
  ASSERT_TRUE(eng::Json::ReadRecord(R"({"Code": "de", "Extra": [1, 2], "Items": [{"Key": "A"}, {"Key": "B",
      "Value": "b", "Note": 3}], "Rtl": null})",
                                    f, "test"));
  EXPECT_EQ(f.Code, "de");
  EXPECT_EQ(f.Version, 1);
  EXPECT_EQ(f.Scale, 1.5f);
  EXPECT_FALSE(f.Rtl);
  ASSERT_EQ(f.Items.size(), 2u);
  EXPECT_EQ(f.Items[0].Key, "A");
  EXPECT_EQ(f.Items[0].Value, "?");
  EXPECT_EQ(f.Items[1].Value, "b");
}

TEST(Json, FieldOfTheWrongTypeKeepsItsDefaultWithAWarning) {
  eng::LogCapture logs;
  LanguageFile f;
  ASSERT_TRUE(eng::Json::ReadRecord(R"({"Code": 5, "Version": 3, "Scale": "big", "Rtl": true})", f, "test"));
  EXPECT_EQ(f.Code, "en");
  EXPECT_EQ(f.Version, 3);
  EXPECT_EQ(f.Scale, 1.5f);
  EXPECT_TRUE(f.Rtl);
  // One warning is for Code, a number where text belongs, and one for Scale, text where a number
  // belongs. The good fields beside them are still read.
  EXPECT_EQ(logs.Count(eng::LogLevel::Warning), 2);
  EXPECT_TRUE(logs.Has(eng::LogLevel::Warning, "\"Code\" of LanguageFile"));
}

TEST(Json, IntegersOutOfRangeKeepTheDefault) {
  eng::LogCapture logs;
  LanguageFile f;
  ASSERT_TRUE(eng::Json::ReadRecord(R"({"Version": 1e12})", f, "test"));
  EXPECT_EQ(f.Version, 1);
  // This is 2^64 - 1; a plain cast to a signed type would turn it into -1, which looks in range.
  ASSERT_TRUE(eng::Json::ReadRecord(R"({"Version": 18446744073709551615})", f, "test"));
  EXPECT_EQ(f.Version, 1);
  // The fraction is cut toward zero, which leaves exactly the smallest 32-bit value. It is
  // accepted and adds no third warning.
  ASSERT_TRUE(eng::Json::ReadRecord(R"({"Version": -2147483648.5})", f, "test"));
  EXPECT_EQ(f.Version, INT32_MIN);
  EXPECT_EQ(logs.Count(eng::LogLevel::Warning, "out of range"), 2);
}

TEST(Json, BadTextIsReportedAndTheRecordLeftAlone) {
  eng::LogCapture logs;
  LanguageFile f;
  f.Code = "fr";
  EXPECT_FALSE(eng::Json::ReadRecord("{\"Code\": \"de\",", f, "ActionLocalization_de"));
  EXPECT_EQ(f.Code, "fr");
  EXPECT_TRUE(logs.Has(eng::LogLevel::Error, "ActionLocalization_de is not valid JSON"));
  // Not an object: nothing is read, nothing thrown.
  EXPECT_TRUE(eng::Json::ReadRecord("[1, 2]", f, "array"));
  EXPECT_EQ(f.Code, "fr");
}

TEST(Json, FilesAreReadAndWrittenIndented) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("json-test-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // ordered_json keeps the order of insertion. Plain json would sort Alpha before Zeta, and the
  // text comparison below would fail.
  nlohmann::ordered_json out = {{"Zeta", 1}, {"Alpha", {{"Key", "A"}}}};
  // The directory was just removed, so WriteFile has to create it.
  ASSERT_TRUE(eng::Json::WriteFile(dir / "out.json", out));
  EXPECT_EQ(eng::Files::ReadAll(dir / "out.json"),
            "{\n  \"Zeta\": 1,\n  \"Alpha\": {\n    \"Key\": \"A\"\n  }\n}");
  auto back = eng::Json::ReadFile(dir / "out.json");
  ASSERT_TRUE(back);
  EXPECT_EQ((*back)["Zeta"], 1);
  EXPECT_FALSE(eng::Json::ReadFile(dir / "missing.json"));
  Entry e;
  EXPECT_FALSE(eng::Json::ReadRecordFile(dir / "missing.json", e));
  // The byte FF cannot occur in UTF-8. Dump puts the replacement character U+FFFD in its place,
  // encoded as EF BF BD, and does not throw.
  EXPECT_EQ(eng::Json::Dump(nlohmann::json("bad \xFF byte")), "\"bad \xEF\xBF\xBD byte\"");
  fs::remove_all(dir);
}

}  // namespace
