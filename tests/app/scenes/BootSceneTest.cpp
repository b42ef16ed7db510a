// The boot scene as the program builds it: its hidden developer panel decides
// in its start step, after the boot controller's, whether the content economy
// counts as chosen, and the hand-over to the game scene waits for the choice
// (manual economy buttons) or the download (content refresh).
#include <gtest/gtest.h>

#include <string>

#include "app/boot/GameBoot.h"
#include "core/boot/RemoteConfigController.h"
#include "core/save/SaveLoadController.h"
#include "core/state/GameSettingsSO.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiActions.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

namespace {

struct Boot {
  eng::testing::TestWorld w;
  bool inGame = false;

  Boot(bool manualButtons, bool refresh) {
    app::StartGame(w.Engine(), app::BootOptions{}, [this](const app::GameSceneObjects&) { inGame = true; });
    GameSettingsSO::Setting()->enableManualEconomyButton = manualButtons;
    GameSettingsSO::Setting()->RefreshDataEveryOpening = refresh;
    w.Frames(1);
  }
  RemoteConfigController& Controller() { return *RemoteConfigController::Instance(); }
  eng::Button& EconomyButton(int group) {
    return *w.Find<eng::Button>("SplashCanvas/EconomyButton" + std::to_string(group));
  }
};

TEST(BootScene, TheDeveloperPanelHoldsTheHandOverForTheEconomyChoiceOrTheDownload) {
  struct Case {
    bool manualButtons, refresh;
    bool chosenAtStart;
  };
  for (const Case& c : {Case{false, false, true}, Case{false, true, false}, Case{true, false, false},
                        Case{true, true, false}}) {
    SCOPED_TRACE(std::string(c.manualButtons ? "manual economy buttons" : "no buttons") +
                 (c.refresh ? ", content refresh" : ", shipped content"));
    Boot b(c.manualButtons, c.refresh);
    ASSERT_NE(RemoteConfigController::Instance(), nullptr);
    EXPECT_EQ(b.Controller().isEconomSet, c.chosenAtStart);
    b.w.Until([&b] { return b.inGame; }, 20);
    EXPECT_EQ(b.inGame, !c.manualButtons) << "the manual choice waits for the developer";
  }
}

TEST(BootScene, AnEconomyButtonChosenByTheDeveloperStoresItsGroupAndHandsOver) {
  Boot b(true, false);
  for (int group = 0; group <= 2; ++group) EXPECT_FALSE(b.EconomyButton(group).Owner().ActiveSelf()) << group;
  // The buttons show once the SDK is ready and the hand-over is asked for.
  b.w.Until([&b] { return b.EconomyButton(2).Owner().ActiveInHierarchy(); }, 10);
  ASSERT_TRUE(b.Controller().Triggered());
  b.w.Seconds(5);
  EXPECT_FALSE(b.inGame);

  eng::testing::UiActions ui(b.w.Driver());
  ASSERT_TRUE(ui.Press(b.EconomyButton(2)));
  const double chosen = eng::Time::Now();
  EXPECT_EQ(eng::Prefs::GetInt("AB_Key", -1), 2);
  EXPECT_TRUE(*SaveLoadController::forcedEconomyChangeDetected);
  EXPECT_EQ(*SaveLoadController::forcedEconomyChangeIndex, 2);
  for (int group = 0; group <= 2; ++group) EXPECT_FALSE(b.EconomyButton(group).Owner().ActiveSelf()) << group;
  b.w.Until([&b] { return b.inGame; }, 10);
  EXPECT_TRUE(b.inGame);
  EXPECT_NEAR(eng::Time::Now() - chosen, 2, 0.1) << "two seconds after the choice";
}

}  // namespace
