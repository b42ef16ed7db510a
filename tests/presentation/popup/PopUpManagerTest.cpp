/*
 * Checks when a pop-up counts as open and when the population pop-up opens by itself. PopUpManager
 * answers from a list of registered objects plus one global transaction flag, and PopUpQuery gives
 * the same answer to code that does not know the manager. PopulationPopUpManager builds on that
 * answer, the game state and the tutorial progress to decide whether its two-minute timer may
 * advance. Small hand-built scenes cover the rules, and the last test repeats the main path in the
 * full presentation scene.
 */
#include "presentation/popup/PopUpManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/state/GameStateController.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/time/PopUpQuery.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "presentation/popup/PopulationPopUpManager.h"
#include "tests/presentation/scene/PresentationRig.h"

namespace {

using S = GameStates;

// Borrowed pointers into the scene, usable only while the TestWorld that was passed to Build is
// alive.
struct PopUps {
  PopUpManager* manager = nullptr;
  eng::SceneObject* parent = nullptr;
  eng::SceneObject* popUp = nullptr;
};

// A manager with one registered pop-up (inactive) under a parent (active).
PopUps Build(eng::testing::TestWorld& w) {
  auto& scene = w.NewScene();
  PopUps p;
  p.manager = &scene.CreateObject("PopUpManager").AddComponent<PopUpManager>();
  p.parent = &scene.CreateObject("Canvas");
  p.popUp = &scene.CreateObject("ShopPopUp", &p.parent->GetTransform());
  p.popUp->SetActive(false);
  p.manager->PopUpObjects.push_back(eng::Ref<eng::SceneObject>(p.popUp));
  // Runs one frame so the manager has started before a test questions it.
  w.Frames(1);
  return p;
}

// With no objects registered, the flag alone decides the answer, and the manager and the global
// query must agree on it.
TEST(PopUpManager, EmptyListAndClearFlagMeanNoPopUp) {
  eng::testing::TestWorld w;
  auto& m = w.NewScene().CreateObject("PopUpManager").AddComponent<PopUpManager>();
  w.Frames(1);
  EXPECT_FALSE(m.IsPopUpActive());
  EXPECT_FALSE(PopUpQuery::IsPopUpActive());
  *PopUpManager::IsTransactionActive = true;
  EXPECT_TRUE(m.IsPopUpActive());
  EXPECT_TRUE(PopUpQuery::IsPopUpActive());
}

TEST(PopUpManager, OnlyPopUpsActiveInTheHierarchyCount) {
  eng::testing::TestWorld w;
  PopUps p = Build(w);
  EXPECT_FALSE(p.manager->IsPopUpActive());
  p.popUp->SetActive(true);
  EXPECT_TRUE(p.manager->IsPopUpActive());
  // The pop-up's own flag stays true, so this separates active in the hierarchy from active
  // itself.
  p.parent->SetActive(false);
  EXPECT_FALSE(p.manager->IsPopUpActive()) << "active itself, but under an inactive parent";
}

TEST(PopUpManager, MissingEntriesAreSkipped) {
  eng::testing::TestWorld w;
  PopUps p = Build(w);
  auto& gone = w.Engine().Scenes().ActiveScene().CreateObject("Gone");
  // Puts an empty reference and one to a soon destroyed object in front of the real pop-up, so the
  // search has to get past both to find it.
  p.manager->PopUpObjects.insert(p.manager->PopUpObjects.begin(),
                                 {eng::Ref<eng::SceneObject>(), eng::Ref<eng::SceneObject>(gone)});
  eng::Destroy(gone);
  // Lets the destruction take effect before the list is read.
  w.Frames(1);
  EXPECT_FALSE(p.manager->IsPopUpActive());
  p.popUp->SetActive(true);
  EXPECT_TRUE(p.manager->IsPopUpActive());
}

TEST(PopUpManager, OverlappingFlowsEndWithTheFirstClear) {
  eng::testing::TestWorld w;
  PopUps p = Build(w);
  *PopUpManager::IsTransactionActive = true;   // a decision card sequence starts
  *PopUpManager::IsTransactionActive = true;   // a land focus inside it
  *PopUpManager::IsTransactionActive = false;  // the land focus ends
  EXPECT_FALSE(p.manager->IsPopUpActive()) << "the sequence still runs, but the flag is one plain bool";
  // An open pop-up object still counts although the flag is clear, as either one is sufficient.
  p.popUp->SetActive(true);
  EXPECT_TRUE(p.manager->IsPopUpActive());
}

// Shares the game data with the global variable, so a test can change progress while the scene
// runs. The raw pointers are borrowed from the scene.
struct Population {
  std::shared_ptr<GameData> game;
  GameStateManager* states = nullptr;
  PopUpManager* popUps = nullptr;
  PopulationPopUpManager* manager = nullptr;
  eng::SceneObject* popUp = nullptr;
  eng::SceneObject* otherPopUp = nullptr;
};

// Map unlocked and its tutorial done, village locked, family view.
Population BuildPopulation(eng::testing::TestWorld& w) {
  Population p;
  p.game = std::make_shared<GameData>();
  p.game->Tutorial = std::make_shared<TutorialData>();
  p.game->Tutorial->IsMapActive = true;
  p.game->Tutorial->IsMapTutorialCompleted = true;
  // Set before any component is created, so the managers find this progress from their first frame
  // on.
  GlobalVariables::GameData = p.game;
  auto& scene = w.NewScene();
  auto& root = scene.CreateObject("Managers");
  root.AddComponent<GameStateController>();
  p.states = &root.AddComponent<GameStateManager>();
  p.popUps = &root.AddComponent<PopUpManager>();
  p.manager = &root.AddComponent<PopulationPopUpManager>();
  p.popUp = &scene.CreateObject("PopulationPopUp");
  p.popUp->SetActive(false);
  p.otherPopUp = &scene.CreateObject("OtherPopUp");
  p.otherPopUp->SetActive(false);
  // The population pop-up is known only to its own manager here and is not in PopUpObjects. Only
  // otherPopUp can therefore make PopUpManager report an open pop-up through the list.
  p.manager->_populationPopUp = eng::Ref<eng::SceneObject>(p.popUp);
  p.popUps->PopUpObjects.push_back(eng::Ref<eng::SceneObject>(p.otherPopUp));
  w.Frames(1);
  // Enters the family view, one of the states in which the timer may advance.
  p.states->ChangeState(S::TREE_VIEW);
  return p;
}

TEST(PopulationPopUpManager, OpensAfterTwoMinutesOfAllowedTime) {
  eng::testing::TestWorld w;
  Population p = BuildPopulation(w);
  w.Seconds(119);
  EXPECT_FALSE(p.popUp->ActiveSelf());
  EXPECT_NEAR(p.manager->Timer(), 119.0f, 0.05f);
  // Brings the total to 120.1 s, just past the limit. Opening also sets the timer back to 0.
  w.Seconds(1.1);
  EXPECT_TRUE(p.popUp->ActiveSelf());
  EXPECT_FLOAT_EQ(p.manager->Timer(), 0.0f);
  w.Seconds(200);  // stays at 0 while the pop-up is open
  EXPECT_FLOAT_EQ(p.manager->Timer(), 0.0f);
}

// Each case breaks exactly one condition after 60 s of counting. The timer must then keep its
// value for 300 s, which is long enough to open the pop-up if it advanced at all.
TEST(PopulationPopUpManager, TimerHoldsWhileOpeningIsNotAllowed) {
  struct Case {
    std::string name;
    std::function<void(Population&)> block;
  };
  const std::vector<Case> cases = {
      {"dice board", [](Population& p) { p.states->ChangeState(S::ROLL_DICE); }},
      {"another pop-up open", [](Population& p) { p.otherPopUp->SetActive(true); }},
      {"a flow runs", [](Population&) { *PopUpManager::IsTransactionActive = true; }},
      {"map locked", [](Population& p) { p.game->Tutorial->IsMapActive = false; }},
      {"map tutorial not done", [](Population& p) { p.game->Tutorial->IsMapTutorialCompleted = false; }},
      {"village steps not done", [](Population& p) { p.game->Tutorial->IsTycoonActive = true; }},
  };
  for (const Case& k : cases) {
    // A new world for each case, because the blocking changes are not undone.
    eng::testing::TestWorld w;
    Population p = BuildPopulation(w);
    w.Seconds(60);
    const float held = p.manager->Timer();
    k.block(p);
    w.Seconds(300);
    EXPECT_FALSE(p.popUp->ActiveSelf()) << k.name;
    EXPECT_FLOAT_EQ(p.manager->Timer(), held) << k.name << ": held, not reset";
  }
}

TEST(PopulationPopUpManager, VillageWithItsStepsDoneAllowsOpening) {
  eng::testing::TestWorld w;
  Population p = BuildPopulation(w);
  // An unlocked village blocks the timer only until its steps are completed, so both flags are
  // needed for the village view to allow opening.
  p.game->Tutorial->IsTycoonActive = true;
  p.game->Tutorial->TycoonStepsCompleted = true;
  p.states->ChangeState(S::TYCOON);
  EXPECT_TRUE(p.manager->_CanActivatePopUp());
  w.Seconds(121);
  EXPECT_TRUE(p.popUp->ActiveSelf());
}

}  // namespace

