/*
 * Builds the game scene from its core, presentation and court parts and checks how they work
 * together. The order is fixed, as each builder takes the objects made by the ones before it. One
 * test feeds the court an empty card folder and expects reports instead of a crash; the other
 * raises court events and expects the progress count and the income label to follow at once.
 */
#include "court/scene/BuildCourtObjects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/neighbours/IIncomeManager.h"
#include "core/save/GameData.h"
#include "core/save/GameProgressData.h"
#include "core/state/GlobalVariables.h"
#include "court/ministers/Minister.h"
#include "engine/testing/TestWorld.h"

// The game scene as the program boots it is tested in tests/app/scenes.
namespace {

using S = GameStates;

GameStates State() {
  return GameStateManager::Instance()->GetCurrentGameState();
}

// The missing content must be logged by field name and leave LoanFailed and KingText unset. The
// five seconds let the boot run on to the main menu, so anything that trips over the unset fields
// would show as an exception.
TEST(GameScene, CardContentWithoutTheSceneFieldsIsReported) {
  eng::testing::TestWorld w;
  const std::filesystem::path empty = w.DataDir() / "no-cards";
  std::filesystem::create_directories(empty);
  eng::Scene& scene = w.NewScene("GameScene");
  CoreObjects core = BuildCoreObjects(scene);
  PresentationObjects view = BuildPresentationObjects(scene, core);
  CourtObjects court = BuildCourtObjects(scene, core, view, {.cardsDir = empty, .dynastyFile = {}});
  w.Seconds(5);
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "nothing for TimeManager.LoanFailed"));
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "nothing for TextManager.KingText"));
  EXPECT_FALSE(core.time.LoanFailed);
  EXPECT_FALSE(view.texts.KingText);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Exception), 0) << w.Logs().Dump();
  EXPECT_EQ(State(), S::MAIN_MENU) << "the game goes on";
}

}  // namespace

namespace {

// The village's income tick as the rate labels read it.
struct IncomeTick : IIncomeManager {
  int income = 5;
  int GetIncomePerSecond() const override { return income; }
};

// No frame runs between a change of tick.income and the check of the label, so the new text can
// only come from the event's own handler.
TEST(GameScene, AClosedDecisionPopUpCountsTheQuestionAndRefreshesTheRates) {
  eng::testing::TestWorld w;
  IncomeTick tick;
  IIncomeManager::Register(&tick);
  eng::Scene& scene = w.NewScene("GameScene");
  CoreObjects core = BuildCoreObjects(scene);
  PresentationObjects view = BuildPresentationObjects(scene, core);
  BuildCourtObjects(scene, core, view);
  w.Frames(1);
  core.states.ChangeState(S::TREE_VIEW);
  GameProgressData& progress = *GlobalVariables::GameData.Get()->progressData;
  const int answered = progress.tree_questions_answered;
  tick.income = -40;
  ActionManager::OnActionPopUpClosed->Raise();
  EXPECT_EQ(progress.tree_questions_answered, answered + 1);
  EXPECT_EQ(view.labels.income.Text->Text(), "<color=#FF4042>$-40/s</color>")
      << "at once, not at the next second";
  // A post filled or left, likewise.
  for (eng::Event<>* event : {&*Minister::OnMinisterAdded, &*Minister::OnMinisterRemove}) {
    // A new value each time, -37 and then -34, so a label left over from the previous event cannot
    // pass. Both stay negative and keep the same colour.
    tick.income += 3;
    event->Raise();
    EXPECT_EQ(view.labels.income.Text->Text(),
              "<color=#FF4042>$" + std::to_string(tick.income) + "/s</color>");
  }
}

}  // namespace
