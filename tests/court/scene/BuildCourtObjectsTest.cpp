#include "court/scene/BuildCourtObjects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/neighbours/IIncomeManager.h"
#include "core/save/GameData.h"
#include "core/save/GameProgressData.h"
#include "core/state/GlobalVariables.h"
#include "engine/testing/TestWorld.h"

namespace {

using S = GameStates;

// The game scene as the program registers it: every subsystem's builder in
// order, loaded through the scene manager.
struct GameScene {
  std::optional<CourtObjects> court;
  TextManager* texts = nullptr;
  TimeManager* time = nullptr;
};

void Load(eng::testing::TestWorld& w, GameScene& g) {
  eng::SceneManager& scenes = w.Engine().Scenes();
  scenes.Register(
      "GameScene",
      [&g](eng::Scene& scene) {
        CoreObjects core = BuildCoreObjects(scene);
        PresentationObjects view = BuildPresentationObjects(scene, core);
        g.court.emplace(BuildCourtObjects(scene, core, view));
        g.texts = &view.texts;
        g.time = &core.time;
      },
      1);
  scenes.LoadScene("GameScene");
}

int Faults(eng::testing::TestWorld& w) {
  return w.Logs().Count(eng::LogLevel::Error) + w.Logs().Count(eng::LogLevel::Exception);
}

GameStates State() {
  return GameStateManager::Instance()->GetCurrentGameState();
}

TEST(GameScene, NewGameRunsAMinuteInTheMainMenu) {
  eng::testing::TestWorld w;
  GameScene g;
  Load(w, g);
  w.Seconds(60);
  EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
  EXPECT_EQ(State(), S::MAIN_MENU) << "a new game waits for the first ruler";
  ASSERT_TRUE(g.court);
  EXPECT_NE(ActionManager::RegisteredInstance(), nullptr);
  EXPECT_EQ(g.time->LoanFailed, g.court->cards.Card("TimeManager.LoanFailed"));
  EXPECT_EQ(g.time->LoanPayed, g.court->cards.Card("TimeManager.LoanPayed"));
  ASSERT_TRUE(g.time->LoanFailed && g.time->LoanPayed);
}

TEST(GameScene, CardContentFollowsTheLanguage) {
  struct Case {
    std::string device;
    std::string king;
  };
  for (const Case& k : {Case{"English", "King"}, Case{"German", "K\xC3\xB6nig"}}) {
    eng::testing::TestWorld w;
    w.Device().App().systemLanguage = k.device;
    GameScene g;
    Load(w, g);
    w.Frames(2);
    ASSERT_TRUE(g.texts && g.texts->KingText) << k.device;
    EXPECT_EQ(g.texts->KingText->Text, k.king) << k.device;
    EXPECT_EQ(w.Engine().Resources().Load<TextSO>("Cards/Texts/TXT_KING"), g.texts->KingText)
        << "registered, so the language loader reaches it";
    EXPECT_EQ(Faults(w), 0) << k.device << w.Logs().Dump();
  }
}

TEST(GameScene, SavedFamilyReachesTheTreeView) {
  eng::testing::TestWorld w;
  {
    GameScene g;
    Load(w, g);
    w.Frames(1);
    GlobalVariables::GameData.Get()->Family->Nodes->push_back(std::make_shared<NodeData>());
    w.Restart(60);
  }
  GameScene g;
  Load(w, g);
  ASSERT_TRUE(w.Until([] { return GameStateManager::Instance() && State() == S::TREE_VIEW; }, 1));
  w.Seconds(1);
  EXPECT_TRUE(g.time->IsTimePlaying);
  // The saved family has no ruler: the family view asks for one, and no
  // card comes while the choice is open.
  w.Seconds(59);
  EXPECT_EQ(State(), S::TREE_VIEW);
  EXPECT_TRUE(g.court->selection.IsOpen());
  EXPECT_FALSE(ActionManager::RegisteredInstance()->IsPopUpOpen());
  EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
}

}  // namespace

namespace {

TEST(GameScene, LoadedAgainItBootsAgain) {
  eng::testing::TestWorld w;
  GameScene g;
  Load(w, g);
  w.Seconds(15);
  w.Engine().Scenes().LoadScene("GameScene");
  w.Seconds(15);
  EXPECT_EQ(w.FindAll<SaveLoadController>().size(), 1u);
  EXPECT_EQ(w.FindAll<DataManager>().size(), 1u);
  EXPECT_EQ(w.FindAll<Wrenfall::InventoryPlugin::InventoryController>().size(), 1u);
  EXPECT_EQ(State(), S::MAIN_MENU);
  EXPECT_EQ(g.time, TimeManager::GetInstance());
  EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
}

}  // namespace

namespace {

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
}

}  // namespace
