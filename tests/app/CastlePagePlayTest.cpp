// The built program in play mode on a saved game whose player owns land 2, a
// village whose curves offer the mine alone: a tap on land 2 opens its castle
// page with the mine's free first upgrade, which raises the mine to level 1
// and shows a price for the next one; the information panel then lists the
// mine at "LVL. 2".
#include <gtest/gtest.h>

#include <string>

#include "core/data/ABKeys.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

using play_test::After;

class CastlePagePlay : public play_test::SavedGamePlay {
 protected:
  // The saved dynasty after one short game (which makes the map), with land 2
  // handed to the player with its mine not yet built.
  void SaveWithLandTwo() {
    SaveWithPlayerLand(2, [](LandData& land) { land.IncomeBoostLevel = 0; });
  }
};

TEST_F(CastlePagePlay, TheFreeFirstUpgradeRaisesTheMineAndTheInformationPanelListsIt) {
  SaveWithLandTwo();
  const std::string out = Play(
      "wait 1\nstate MAP_VIEW\nwait 1\ntap \"Land 2\"\nwait 1\nscreen\ntap \"FREE\"\nwait 1\nscreen\n"
      "tap \"Details\"\nscreen\nquit\n");
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
  const std::string page = After(out, "tap \"Land 2\"");
  EXPECT_NE(page.find("canvas \"MainCastleCanvas\""), std::string::npos) << out;
  EXPECT_NE(page.find("\"Mine\""), std::string::npos) << out;
  EXPECT_NE(page.find("] button \"FREE\""), std::string::npos) << out;
  EXPECT_EQ(page.find("\"Town Hall\""), std::string::npos) << "no land offers the town hall\n" << out;

  // The mine's next upgrade has a price; the free offer is spent on every widget.
  const std::size_t from = out.find("> tap \"FREE\"");
  const std::string shown = out.substr(from, out.find("> tap \"Details\"") - from);
  EXPECT_EQ(shown.find("button \"FREE\""), std::string::npos) << "the offer is spent\n" << out;
  const std::size_t mine = shown.rfind("\"Mine\"\n  \"Mine\"\n  \"Income: ");
  ASSERT_NE(mine, std::string::npos) << out;
  const std::size_t price = shown.find("] button \"", mine) + 10;
  EXPECT_EQ(shown.substr(price, shown.find('"', price) - price), "675") << out;

  const std::string info = After(out, "tap \"Details\"");
  EXPECT_NE(info.find("\"Upgrades of this land\""), std::string::npos) << out;
  EXPECT_NE(info.find("\"LVL. 2\""), std::string::npos) << out;

  auto game = DataManagerFacadeAdapter(play_.DataDir()).Load<GameData>("GameData");
  ASSERT_TRUE(game && game->Map);
  EXPECT_EQ(game->Map->GetSelectedLandData(2)->IncomeBoostLevel, 1);
  EXPECT_EQ(game->GetInt(ABKeys::MainBuildingUpgradeTutorialCompleted, 0), 1);
}

}  // namespace