TEST(PopulationPopUpManager, TheGameScenesPopUpOpensAfterTwoMinutesAndItsButtonClosesIt) {
  eng::testing::TestWorld w;
  PresentationRig b = PresentationRig::Build(w);
  // Refers to the game data the rig has put in place, so the flags below reach the managers that
  // are already built.
  TutorialData& tutorial = *GlobalVariables::GameData.Get()->Tutorial;
  tutorial.IsMapActive = true;
  tutorial.IsMapTutorialCompleted = true;
  b.To(S::TREE_VIEW);
  eng::SceneObject* popUp = b.view.populationPopUp._populationPopUp.Get();
  ASSERT_NE(popUp, nullptr) << "the scene builds the pop-up";
  EXPECT_FALSE(popUp->ActiveSelf());
  w.Seconds(121);
  // Checks the hierarchy and not only the object itself, so the pop-up also has to hang under
  // active parents.
  ASSERT_TRUE(popUp->ActiveInHierarchy());
  // In the full scene the pop-up is registered with PopUpManager as well, so opening it makes the
  // general query true.
  EXPECT_TRUE(b.view.popUps.IsPopUpActive()) << "it holds cards and the other automatic flows";
  eng::Button* close = w.Find<eng::Button>(*popUp, "CloseButton");
  ASSERT_NE(close, nullptr);
  // Goes through the button's own click event, which shows that the scene has connected it to
  // closing the pop-up.
  close->OnClick.Invoke();
  EXPECT_FALSE(popUp->ActiveSelf());
  EXPECT_FALSE(b.view.popUps.IsPopUpActive());
}
