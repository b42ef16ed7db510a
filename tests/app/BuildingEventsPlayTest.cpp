// The village's event bubbles in play mode on a saved game whose village
// tutorial is done and whose cookhouse is unlocked: a bubble appears over the
// cookhouse (the open village card answered first) and its tap queues the
// cookhouse's card for the next village slot.
#include <gtest/gtest.h>

#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

class BuildingEventsPlay : public play_test::SavedGamePlay {};

std::string After(const std::string& out, const std::string& command) {
  const auto at = out.find("> " + command + "\n");
  if (at == std::string::npos) return {};
  const auto end = out.find("\n> ", at + 1);
  return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST_F(BuildingEventsPlay, ATappedBubbleShowsTheBuildingsCardInTheVillage) {
  SaveADynasty(46, 45, [](GameData& game) {
    game.Tutorial->IsTycoonActive = true;
    game.Tutorial->TycoonStepsCompleted = true;
    game.SetInt("CookhouseCookhouseUnlocked", 1);
  });
  const std::string out = Play(
      "wait 1\nstate TYCOON\nwait 100\nwait 600\ntap \"Charge him for the pitch\"\ntap \"OK\"\n"
      "tap \"CookhouseEventBubble\"\nwait 3\nquit\n");
  EXPECT_EQ(After(out, "wait 100").find("EventBubble"), std::string::npos) << "not before 110 s" << out;
  const std::string later = After(out, "wait 600");
  EXPECT_NE(later.find("button \"CookhouseEventBubble\""), std::string::npos) << out;
  EXPECT_EQ(later.find("WatermillEventBubble"), std::string::npos) << "a locked building shows none";
  EXPECT_EQ(After(out, "tap \"CookhouseEventBubble\"").find("button \"CookhouseEventBubble\""),
            std::string::npos)
      << "a tap hides the bubble" << out;
  EXPECT_NE(After(out, "wait 3").find("\"The Cook's Feast\""), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
