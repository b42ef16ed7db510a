// The map and the village played through in the terminal's command language,
// as a new player meets them: a fresh game founds a dynasty and answers its
// cards until its people open the map; on the map it buys and conquers land
// after land along the home lands' second row, opens the next stage and
// takes the capital. The next launch finds the capital the player's, the view
// bar's "Village" leads to the village: the stone yard and the stone cutting
// leave their lock and are built on their countdowns, the depot hires its
// hand cart and upgrades its earning, the stone cutting hires its stone cart,
// and the carts' trips raise the village's cut stone. A launch after that
// shows the map and the village as they were, and .NET's formatter reads the
// save with its lands, owners and village records.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/boot/GameBoot.h"
#include "app/play/PlaySession.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/file/DataManager.h"
#include "engine/serial/nrbf/Nrbf.h"
#include "engine/testing/DotNetProgram.h"
#include "engine/testing/GameProgram.h"
#include "tests/app/CardsUntilPeople.h"
#include "tests/app/SavedGamePlay.h"

namespace {

namespace fs = std::filesystem;
using play_test::Section;

// One launch of the game in play mode on the test's data folder.
class Launch {
 public:
  Launch(const fs::path& data, bool fresh) {
    app::BootOptions options;
    options.dataDir = data;
    options.seed = 3;
    options.fresh = fresh;
    options.wallFollowsFrames = true;
    session_ = std::make_unique<app::PlaySession>(options, out_);
    session_->PrintScreen();
  }
  // Runs one command; what it printed.
  std::string Run(const std::string& line) {
    const std::size_t from = out_.str().size();
    session_->Execute(line);
    return out_.str().substr(from);
  }
  std::string Transcript() const { return out_.str(); }
  std::string Tail() const {
    return out_.str().substr(out_.str().size() > 20000 ? out_.str().size() - 20000 : 0);
  }

  // Answers the decision cards open on the screen (a card's follow-ups
  // included) and takes what a pop-up of the map offers; the screen after.
  std::string Settle(std::string screen) {
    const auto run = [this](const std::string& line) { return Run(line); };
    for (int i = 0; i < 6; ++i) {
      if (play_test::AnswerOpenCard(run, screen)) {
      } else if (screen.find("] button \"Claim\"\n") != std::string::npos) {
        Run("tap \"Claim\"");
      } else if (screen.find("] button \"Onward\"\n") != std::string::npos) {
        Run("tap \"Onward\"");
      } else if (screen.find("] button \"IncidentIcon\"\n") != std::string::npos) {
        Run("tap \"IncidentIcon\"");
      } else {
        return screen;
      }
      screen = Run("screen");
    }
    return screen;
  }

