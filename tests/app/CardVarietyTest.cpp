// Two-hour games in the family view, as a player meets them: a new dynasty,
// a player that never leaves the family tree and answers every card (always
// the first answer, or a random one). Over three seeds each such game shows
// at least a hundred different cards, and no card that the court deals from
// its pools fills more than three in a hundred of the cards shown. The cards
// that rules raise come back more often: a death, the loan, and the member's
// own proposal, birth and adoption cards, one card each that the member's
// weights (85 for an unmarried adult) put before any role card.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenes/AppScenes.h"
#include "app/scenes/GameScene.h"
#include "court/actions/ActionManager.h"
#include "court/cards/ActionSO.h"
#include "engine/testing/TestWorld.h"
#include "tests/app/SeededPlayer.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr long kFramesPerHour = 60L * 60 * 60;
// The address sanitizer checks the memory of each step, not the length of
// the game: under it the same games are played for ten minutes, too short a
// sample to weigh the shares of single cards.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kFrames = kFramesPerHour / 6;
constexpr int kDistinctWanted = 30;
constexpr bool kWeighShares = false;
#else
constexpr long kFrames = 2 * kFramesPerHour;
constexpr int kDistinctWanted = 100;
constexpr bool kWeighShares = true;
#endif
constexpr double kLargestShare = 0.03;

struct Shown {
  std::map<std::string, int> byCard;
  std::map<std::string, bool> ruleDriven;
  int total = 0;
  int errors = 0;
  std::string log;
};

// Cards that a rule raises rather than the court's draw: the death of a
// member or of the ruler, the loan with its end, and a member's own life cards.
bool RaisedByARule(const ActionSO& card) {
  switch (card.TYPE) {
    case ActionType::DEATH:
    case ActionType::LOST:
    case ActionType::MARRIAGE:
    case ActionType::BIRTH:
    case ActionType::ADOPTION:
      return true;
    default:
      return card.IsLoanTitle() || card.Name() == "ACT_LOAN_PAID";
  }
}

Shown Play(std::uint64_t seed, bool firstAnswer) {
  const auto world = game_test::StartSeededGame(seed, kDt);
  eng::testing::TestWorld& w = *world;
  game_test::SeededPlayer player(seed, {.changesViews = false, .takesFirstAnswer = firstAnswer});

  Shown shown;
  bool wasOpen = false;
  const ActionSO* last = nullptr;
  for (long i = 0; i < kFrames; ++i) {
    player.Step(w.Engine(), kDt);
    const ActionManager* actions = ActionManager::RegisteredInstance();
    const bool open = actions && actions->IsPopUpOpen();
    const ActionSO* card = open ? actions->SelectedAction.get() : nullptr;
    // A card is shown when the pop-up opens on it, or when an answer leads
    // the open pop-up on to a further card.
    if (card && (!wasOpen || card != last)) {
      ++shown.byCard[card->Name()];
      shown.ruleDriven[card->Name()] = RaisedByARule(*card);
      ++shown.total;
    }
    wasOpen = open;
    if (open) last = card;
  }
  shown.errors = w.Logs().Count(eng::LogLevel::Error) + w.Logs().Count(eng::LogLevel::Exception);
  shown.log = w.Logs().Dump();
  return shown;
}

std::string Tally(const Shown& s) {
  std::vector<std::pair<int, std::string>> order;
  for (const auto& [name, count] : s.byCard) order.emplace_back(count, name);
  std::sort(order.rbegin(), order.rend());
  std::ostringstream out;
  out << s.total << " cards, " << s.byCard.size() << " different; most shown:";
  for (std::size_t i = 0; i < order.size() && i < 12; ++i)
    out << " " << order[i].second << "=" << order[i].first;
  return out.str();
}

class CardVariety : public ::testing::TestWithParam<std::tuple<std::uint64_t, bool>> {};

TEST_P(CardVariety, TwoHoursOfTheFamilyViewShowAHundredCardsWithoutRepeatingOne) {
  const auto [seed, firstAnswer] = GetParam();
  const Shown s = Play(seed, firstAnswer);
  SCOPED_TRACE(Tally(s));
  EXPECT_EQ(s.errors, 0) << s.log;
  EXPECT_GE(static_cast<int>(s.byCard.size()), kDistinctWanted);
  for (const auto& [name, count] : s.byCard) {
    if (!kWeighShares || s.ruleDriven.at(name)) continue;
    EXPECT_LE(count, kLargestShare * s.total) << name << " was shown " << count << " times";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CardVariety,
                         ::testing::Combine(::testing::Values<std::uint64_t>(3, 17, 29), ::testing::Bool()),
                         [](const auto& info) {
                           return "Seed" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "FirstAnswer" : "RandomAnswer");
                         });

}  // namespace
