// The build panel and the carriage's layer row in play mode, on a saved
// village whose tutorial is done, with House_2 waiting for its stone price
// and the new inventory's 40 cut stone: a tap on House_2 shows its build
// panel with the row's prices (40 cut stone, 7 gems), building with cut
// stone starts its countdown, and the carriage's panel names the layer
// tapped and moves the lock onto a layer above the prestige level.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

class BuildPanelsPlay : public play_test::SavedGamePlay {
 protected:
  void SaveTheVillage() {
    SaveADynasty(46, 45, [](GameData& game) {
      game.Tutorial->IsTycoonActive = true;
      game.Tutorial->TycoonStepsCompleted = true;
      game.SetInt("HouseHouse_2Unlocked", 4);  // Build
    });
    Play("quit\n");  // the first start lays out the lands
    SetFirstLand(900, 200);
  }
};

std::string WorldNumber(const std::string& screen, const std::string& name) {
  std::smatch m;
  if (!std::regex_search(screen, m, std::regex("\\[(w[0-9]+)\\] object \"" + name + "\""))) return {};
  return m[1];
}

// The village canvas's part of a screen.
std::string VillageCanvas(const std::string& screen) {
  const auto at = screen.find("canvas \"TycoonCanvas\"");
  if (at == std::string::npos) return {};
  return screen.substr(at, screen.find("\ncanvas ", at + 1) - at);
}

// The numbers of the widgets with that caption, in screen order.
std::vector<std::string> ButtonNumbers(const std::string& screen, const std::string& caption) {
  std::vector<std::string> out;
  const std::regex button("\\[([0-9]+)\\] button \"" + caption + "\"");
  for (std::sregex_iterator it(screen.begin(), screen.end(), button), end; it != end; ++it)
    out.push_back((*it)[1]);
  return out;
}

TEST_F(BuildPanelsPlay, HouseTwoIsBuiltWithCutStoneAndTheCarriagesPanelNamesTheLayerTapped) {
  SaveTheVillage();
  const std::string look = Play("wait 1\nstate TYCOON\nwait 2\nquit\n");
  const std::string house = WorldNumber(play_test::After(look, "wait 2"), "House_2Build");
  ASSERT_FALSE(house.empty()) << look;

  SaveTheVillage();
  const std::string start = "wait 1\nstate TYCOON\nwait 2\ntap " + house + "\n";
  const std::string first = Play(start + "tap \"X\"\ntap \"CarriageShortcut\"\nquit\n");
  const std::string panel = VillageCanvas(play_test::After(first, "tap " + house));
  EXPECT_NE(panel.find("  \"House\"\n  \"House\"\n  [8] button \"Build\"\n  \"40\"\n"), std::string::npos)
      << "both titles name the house, 40 cut stone pay for it\n"
      << panel;
  EXPECT_NE(panel.find("button \"Use gems\" (not interactable)\n  \"7\"\n"), std::string::npos)
      << "7 gems, which the new inventory does not hold\n"
      << panel;

  // Closed without building, the house still waits; the carriage's panel
  // shows its cart layers, the first one named.
  EXPECT_FALSE(WorldNumber(play_test::After(first, "tap \"X\""), "House_2Build").empty()) << first;
  const std::string carriage = VillageCanvas(play_test::After(first, "tap \"CarriageShortcut\""));
  const std::vector<std::string> layers = ButtonNumbers(carriage, "5 TON");
  ASSERT_EQ(layers.size(), 6u) << carriage;
  EXPECT_NE(carriage.find("\"Cart\""), std::string::npos) << carriage;

  SaveTheVillage();
  const std::string played = Play(start + "tap \"Build\"\nwait 1\ntap \"CarriageShortcut\"\ntap " +
                                  layers[1] + "\ntap " + layers[2] + "\nquit\n");
  EXPECT_EQ(played.find("[Error]"), std::string::npos) << played;
  const std::string built = play_test::After(played, "tap \"Build\"");
  EXPECT_FALSE(WorldNumber(built, "House_2Countdown").empty()) << built;
  EXPECT_NE(built.find("canvas \"House_2CountdownMarker\" order 0\n  [9] button \"1:00\""), std::string::npos)
      << built;
  EXPECT_EQ(VillageCanvas(built).find("\"Use gems\""), std::string::npos) << "the build panel has closed";

  const std::string barrow = VillageCanvas(play_test::After(played, "tap " + layers[1]));
  EXPECT_NE(barrow.find("\"Barrow Cart\""), std::string::npos) << played;
  EXPECT_EQ(barrow.find("Unlocks at prestige level"), std::string::npos) << "prestige 1 reaches the barrow";
  const std::string horse = VillageCanvas(play_test::After(played, "tap " + layers[2]));
  EXPECT_NE(horse.find("\"Covered Cart\""), std::string::npos) << horse;
  EXPECT_NE(horse.find("\"Unlocks at prestige level\"\n  \"2\""), std::string::npos) << horse;
}

}  // namespace
