// The shipped content the land panels read: the increase-chance tiers for
// every map level in each A/B group's values, a background for every land
// type, and the layout file's reader on broken entries.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/testing/TestWorld.h"
#include "map/scene/LandPanelLayout.h"

namespace {

// Reads a whole file below the source directory. A file that cannot be opened gives an empty
// string, which the callers check for before searching.
std::string ReadSource(const std::string& path) {
  std::ifstream in(std::string(KINGDOM_SOURCE_DIR) + "/" + path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LandPanelContent, EveryGroupHasTheThreeIncreaseChanceTiersForEveryLevel) {
  for (const char* group : {"0", "1", "2"}) {
    const std::string values = ReadSource(std::string("content/tables/") + group + "/IntValue.csv");
    ASSERT_FALSE(values.empty()) << group;
    // The pattern holds the quotes and the comma after the id, as in "IncreaseChanceLow_1","  so
    // the full id must match and a quoted field must follow. Three tiers by six levels make 18
    // rows a group. Their presence is checked, not their values.
    for (const char* tier : {"IncreaseChanceLow_", "IncreaseChanceMiddle_", "IncreaseChanceHigh_"})
      for (int level = 1; level <= 6; ++level)
        EXPECT_NE(values.find("\"" + std::string(tier) + std::to_string(level) + "\",\""), std::string::npos)
            << "group " << group << ": " << tier << level;
  }
}

TEST(LandPanelContent, EveryGroupHasTheConquestMultipliersAndDice) {
  for (const char* group : {"0", "1", "2"}) {
    const std::string values = ReadSource(std::string("content/tables/") + group + "/IntValue.csv");
    // Six multipliers and four dice rewards are looked up in each group, with the same quoted
    // pattern as the tiers.
    for (int level = 1; level <= 6; ++level)
      EXPECT_NE(values.find("\"ConquerMultiplier_" + std::to_string(level) + "\",\""), std::string::npos)
          << "group " << group << ": level " << level;
    for (int map = 1; map <= 4; ++map)
      EXPECT_NE(values.find("\"LandConquerDiceReward_Map" + std::to_string(map) + "\",\""), std::string::npos)
          << "group " << group << ": map " << map;
  }
}

TEST(LandPanelContent, EveryLandTypeHasABackground) {
  eng::testing::TestWorld w;
  const LandPanelLayout layout =
      LandPanelLayout::Load(std::string(KINGDOM_SOURCE_DIR) + "/content/map/LandPanels.json");
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
  for (const LandType type : {LandType::Village, LandType::Castle, LandType::Post, LandType::City}) {
    int found = 0;
    // An entry without a sprite does not count, and the total must be exactly one, so a type
    // listed twice fails as well as one left out.
    for (const LandBackground& entry : layout.backgrounds)
      if (entry.landType == type && entry.BackgroundSprite) ++found;
    EXPECT_EQ(found, 1) << LandTypeName(type);
  }
  EXPECT_EQ(layout.panelSize.y, 1050);
}

TEST(LandPanelContent, BrokenLayoutEntriesAreReportedAndSkipped) {
  eng::testing::TestWorld w;
  const LandPanelLayout layout = LandPanelLayout::Parse(
      R"({"panelSize": [900], "backgrounds": [{"landType": "Swamp", "sprite": "A"}, {"landType": "City"},
          {"landType": "Post", "sprite": "PostBg"}, 7]})",
      "LandPanels.json");
  // A size with one number is refused as a whole: the 900 is not taken over as the width.
  EXPECT_EQ(layout.panelSize.x, 1000) << "the default size stays";
  // Stops the test on a wrong size, because the next lines read the first entry.
  ASSERT_EQ(layout.backgrounds.size(), 1u);
  EXPECT_EQ(layout.backgrounds[0].landType, LandType::Post);
  EXPECT_EQ(layout.backgrounds[0].BackgroundSprite->Name(), "PostBg");
  // The four reports are the short panel size, the unknown type "Swamp", the City entry without a
  // sprite and the bare 7.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 4) << w.Logs().Dump();

  const LandPanelLayout missing = LandPanelLayout::Load("/nonexistent/LandPanels.json");
  EXPECT_TRUE(missing.backgrounds.empty());
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "the land panels' layout is missing"), 1);
  LandPanelLayout::Parse("[1, 2", "LandPanels.json");
  // The log keeps growing through the test: four from the broken entries, one for the missing file
  // and one for the cut-off JSON make six.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 6) << "broken JSON is reported";
}

}  // namespace
