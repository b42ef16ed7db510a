// The court played through in the terminal, as a new player meets it: a
// fresh game founds a dynasty, its first card is answered, a member's card
// opens from the tree, and after quitting the next launch resumes the same
// dynasty, whose save .NET's formatter reads; once the map and the
// administration is open the view bar reaches it, the settings panel opens and
// closes, and played on, the kingdom's people open the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "app/boot/GameBoot.h"
#include "app/play/PlaySession.h"
#include "core/save/DataManagerFacadeAdapter.h"
#include "core/save/GameData.h"
#include "core/save/file/DataManager.h"
#include "engine/serial/nrbf/Nrbf.h"
#include "engine/testing/DotNetProgram.h"
#include "engine/testing/GameProgram.h"
#include "tests/app/CardsUntilPeople.h"

namespace {

namespace fs = std::filesystem;

class CourtPlayThrough : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(eng::testing::GameProgram())) << "build the kingdom program first";
  }
  std::string Play(const std::string& options, const std::string& script) {
    return play_.Play(script, 4, options);
  }
  fs::path Data() const { return play_.DataDir(); }
  eng::testing::PlayFolder play_{"kingdom-court-through"};
};

// The screen printed after the first run of the command.
std::string After(const std::string& out, const std::string& command, std::size_t from = 0) {
  const auto at = out.find("> " + command + "\n", from);
  if (at == std::string::npos) return {};
  const auto end = out.find("\n> ", at + 1);
  return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The world objects listed on a screen, one line each.
std::string WorldOf(const std::string& screen) {
  const auto at = screen.find("world\n");
  return at == std::string::npos ? std::string() : screen.substr(at);
}

// The warnings a first launch gives (nothing is saved yet).
std::string Unexpected(const std::string& out) {
  std::string lines;
  const std::regex expected(
      "\\[Warning\\] (Could not load inventory file \\(this is normal on first launch\\)|Game Data Loading "
      "Error "
      "(First|Second)): .*");
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if ((line.rfind("[Warning]", 0) == 0 || line.rfind("[Error]", 0) == 0 ||
         line.rfind("[Exception]", 0) == 0) &&
        !std::regex_match(line, expected))
      lines += line + "\n";
  return lines;
}

TEST_F(CourtPlayThrough, AFreshDynastyAnswersItsFirstCardAndResumesAfterQuit) {
  const std::string first = Play("--fresh",
                                 "screen\n"
                                 "tap \"A King\"\n"
                                 "tap \"Continue\"\n"
                                 "wait 1\n"
                                 "wait 4\n"
                                 "tap \"Sell it abroad +$800\"\n"
                                 "tap \"OK\"\n"
                                 "wait 0.5\n"
                                 "tap w3\n"
                                 "quit\n");
  EXPECT_EQ(Unexpected(first), "") << first;
  // The boot scene's splash bar fills, then the game scene takes over on its main menu.
  EXPECT_EQ(first.rfind("-- boot scene \"Boot\" frame 1 time 0.02s: splash bar 0%\n", 0), 0u) << first;
  const auto full = first.find(": splash bar 100%\n");
  const auto handOver = first.find("-- the boot scene handed over to the game scene at frame ");
  ASSERT_NE(full, std::string::npos) << first;
  ASSERT_NE(handOver, std::string::npos) << first;
  EXPECT_LT(full, handOver);
  EXPECT_NE(first.find("state MAIN_MENU\n", handOver), std::string::npos) << first;
  // The first-run choice of king or queen, then the new dynasty's six members on the tree.
  EXPECT_NE(After(first, "screen").find("button \"A King\""), std::string::npos) << first;
  const std::string tree = After(first, "wait 1");
  EXPECT_NE(tree.find("state TREE_VIEW\n"), std::string::npos) << first;
  const std::string members = WorldOf(tree);
  for (const char* w : {"[w1]", "[w2]", "[w3]", "[w4]", "[w5]", "[w6]"})
    EXPECT_NE(members.find(w), std::string::npos) << w << "\n" << first;
  EXPECT_EQ(members.find("[w7]"), std::string::npos) << members;
  EXPECT_NE(tree.find("canvas \"ResourceCanvas\" order -1\n  \"10K\"\n  \"5K\"\n  \"70%\"\n"),
            std::string::npos);
  // Within the first seconds of the reign a card opens; its answer shows the result, OK lets time run.
  const std::string card = After(first, "wait 4");
  EXPECT_NE(card.find("\"Bumper Harvest\""), std::string::npos) << first;
  EXPECT_NE(After(first, "tap \"Sell it abroad +$800\"").find("] button \"OK\""), std::string::npos) << first;
  const std::string resumed = After(first, "wait 0.5");
  EXPECT_EQ(resumed.find("\"Bumper Harvest\""), std::string::npos) << first;
  EXPECT_NE(resumed.find("\"10.9K\""), std::string::npos)
      << "the sale's money and the first seconds' income on the head-up display\n"
      << first;
  // A member tapped on the tree shows its card.
  const std::string memberName = members.substr(members.find("[w3] object \"") + 13);
  const std::string firstName = memberName.substr(0, memberName.find(' '));
  EXPECT_NE(After(first, "tap w3").find("\"" + firstName + "\""), std::string::npos) << first;

  // The administration opens (its unlock, written here into the save); the
  // map opens by the kingdom's people further on.
  {
    const DataManagerFacadeAdapter saves(Data());
    const auto game = saves.Load<GameData>("GameData");
    ASSERT_NE(game, nullptr);
    game->Tutorial->IsAdministrativeActive = true;
    saves.Save(*game, "GameData");
  }

  // The next launch on the same folder resumes the same dynasty, money and
  // year; the view bar goes to the administration and back, and the settings
  // panel opens and closes.
  const std::string second = Play("",
                                  "wait 0.5\ntap \"Court\"\ntap \"Village\"\ntap \"Family\"\n"
                                  "tap \"SettingsButton\"\ntap \"Close\"\nquit\n");
  EXPECT_EQ(Unexpected(second), "") << second;
  EXPECT_NE(After(second, "tap \"Family\"").find("state TREE_VIEW\n"), std::string::npos) << second;
  const std::string cabinet = After(second, "tap \"Court\"");
  EXPECT_NE(cabinet.find("state ADMINISTRATIVE_VIEW\n"), std::string::npos) << second;
  EXPECT_NE(cabinet.find("\"Economy Minister\"\n  \"Reach Prestige 2 to unlock\"\n"), std::string::npos)
      << second;
  // The locked views show what opens them, and a tap on one changes nothing.
  EXPECT_NE(cabinet.find("] button \"Map\" (not interactable)\n  \"15K\"\n"), std::string::npos) << cabinet;
  EXPECT_NE(cabinet.find("] button \"Village\" (not interactable)\n  \"25K\"\n"), std::string::npos)
      << cabinet;
  EXPECT_NE(cabinet.find("] button \"Dice\" (not interactable)\n  \"100K\""), std::string::npos) << cabinet;
  EXPECT_NE(After(second, "tap \"Village\"").find("is not interactable"), std::string::npos) << second;
  EXPECT_NE(After(second, "tap \"SettingsButton\"").find("canvas \"SettingsCanvas\""), std::string::npos)
      << second;
  EXPECT_EQ(After(second, "tap \"Close\"").find("SettingsCanvas"), std::string::npos) << second;
  const std::string again = After(second, "wait 0.5");
  EXPECT_NE(again.find("state TREE_VIEW\n"), std::string::npos) << second;
  std::string names = members, namesAgain = WorldOf(again);
  for (std::string* s : {&names, &namesAgain})
    *s = std::regex_replace(*s, std::regex(" \\(behind the interface\\)"), "");
  EXPECT_EQ(namesAgain, names) << second;
  EXPECT_NE(again.find("\"10.9K\""), std::string::npos) << second;
  EXPECT_NE(again.find("/600\""), std::string::npos) << "the same year\n" << second;

  // .NET's formatter reads the save the quit wrote.
  eng::testing::DotNetProgram program(
      "court-through-interop",
      {"tests/core/save/dotnet/SaveRecords.cs", "tests/core/save/dotnet/SaveInterop.cs",
       "tests/engine/serial/nrbf/dotnet/CanonicalDump.cs"});
  ASSERT_TRUE(program.Available()) << "mcs and mono are installed by the setup script";
  ASSERT_TRUE(program.Compiled()) << program.CompileLog();
  const eng::testing::CommandOutput dump = program.Run("dump", Data() / "GameData.yarv");
  ASSERT_EQ(dump.status, 0) << dump.out;
  const auto ours = Wrenfall::SaveLoadManager::DataManager(Data()).LoadData<GameData>("GameData");
  ASSERT_NE(ours, nullptr);
  EXPECT_EQ(dump.out, eng::nrbf::DumpObject(*ours));
  EXPECT_NE(dump.out.find("root.KingCount int 1\n"), std::string::npos);

  // Played on, card after card, the kingdom's people open the map.
  std::ostringstream out;
  app::BootOptions options;
  options.dataDir = Data();
  options.seed = 4;
  options.wallFollowsFrames = true;
  app::PlaySession session(options, out);
  const auto run = [&](const std::string& line) {
    const std::size_t from = out.str().size();
    session.Execute(line);
    return out.str().substr(from);
  };
  const play_test::Growth grown = play_test::AnswerCardsUntilPeople(run, 15, 60);
  ASSERT_GE(play_test::PeopleShown(grown.screen), 15) << "after " << grown.cards << " cards\n"
                                                      << out.str().substr(out.str().size() / 2);
  const std::string bar = play_test::Section(grown.screen, "canvas \"StateSelectionCanvas\"");
  EXPECT_NE(bar.find("] button \"Map\"\n"), std::string::npos) << bar;
  EXPECT_EQ(bar.find("\"15K\""), std::string::npos) << "no lock text under the open map\n" << bar;
  // The family view goes on once the map opens: the cards that came up meanwhile (and their follow-ups) are
  // answered first.
  for (int follow = 0; follow < 5 && play_test::AnswerOpenCard(run, run("screen")); ++follow) {
  }
  EXPECT_NE(run("tap \"Map\"").find("state MAP_VIEW\n"), std::string::npos) << out.str();
  EXPECT_NE(run("tap \"Family\"").find("state TREE_VIEW\n"), std::string::npos) << out.str();
}

}  // namespace
