/*
 * Checks DynastyContent::Load from both sides: the data shipped with the game must load without a
 * warning or an error, and damaged data must cost no more than the damaged rows. The first tests
 * read the real content folder, so an edit there can fail them with no code changed. The last
 * writes its own file into the world's data folder and matches each bad row with its log message.
 */
#include "court/scene/DynastyContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/testing/TestWorld.h"

namespace {

// The build defines the source folder, so the tests find the content whatever directory they are
// run from.
std::filesystem::path ContentDir() {
  return std::filesystem::path(KINGDOM_SOURCE_DIR) / "content";
}

TEST(DynastyContent, TheShippedDataIsCompleteAndClean) {
  eng::testing::TestWorld w;
  const DynastyContent c = DynastyContent::Load(ContentDir() / "family" / "Dynasty.json");
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error) + w.Logs().Count(eng::LogLevel::Warning), 0)
      << w.Logs().Dump();
  // A new dynasty draws its six portraits from the first nine sets of each sex.
  EXPECT_GE(c.malePortraits.size(), 9u);
  EXPECT_GE(c.femalePortraits.size(), 9u);
  ASSERT_TRUE(c.enemyKing && c.stage3EnemyKing);
  EXPECT_FALSE(c.customers.empty());
  // The set and the list must both have six entries: a kind listed twice would leave the set
  // smaller than the list.
  std::set<TitleType> kinds;
  for (const TitleIcon& t : c.titleIcons) kinds.insert(t.Title);
  EXPECT_EQ(kinds.size(), 6u);
  EXPECT_EQ(c.titleIcons.size(), 6u);
  EXPECT_EQ(c.tree.nodeSize, 20);
  EXPECT_GT(c.tree.nodeHeight, 0);
  EXPECT_EQ(c.tree.passivePosition, (eng::Vec3{0, -1000, 0}));
  EXPECT_TRUE(c.member.namePlate && c.member.marriageSign);
  EXPECT_EQ(c.lines.curveResolution, 50);
  // One sprite asset per id.
  EXPECT_EQ(c.malePortraits[0]->AdultSprite->Name(), "Portraits/Man01_Adult");
}

// Reads the files directly, so a bad line is caught here with its text and not passed over by the
// loader. Exactly two words are allowed: the third read has to fail. Repeats are judged by the
// whole line, so two people may share a surname.
TEST(DynastyContent, TheNameListsHoldAFirstNameAndASurnameOnEveryLine) {
  for (const char* file : {"MaleNames.txt", "FemaleNames.txt"}) {
    std::ifstream in(ContentDir() / "resources" / "Names" / file);
    ASSERT_TRUE(in) << file;
    std::string line;
    int count = 0;
    std::set<std::string> seen;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string first, surname, extra;
      words >> first >> surname;
      EXPECT_FALSE(first.empty() || surname.empty()) << file << ": \"" << line << "\"";
      EXPECT_FALSE(words >> extra) << file << ": \"" << line << "\"";
      EXPECT_TRUE(seen.insert(line).second) << file << " repeats " << line;
      ++count;
    }
    EXPECT_GE(count, 40) << file;
  }
}

// Rows are numbered from 0 in the messages. Portrait set 0 is whole, set 1 lacks an age and set 2
// is no object, which leaves one. Of the badges only King at 1 has both a known kind and an icon.
TEST(DynastyContent, BadRowsAreReportedAndSkipped) {
  eng::testing::TestWorld w;
  const auto file = w.DataDir() / "Dynasty.json";
  // The unnamed stream closes at the end of this statement, so the text is on disk before Load
  // opens the file.
  std::ofstream(file) << R"({
    "portraits": {
      "male": [
        {"BabySprite": "a", "ChildSprite": "b", "TeenagerSprite": "c", "AdultSprite": "d", "OldSprite": "e"},
        {"BabySprite": "a", "ChildSprite": "b"},
        7
      ],
      "female": "none",
      "customers": ["c1", 3]
    },
    "titleIcons": [{"Title": "Admiral", "Icon": "x"}, {"Title": "King", "Icon": "crown"}, {"Title": "Economy"}],
    "familyTree": {"nodeSize": 30, "spouseDistance": "far", "nodeHeight": "deep"},
    "lines": {"curveResolution": 1}
  })";
  const DynastyContent c = DynastyContent::Load(file);
  EXPECT_EQ(c.malePortraits.size(), 1u);
  EXPECT_TRUE(c.femalePortraits.empty());
  EXPECT_EQ(c.customers.size(), 1u);
  ASSERT_EQ(c.titleIcons.size(), 1u);
  EXPECT_EQ(c.titleIcons[0].Title, TitleType::King);
  EXPECT_EQ(c.tree.nodeSize, 30);
  // A bad value does not spoil its neighbours: nodeSize is still read as 30. The unusable
  // spouseDistance and the curveResolution of 1 leave 11, 0, 0 and 50, whereas the text in
  // nodeHeight reads as 0 with a warning.
  EXPECT_EQ(c.tree.spouseDistance, (eng::Vec3{11, 0, 0}));
  EXPECT_EQ(c.tree.nodeHeight, 0);
  EXPECT_EQ(c.lines.curveResolution, 50);
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "male portraits set 1 has no sprite id \"TeenagerSprite\""));
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "male portraits set 2 is skipped"));
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "female portraits is not a list"));
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "title icon 0 names no title kind"));
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "title icon 2 has no sprite id \"Icon\""));
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "\"spouseDistance\" is not a list of three numbers"));
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Warning, "nodeHeight"));
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Exception), 0);

  // Opening the stream again empties the file first. When nothing can be parsed, Load still
  // returns an object, with empty lists and one message about the file.
  std::ofstream(file) << "{ not json";
  const DynastyContent broken = DynastyContent::Load(file);
  EXPECT_TRUE(broken.malePortraits.empty());
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "missing or not JSON"));
}

}  // namespace
