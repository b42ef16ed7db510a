// The built program in play mode on a saved game whose player owns land 2
// without a landlord: the map view's tiles name their kingdoms and people, a
// tap on land 2 opens its castle page with the empty landlord slot and its
// marker, and a member picked from the member list (filled up with spare
// candidates to five) becomes the land's landlord, whose marker on the map is gone.
#include <gtest/gtest.h>

#include <string>

#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

using play_test::After;

class LandlordPlay : public play_test::SavedGamePlay {
 protected:
  // The saved dynasty after one short game (which makes the map), with land 2 handed to the player.
  void SaveWithLandTwo(bool rewardedLandlord = false) {
    SaveWithPlayerLand(2, [rewardedLandlord](LandData& land) {
      land.LandOwner = nullptr;
      land.hasRVLandLord = rewardedLandlord;
    });
  }
};

TEST_F(LandlordPlay, TappingLandTwoOpensItsEmptySlotAndAPickedMemberTakesIt) {
  SaveWithLandTwo();
  const std::string out = Play(
      "wait 1\nstate MAP_VIEW\nwait 1\nscreen\ntap \"Land 2\"\ntap \"Appoint\"\ntap "
      "\"Bertram\"\nscreen\nquit\n");
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
  // The tiles name their kingdoms (over a shadow copy) and their people.
  const std::string map = After(out, "screen");
  EXPECT_NE(map.find("button \"Land 2\"\n  \"DERADUR\"\n  \"DERADUR\"\n  \""), std::string::npos) << out;
  EXPECT_NE(map.find("button \"Land 3\"\n  \"FREE LAND\"\n  \"FREE LAND\"\n  \""), std::string::npos) << out;
  EXPECT_NE(map.find("canvas \"Land 2 Warning\""), std::string::npos) << "land 2 wants a landlord\n" << out;
  EXPECT_EQ(map.find("canvas \"Land 1 Warning\""), std::string::npos) << "never land 1\n" << out;

  const std::string castle = After(out, "tap \"Land 2\"");
  EXPECT_NE(castle.find("canvas \"MainCastleCanvas\""), std::string::npos) << out;
  // The own-land panel's frame holds the empty slot with its appoint button.
  const std::size_t empty = castle.find("\"Landlord\"\n  \"No landlord rules this land\"\n  [");
  ASSERT_NE(empty, std::string::npos) << out;
  EXPECT_LT(castle.find("canvas \"MainCastleCanvas\""), empty) << out;
  const std::size_t line = castle.find("\n  [", empty + 1) + 1;
  const std::string appoint = castle.substr(line, castle.find('\n', line) - line);
  EXPECT_EQ(appoint.substr(appoint.find(']')), "] button \"Appoint\"") << out;

  // Two members may hold the land; three spare candidates fill the list to five.
  const std::string list = After(out, "tap \"Appoint\"");
  const std::size_t from = list.find("canvas \"CharacterSelectionCanvas\"");
  ASSERT_NE(from, std::string::npos) << out;
  const std::string rows = list.substr(from, list.find("\ncanvas ", from) - from);
  std::size_t entries = 0;
  for (std::size_t at = rows.find("] button \""); at != std::string::npos;
       at = rows.find("] button \"", at + 1))
    ++entries;
  EXPECT_NE(rows.find("button \"Close\""), std::string::npos) << out;
  EXPECT_EQ(entries, 1u + 5u) << "the close button and five entries\n" << out;
  EXPECT_NE(rows.find("button \"Eleanor\""), std::string::npos) << out;
  EXPECT_NE(rows.find("button \"Bertram\""), std::string::npos) << out;
  EXPECT_EQ(rows.find("button \"Aldric\""), std::string::npos) << "the king holds land 1\n" << out;

  const std::string filled = out.substr(out.rfind("> screen"));
  EXPECT_EQ(filled.find("CharacterSelectionCanvas"), std::string::npos) << out;
  EXPECT_NE(filled.find("\"Landlord\"\n  \"Bertram\"\n  \"Age\"\n  \"24\""), std::string::npos) << out;
  EXPECT_NE(filled.find("button \"Dismiss\""), std::string::npos) << out;
  EXPECT_EQ(filled.find("canvas \"Land 2 Warning\""), std::string::npos) << "the marker is gone\n" << out;

  auto game = DataManagerFacadeAdapter(play_.DataDir()).Load<GameData>("GameData");
  ASSERT_TRUE(game && game->Map);
  const save::Ptr<LandData> land = game->Map->GetSelectedLandData(2);
  ASSERT_TRUE(land && land->LandOwner && land->LandOwner->Character);
  EXPECT_EQ(*land->LandOwner->Character->Name, "Bertram");
}

TEST_F(LandlordPlay, ARewardedLandlordEndsWithTheGame) {
  SaveWithLandTwo(true);
  const std::string out = Play("wait 1\nstate MAP_VIEW\nwait 1\nquit\n");
  auto game = DataManagerFacadeAdapter(play_.DataDir()).Load<GameData>("GameData");
  ASSERT_TRUE(game && game->Map);
  EXPECT_FALSE(game->Map->GetSelectedLandData(2)->hasRVLandLord) << out;
  EXPECT_NE(out.find("canvas \"Land 2 Warning\""), std::string::npos) << out;
}

}  // namespace