 private:
  std::ostringstream out_;
  std::unique_ptr<app::PlaySession> session_;
};

// A building's panel closes on a tap beside it: a press and release at one
// point above the panel (`tap "BesidePanel"` would press the screen's centre,
// which the panel covers).
constexpr const char* kTapBesideThePanel = "drag 540 1650 540 1650";

// The kingdom shown on a land's map label.
std::string OwnerOf(const std::string& screen, int land) {
  const std::string label = Section(screen, "canvas \"Land " + std::to_string(land) + " Canvas\"");
  std::smatch m;
  static const std::regex kingdom("\\] button \"Land \\d+\"\n  \"([A-Z ]+)\"");
  return std::regex_search(label, m, kingdom) ? m[1].str() : std::string();
}

// The map's count of owned lands over the lands of the open stages ("22/38").
std::string LandCount(const std::string& screen) {
  std::smatch m;
  static const std::regex count("\n  \"(\\d+/\\d+)\"\n  \\[\\d+\\] button \"Kingdoms\"");
  return std::regex_search(screen, m, count) ? m[1].str() : std::string();
}

// The wN of the first world object listed under that name; empty when none is.
std::string WorldObject(const std::string& screen, const std::string& name) {
  std::smatch m;
  return std::regex_search(screen, m, std::regex("\\[(w\\d+)\\] object \"" + name + "\"")) ? m[1].str()
                                                                                           : std::string();
}

// The village's cut stone on the head-up display (the figure beside its stone icon); -1 when not shown.
int CutStone(const std::string& screen) {
  std::smatch m;
  static const std::regex stone("button \"StoneIconButton\"\n  \"(\\d+)\"");
  return std::regex_search(screen, m, stone) ? std::stoi(m[1]) : -1;
}

// Buys or conquers the land from the map view: a tap on the land opens its
// panel (a land the camera has not brought into reach is brought there by a
// tap on the own neighbour beside it), whose Buy or Attack is taken; a lost
// attack is tried again. True once the map shows the land as the player's.
bool Take(Launch& game, int land, int neighbour) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string screen = game.Settle(game.Run("screen"));
    if (OwnerOf(screen, land) == "DERADUR") return true;
    std::string tapped = game.Run("tap \"Land " + std::to_string(land) + "\"");
    if (tapped.find("error: cannot reach") != std::string::npos) {
      game.Run("tap \"Land " + std::to_string(neighbour) + "\"");  // its castle page, over the neighbour
      game.Run("tap \"Close\"");
      continue;
    }
    const std::string panel = Section(tapped, "canvas \"LandCanvas\"");
    if (panel.find("] button \"Buy\"\n") != std::string::npos)
      game.Run("tap \"Buy\"");
    else if (panel.find("] button \"Attack\"\n") != std::string::npos)
      game.Run("tap \"Attack\"");
    else if (!panel.empty())
      game.Run("tap \"Close\""), game.Run("wait 7");  // not yet affordable: the kingdom earns on
  }
  return OwnerOf(game.Settle(game.Run("screen")), land) == "DERADUR";
}

// Lets the village run in steps of 10 s, answering its cards and tapping the
// bubbles of its carters' incidents, until `done` holds for the screen or
// `most` seconds have passed; the last screen.
template <class Done>
std::string RunVillage(Launch& game, int most, Done done) {
  std::string screen;
  for (int s = 0; s < most; s += 10) {
    screen = game.Settle(game.Run("wait 10"));
    if (done(screen)) break;
  }
  return screen;
}

