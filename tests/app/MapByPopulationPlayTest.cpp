// A new kingdom grows into its map by its population alone, played in the
// terminal's command language: a new king, then every card that opens is
// answered (its first answer, then OK) until the head-up display's people
// reach 15K; the view bar's map button then opens and leads to the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "app/boot/GameBoot.h"
#include "app/play/PlaySession.h"

namespace {

namespace fs = std::filesystem;

// The section of a printed screen that starts at `header` (up to the next canvas or the world).
std::string Section(const std::string& screen, const std::string& header) {
  const auto at = screen.find(header);
  if (at == std::string::npos) return {};
  const auto next = screen.find("\ncanvas ", at + 1);
  const auto world = screen.find("\nworld\n", at + 1);
  return screen.substr(at, std::min(next, world) - at);
}

// The people shown on the head-up display, in thousands (its second label).
double PeopleShown(const std::string& screen) {
  static const std::regex labels("canvas \"ResourceCanvas\" order -?\\d+\n  \"[^\"]*\"\n  \"([0-9.]+)K\"");
  std::smatch m;
  return std::regex_search(screen, m, labels) ? std::stod(m[1]) : 0;
}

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

  constexpr int kMostCards = 60;
  int cards = 0;
  std::string screen;
  while (cards < kMostCards) {
    screen = Run(session, "wait 7");
    if (PeopleShown(screen) >= 15) break;
    const std::string card = Section(screen, "canvas \"ActionCanvas\"");
    static const std::regex answer("\\[(\\d+)\\] button \"");
    std::smatch m;
    if (card.empty() || !std::regex_search(card, m, answer)) continue;
    ++cards;
    const std::string result = Run(session, "tap " + m[1].str());
    if (result.find("] button \"OK\"") != std::string::npos) Run(session, "tap \"OK\"");
  }
  ASSERT_GE(PeopleShown(screen), 15) << "after " << cards << " cards\n"
                                     << out_.str().substr(out_.str().size() / 2);
  EXPECT_GT(cards, 5) << "the kingdom grows over some minutes of play, card after card";

  const std::string bar = Section(screen, "canvas \"StateSelectionCanvas\"");
  EXPECT_NE(bar.find("] button \"Map\"\n"), std::string::npos) << bar;
  EXPECT_EQ(bar.find("] button \"Map\" (not interactable)"), std::string::npos) << bar;
  EXPECT_EQ(bar.find("\"15K\""), std::string::npos) << "no lock text under the open map\n" << bar;
  EXPECT_NE(Run(session, "tap \"Map\"").find("state MAP_VIEW\n"), std::string::npos) << out_.str();
}

}  // namespace
