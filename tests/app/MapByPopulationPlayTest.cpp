// A new kingdom grows into its map by its population alone, played in the
// terminal's command language: a new king, then every card that opens is
// answered (its first answer, then OK) until the head-up display's people
// reach 15K; the view bar's map button then opens and leads to the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/boot/GameBoot.h"
#include "app/play/PlaySession.h"
#include "tests/app/CardsUntilPeople.h"

namespace {

namespace fs = std::filesystem;
using play_test::PeopleShown;
using play_test::Section;

class MapByPopulation : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kingdom-map-by-population-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Runs one command; what it printed.
  std::string Run(app::PlaySession& session, const std::string& line) {
    const std::size_t from = out_.str().size();
    session.Execute(line);
    return out_.str().substr(from);
  }
  fs::path dir_;
  std::ostringstream out_;
};

TEST_F(MapByPopulation, ANewKingdomOpensItsMapByItsPeopleAlone) {
  app::BootOptions options;
  options.dataDir = dir_ / "save";
  options.seed = 1;
  options.fresh = true;
  options.wallFollowsFrames = true;
  app::PlaySession session(options, out_);
  session.PrintScreen();
  Run(session, "tap \"A King\"");
  Run(session, "tap \"Continue\"");

  const play_test::Growth grown =
      play_test::AnswerCardsUntilPeople([&](const std::string& line) { return Run(session, line); }, 15, 60);
  const std::string& screen = grown.screen;
  const int cards = grown.cards;
  ASSERT_GE(PeopleShown(screen), 15) << "after " << cards << " cards\n"
                                     << out_.str().substr(out_.str().size() / 2);
  EXPECT_GT(cards, 5) << "the kingdom grows over some minutes of play, card after card";

  const std::string bar = Section(screen, "canvas \"StateSelectionCanvas\"");
  EXPECT_NE(bar.find("] button \"Map\"\n"), std::string::npos) << bar;
  EXPECT_EQ(bar.find("] button \"Map\" (not interactable)"), std::string::npos) << bar;
  EXPECT_EQ(bar.find("\"15K\""), std::string::npos) << "no lock text under the open map\n" << bar;
  // The family view goes on once the map opens: the cards that came up meanwhile (and their follow-ups) are
  // answered first.
  const auto run = [&](const std::string& line) { return Run(session, line); };
  for (int follow = 0; follow < 5 && play_test::AnswerOpenCard(run, run("screen")); ++follow) {
  }
  EXPECT_NE(Run(session, "tap \"Map\"").find("state MAP_VIEW\n"), std::string::npos) << out_.str();
}

}  // namespace
