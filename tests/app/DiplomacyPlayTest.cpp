// The built program in play mode on a saved dynasty whose map is open: the
// player taps Emberfall's land 9, a rival neighbour at relation 50, opens
// diplomacy, sees the middle list, holds a feast for the envoys and reads
// the outcome: the money it cost, the relation line and the bar's new value.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

using DiplomacyPlay = play_test::SavedGamePlay;

using play_test::After;

namespace fs = std::filesystem;

TEST_F(DiplomacyPlay, AFeastForARivalsEnvoysCostsGoldAndRaisesTheRelation) {
  SaveADynasty(46, 45, [](GameData& game) { game.Tutorial->IsMapActive = true; });
  Play("wait 1\nquit\n");
  SetFirstLand(20000);
  const std::string open =
      "wait 1\nstate MAP_VIEW\nwait 3\ntap \"Build a road\"\ntap \"OK\"\nwait 1\ntap \"Land 9\"\n"
      "tap \"Diplomacy\"\n";
  // An option's caption spans two lines, which a script cannot quote: a first
  // run on a copy of the save finds the feast's widget number.
  const fs::path saved = fs::path(play_.DataDir()).concat("-saved");
  fs::remove_all(saved);
  fs::copy(play_.DataDir(), saved, fs::copy_options::recursive);
  const std::string probe = Play(open + "quit\n");
  const auto feast = probe.rfind("] button \"Host a feast for their envoys");
  ASSERT_NE(feast, std::string::npos) << probe;
  const std::string number = probe.substr(probe.rfind('[', feast) + 1, feast - probe.rfind('[', feast) - 1);
  fs::remove_all(play_.DataDir());
  fs::copy(saved, play_.DataDir(), fs::copy_options::recursive);
  fs::remove_all(saved);
  const std::string tapFeast = "tap " + number;
  const std::string out = Play(open + tapFeast + "\nquit\n");

  // Relation 50 is neutral: the middle list, the vassal demand fourth.
  const std::string page = After(out, "tap \"Diplomacy\"");
  ASSERT_NE(page.find("button \"Back\""), std::string::npos) << out;
  EXPECT_NE(page.find("\"Relation\"\n  \"50\"\n  \"Neutral\""), std::string::npos) << out;
  EXPECT_NE(
      page.find("[" + number + "] button \"Host a feast for their envoys\n-$1K      +6 Relation      \"\n"),
      std::string::npos)
      << "5% of 20K\n"
      << out;
  EXPECT_NE(page.find("button \"Demand vassalage\n+$2K      -15 Relation      \"\n  \"%21 Chance\""),
            std::string::npos)
      << out;
  EXPECT_EQ(page.find("Send a chest of gold"), std::string::npos) << "the low list is not offered\n" << out;

  // The feast: 1K leaves the treasury, the relation rises to 56 on the bar
  // and in the outcome's relation line, and both money options wait 5 minutes.
  const std::string outcome = After(out, tapFeast);
  EXPECT_EQ(play_test::MoneyAndPeople(outcome).first, 19) << out;
  EXPECT_NE(outcome.find("\"Relation\"\n  \"56\"\n  \"Neutral\""), std::string::npos) << "the bar\n" << out;
  EXPECT_NE(outcome.find("\"The envoys of EMBERFALL feast until dawn and praise our hospitality.\"\n"
                         "  \"Treasury\"\n  \"$19K\"\n  \"-1K$ gold\"\n  \"Relation\"\n  \"56\"\n  \"+6\""),
            std::string::npos)
      << out;
  EXPECT_NE(outcome.find("widget \"Aldric\""), std::string::npos) << out;
  EXPECT_NE(outcome.find("widget \"Roland\""), std::string::npos) << out;
  EXPECT_NE(outcome.find("-$1K      +6 Relation      \" (not interactable)\n  \"4:59\""), std::string::npos)
      << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;

  // The save keeps the relation and the counted call.
  const auto game = DataManagerFacadeAdapter(play_.DataDir()).Load<GameData>("GameData");
  ASSERT_TRUE(game && game->Map);
  EXPECT_EQ(game->Map->GetKingdomRelation(KingdomFamily::EMBERFALL), 56);
  EXPECT_EQ(game->Map->GetDiplomaticCallCount(9), 1);
}

}  // namespace
