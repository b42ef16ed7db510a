#pragma once
// A kingdom played in the terminal's command language until its people reach
// a number: waits of 7 s, and every card that opens is answered (its first
// answer, then OK), up to a bound on the number of cards.
//
//   const play_test::Growth grown = play_test::AnswerCardsUntilPeople(run, 15, 60);
#include <algorithm>
#include <functional>
#include <regex>
#include <string>

namespace play_test {

// The section of a printed screen that starts at `header` (up to the next canvas or the world).
inline std::string Section(const std::string& screen, const std::string& header) {
  const auto at = screen.find(header);
  if (at == std::string::npos) return {};
  const auto next = screen.find("\ncanvas ", at + 1);
  const auto world = screen.find("\nworld\n", at + 1);
  return screen.substr(at, std::min(next, world) - at);
}

// The people shown on the head-up display, in thousands (its second label).
inline double PeopleShown(const std::string& screen) {
  static const std::regex labels("canvas \"ResourceCanvas\" order -?\\d+\n  \"[^\"]*\"\n  \"([0-9.]+)K\"");
  std::smatch m;
  return std::regex_search(screen, m, labels) ? std::stod(m[1]) : 0;
}

struct Growth {
  std::string screen;  // the last screen printed
  int cards = 0;       // the cards answered
};

// Answers the decision card open on the screen, if any (its first answer,
// then OK); true when there was one. `run` runs one command and returns what it printed.
inline bool AnswerOpenCard(const std::function<std::string(const std::string&)>& run,
                           const std::string& screen) {
  const std::string card = Section(screen, "canvas \"ActionCanvas\"");
  static const std::regex answer("\\[(\\d+)\\] button \"");
  std::smatch m;
  if (card.empty() || !std::regex_search(card, m, answer)) return false;
  const std::string result = run("tap " + m[1].str());
  if (result.find("] button \"OK\"") != std::string::npos) run("tap \"OK\"");
  return true;
}

// `run` runs one command and returns what it printed.
inline Growth AnswerCardsUntilPeople(const std::function<std::string(const std::string&)>& run,
                                     double thousands, int mostCards) {
  Growth growth;
  while (growth.cards < mostCards) {
    growth.screen = run("wait 7");
    if (PeopleShown(growth.screen) >= thousands) break;
    if (AnswerOpenCard(run, growth.screen)) ++growth.cards;
  }
  return growth;
}

}  // namespace play_test
