// The village's ambient life in play mode on a saved game whose village
// tutorial is done: three minutes into the village view a fire breaks out
// and the fireman is sent without a complaint, while the trade post's cart,
// parked at the post, meets no incident (the player could not tap it there),
// so the encounter button stays hidden.
#include <gtest/gtest.h>

#include <string>

#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

class AmbientLifePlay : public play_test::SavedGamePlay {};

TEST_F(AmbientLifePlay, AFireBreaksOutAfterThreeMinutesInTheVillageAndTheParkedCartMeetsNoIncident) {
  SaveADynasty(46, 45, [](GameData& game) {
    game.Tutorial->IsTycoonActive = true;
    game.Tutorial->TycoonStepsCompleted = true;
  });
  const std::string out = Play("wait 1\nstate TYCOON\nwait 170\nlog\nwait 12\nlog\nwait 120\nscreen\nquit\n");
  const std::string before = play_test::After(out, "wait 170") + play_test::After(out, "log");
  EXPECT_EQ(before.find("Started fire at"), std::string::npos) << out;
  const std::string log = out.substr(out.rfind("> log\n"));
  EXPECT_NE(log.find("Started fire at "), std::string::npos) << out;
  EXPECT_EQ(out.find("EncounterButton"), std::string::npos) << "no incident on a parked cart\n" << out;
  EXPECT_EQ(out.find("RandomFireManager:"), std::string::npos) << "the fireman was there and found his fire";
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