TEST(KingdomPlayThrough, ANewDynastyTakesTheCapitalAndRunsItsVillage) {
  ASSERT_TRUE(fs::exists(eng::testing::GameProgram())) << "build the kingdom program first";
  eng::testing::PlayFolder folder("kingdom-play-through");
  const fs::path data = folder.DataDir();

  // The first launch: a new dynasty grows into its map, then takes the capital.
  std::string ownedAtQuit;
  {
    Launch game(data, true);
    game.Run("tap \"A King\"");
    game.Run("tap \"Continue\"");
    const play_test::Growth grown =
        play_test::AnswerCardsUntilPeople([&](const std::string& line) { return game.Run(line); }, 15, 80);
    ASSERT_GE(play_test::PeopleShown(grown.screen), 15) << game.Tail();
    game.Settle(game.Run("screen"));
    const std::string map = game.Run("tap \"Map\"");
    ASSERT_NE(map.find("state MAP_VIEW\n"), std::string::npos) << game.Tail();
    EXPECT_NE(map.find("\"1/16\""), std::string::npos) << "the home lands, only land 1 the player's\n" << map;
    EXPECT_NE(map.find("Take it to found your village."), std::string::npos) << map;

    // Along the second row of the home lands to land 16, the key land of the first stage.
    const std::vector<std::pair<int, int>> homeLands = {{2, 1},   {10, 2},  {11, 10}, {12, 11},
                                                        {13, 12}, {14, 13}, {15, 14}, {16, 15}};
    for (const auto& [land, beside] : homeLands) ASSERT_TRUE(Take(game, land, beside)) << land << game.Tail();
    // The milestone panel of land 16, once passed, flies the camera to the stage's marker first.
    std::string screen = game.Settle(game.Run("wait 3"));
    ASSERT_NE(screen.find("] button \"Open the Brightwind Marches\"\n"), std::string::npos) << screen;
    screen = game.Settle(game.Run("tap \"Open the Brightwind Marches\""));
    EXPECT_EQ(OwnerOf(screen, 38), "BRIGHTWIND") << "the opened stage hands the capital to Brightwind\n"
                                                 << screen;
    EXPECT_NE(LandCount(screen).find("/38"), std::string::npos) << screen;
    // North to the capital, land 38.
    const std::vector<std::pair<int, int>> marches = {{24, 16}, {23, 24}, {22, 23}, {30, 22}, {38, 30}};
    for (const auto& [land, beside] : marches) ASSERT_TRUE(Take(game, land, beside)) << land << game.Tail();
    screen = game.Settle(game.Run("screen"));
    ownedAtQuit = LandCount(screen);
    EXPECT_EQ(ownedAtQuit.substr(ownedAtQuit.find('/')), "/38") << screen;
    EXPECT_GE(std::stoi(ownedAtQuit), 14) << screen;
    game.Run("quit");
    EXPECT_EQ(game.Transcript().find("[Error]"), std::string::npos) << game.Tail();
  }

  // The next launch finds the capital the player's and opens the village.
  int cutStone = -1;
  {
    Launch game(data, false);
    std::string screen = game.Settle(game.Run("wait 1"));
    const std::string bar = Section(screen, "canvas \"StateSelectionCanvas\"");
    ASSERT_NE(bar.find("] button \"Village\"\n"), std::string::npos) << "the village's view is open\n" << bar;
    screen = game.Run("tap \"Village\"");
    ASSERT_NE(screen.find("state TYCOON\n"), std::string::npos) << game.Tail();
    game.Run("slide \"TycoonZoomSlider\" 0");  // the whole village in view
    const int startStone = CutStone(screen);
    EXPECT_GT(startStone, 0) << screen;

    // The stone yard and the stone cutting leave their lock onto their build countdowns.
    EXPECT_NE(game.Run("tap \"Stone Yard\"").find("canvas \"StoneyardCountdownMarker\""), std::string::npos)
        << game.Tail();
    EXPECT_NE(game.Run("tap \"Stonecutter's Workshop\"").find("canvas \"StoneCuttingCountdownMarker\""),
              std::string::npos)
        << game.Tail();

    // The depot's shortcut opens its panel: the hand cart is hired and its earning upgraded.
    screen = game.Settle(game.Run("wait 1"));
    EXPECT_FALSE(WorldObject(screen, "CarriageUnlocked").empty()) << screen;
    std::string panel = game.Run("tap \"CarriageShortcut\"");
    ASSERT_NE(panel.find("\"0/25\""), std::string::npos) << "no hand cart yet\n" << panel;
    EXPECT_NE(game.Run("tap \"FREE\"").find("\"1/25\""), std::string::npos) << game.Tail();
    panel = game.Settle(game.Run("wait 1"));  // the upgrade buttons take the new cart in
    std::smatch earning;
    ASSERT_TRUE(std::regex_search(panel, earning,
                                  std::regex("\"Capacity : 5\"\n  \"Lv\\. 0\"\n  \"Lv\\. 25\"\n  "
                                             "\"[^\"]*\"\n  \\[(\\d+)\\] button \"\\d+\"\n")))
        << panel;
    panel = game.Run("tap " + earning[1].str());
    EXPECT_NE(panel.find("\"Capacity : 5\"\n  \"Lv. 1\"\n"), std::string::npos) << "the earning's level 1\n"
                                                                                << panel;
    game.Run(kTapBesideThePanel);

    // Built once their countdowns have run, the stone cutting hires its stone cart.
    // (An Unlocked building shows its stock over its capacity.)
    screen = RunVillage(game, 600, [](const std::string& s) {
      return s.find("canvas \"StoneyardCapacityLabel\"") != std::string::npos &&
             s.find("canvas \"StoneCuttingCapacityLabel\"") != std::string::npos;
    });
    screen = game.Run("slide \"TycoonZoomSlider\" 0");
    ASSERT_FALSE(WorldObject(screen, "StoneCuttingUnlocked").empty()) << game.Tail();
    game.Run("tap " + WorldObject(screen, "StoneCuttingUnlocked"));
    panel = game.Run("tap \"Carts\"");  // the stone cutting's carts are on its second tab
    ASSERT_NE(panel.find("\"0/25\""), std::string::npos) << panel;
    EXPECT_NE(game.Run("tap \"FREE\"").find("\"1/25\""), std::string::npos) << game.Tail();
    game.Run(kTapBesideThePanel);

    // The carts on the road: the hand cart takes rubble to the yard, the stone
    // cart the yard's stone to the stone cutting, which cuts it.
    bool handCart = false, stoneCart = false;
    screen = RunVillage(game, 900, [&](const std::string& s) {
      handCart = handCart || !WorldObject(s, "HandCart").empty();
      stoneCart = stoneCart || !WorldObject(s, "StoneCart").empty();
      return CutStone(s) > startStone;
    });
    EXPECT_TRUE(handCart) << game.Tail();
    EXPECT_TRUE(stoneCart) << game.Tail();
    cutStone = CutStone(screen);
    EXPECT_GT(cutStone, startStone) << "the stone chain cut stone\n" << game.Tail();
    game.Run("quit");
    EXPECT_EQ(game.Transcript().find("[Error]"), std::string::npos) << game.Tail();
  }

  // The program, launched again with the commands piped in, shows the map and the village as they were.
  const std::string out =
      folder.Play("wait 0.5\ntap \"Village\"\nslide \"TycoonZoomSlider\" 0\ntap \"Map\"\nquit\n", 3);
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
  const std::string village = play_test::After(out, "slide \"TycoonZoomSlider\" 0");
  EXPECT_NE(village.find("state TYCOON\n"), std::string::npos) << out;
  for (const char* building : {"StoneyardUnlocked", "StoneCuttingUnlocked"})
    EXPECT_FALSE(WorldObject(village, building).empty()) << building << "\n" << village;
  EXPECT_GE(CutStone(village), cutStone) << village;
  const std::string map = play_test::After(out, "tap \"Map\"");
  EXPECT_EQ(LandCount(map), ownedAtQuit) << map;
  EXPECT_EQ(OwnerOf(map, 38), "DERADUR") << map;

  // .NET's formatter reads that save: the lands with their owners, the village's records.
  eng::testing::DotNetProgram program(
      "kingdom-through-interop",
      {"tests/core/save/dotnet/SaveRecords.cs", "tests/core/save/dotnet/SaveInterop.cs",
       "tests/engine/serial/nrbf/dotnet/CanonicalDump.cs"});
  ASSERT_TRUE(program.Available()) << "mcs and mono are installed by the setup script";
  ASSERT_TRUE(program.Compiled()) << program.CompileLog();
  const eng::testing::CommandOutput dump = program.Run("dump", data / "GameData.yarv");
  ASSERT_EQ(dump.status, 0) << dump.out;
  const auto ours = Wrenfall::SaveLoadManager::DataManager(data).LoadData<GameData>("GameData");
  ASSERT_NE(ours, nullptr);
  EXPECT_EQ(dump.out, eng::nrbf::DumpObject(*ours));
  ASSERT_TRUE(ours->Map && ours->Map->LandList);
  int owned = 0;
  for (const auto& land : *ours->Map->LandList)
    if (land && land->Family == KingdomFamily::DERADUR) ++owned;
  EXPECT_EQ(std::to_string(owned), ownedAtQuit.substr(0, ownedAtQuit.find('/')));
  for (const char* key :
       {"StoneyardStoneyardUnlocked", "StoneCuttingStoneCuttingUnlocked", "Carriage_Carriage_HandCart_Hire"})
    EXPECT_NE(dump.out.find(key), std::string::npos) << key << "\n" << dump.out.substr(0, 4000);
}

}  // namespace
