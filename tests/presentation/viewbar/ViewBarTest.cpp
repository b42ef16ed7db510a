// The view bar as the game scene builds it: refusals, greying during flows,
// the first village visit, the lock thresholds, the switch button and the
// bobbing arrow.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/neighbours/IBuildingFinder.h"
#include "core/neighbours/IDiceController.h"
#include "core/neighbours/ILandTakenInfoPanelHandler.h"
#include "core/neighbours/IMapTutorialManager.h"
#include "core/neighbours/IMinisterTutorialManager.h"
#include "core/neighbours/IOutOfDiceUIController.h"
#include "core/neighbours/IPopulationManager.h"
#include "core/neighbours/IResourceTutorialManager.h"
#include "core/neighbours/IStateTutorialManager.h"
#include "core/neighbours/ITutorialSubstep.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/tween/Tw.h"
#include "presentation/scene/BuildPresentationObjects.h"
#include "presentation/viewbar/SwitchButtonHandler.h"

namespace {

using S = GameStates;

// Members are initialised in declaration order and each builds on the ones above it: the scene
// needs the world, the core objects need the scene, and the view needs both. Reordering them would
// use objects before they exist. The bar is a reference into view and lives as long as the rig.
struct Bar {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene("GameScene");
  CoreObjects core = BuildCoreObjects(scene);
  PresentationObjects view = BuildPresentationObjects(scene, core);
  SelectionAreaController& bar = view.viewBar.controller;

  Bar() { w.Frames(2); }
  GameData& Game() { return *GlobalVariables::GameData.Get(); }
  TutorialData& Tutorial() { return *Game().Tutorial; }
  S State() const { return core.states.GetCurrentGameState(); }
  // Goes straight to the state machine and not through the bar, so none of the bar's refusals
  // apply. The tests use it to reach a starting view, even LEVEL_FAIL.
  void Enter(S state) {
    core.states.ChangeState(state);
    w.Frames(1);
  }
  void UnlockEverything() {
    TutorialData& t = Tutorial();
    t.IsResourceTutorialCompleted = t.IsMapActive = t.IsTycoonActive = t.IsDiceRollActive =
        t.IsAdministrativeActive = true;
    // The flags are only saved data; this call makes the bar read them and update its buttons.
    bar.EnableButtonsByState();
  }
  bool Interactable(const eng::Ref<SelectionAreaSingleItem>& item) const {
    return item->_mapStateButton->Interactable();
  }
  // A game type that was never set reads as an empty string.
  std::string GameType() { return Game().progressData->game_type.value_or(""); }
};

TEST(ViewBar, ACardSequenceGreysEveryButtonAndItsEndBringsBackTheUnlockedOnes) {
  Bar b;
  b.Enter(S::TREE_VIEW);
  TutorialData& t = b.Tutorial();
  // Only the resource tutorial and the map are marked as done. This is what frees the family and
  // map buttons, while the other three stay locked.
  t.IsResourceTutorialCompleted = true;
  t.IsMapActive = true;
  b.bar.EnableButtonsByState();
  EXPECT_TRUE(b.Interactable(b.bar.mapStateButton));
  EXPECT_TRUE(b.Interactable(b.bar.treeStateButton));

  b.bar.OnCardSequenceStart();
  for (const auto* item : {&b.bar.mapStateButton, &b.bar.administrativeButton, &b.bar.treeStateButton,
                           &b.bar.tycoonStateButton, &b.bar.diceStateButton})
    EXPECT_FALSE(b.Interactable(*item));
  b.bar.OnCardSequenceEnd();
  EXPECT_TRUE(b.Interactable(b.bar.mapStateButton));
  EXPECT_TRUE(b.Interactable(b.bar.treeStateButton));
  // The end of the sequence works from the saved flags and does not simply switch everything on,
  // so these three remain greyed.
  EXPECT_FALSE(b.Interactable(b.bar.tycoonStateButton));
  EXPECT_FALSE(b.Interactable(b.bar.diceStateButton));
  EXPECT_FALSE(b.Interactable(b.bar.administrativeButton));
}

// Each tutorial, the land-taken panel and the unlocks, as the bar hears them:
// a start greys every button, an end brings back the unlocked ones only. A
// bar that is not enabled hears none of them.
TEST(ViewBar, TutorialsGreyTheBarAndTheirEndsBringBackTheUnlockedButtons) {
  using Event = eng::ProcessStatic<eng::Event<>>;
  struct Row {
    const char* name;
    Event* event;
    // True when the event must grey the whole bar, false when it must bring back the unlocked
    // buttons.
    bool greys;
  };
  const Row rows[] = {
      {"minister tutorial start", &IMinisterTutorialManager::OnMinisterTutorialStart, true},
      {"minister tutorial end", &IMinisterTutorialManager::OnMinisterTutorialEnd, false},
      {"map tutorial start", &IMapTutorialManager::OnMapTutorialStart, true},
      {"map village tutorial start", &IMapTutorialManager::OnMapTycoonTutorialStart, true},
      {"guided map move start", &IMapTutorialManager::OnBrightwindMoveTutorialStart, true},
      {"guided map move end", &IMapTutorialManager::OnBrightwindMoveTutorialEnd, false},
      {"map attack tutorial start", &IMapTutorialManager::OnMapAttackTutorialStart, true},
      {"map attack tutorial end", &IMapTutorialManager::OnMapAttackTutorialEnd, false},
      {"resource tutorial end", &IResourceTutorialManager::OnResourceTutorialEnd, false},
      {"village tutorial shown", &ITycoonTutorialManager::OnTutorialShown, true},
      {"village tutorial hidden", &ITycoonTutorialManager::OnTutorialHidden, false},
      {"land-taken panel shown", &ILandTakenInfoPanelHandler::LandInfoActivated, true},
      {"land-taken panel done", &ILandTakenInfoPanelHandler::LandInfoCompleted, false},
      {"map unlocked", &IPopulationManager::OnMapActive, false},
      {"cabinet unlocked", &IPopulationManager::OnAdministrativeActive, false},
      {"village unlocked", &IPopulationManager::OnTycoonActive, false},
  };
  Bar b;
  b.Enter(S::TREE_VIEW);
  TutorialData& t = b.Tutorial();
  t.IsResourceTutorialCompleted = t.IsMapActive = t.IsTycoonActive = true;
  // This order gives the digits their meaning: map, family, village, dice, administrative. With
  // the three flags set above, "11100" means that the first three can be pressed.
  const auto buttons = {&b.bar.mapStateButton, &b.bar.treeStateButton, &b.bar.tycoonStateButton,
                        &b.bar.diceStateButton, &b.bar.administrativeButton};
  const auto shown = [&] {
    std::string out;
    for (const auto* item : buttons) out += b.Interactable(*item) ? '1' : '0';
    return out;
  };
  const std::string unlocked = "11100", greyed = "00000";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // From the other look, so that the event is what changes it.
    if (row.greys)
      b.bar.EnableButtonsByState();
    else
      b.bar.DisableAllButtons();
    // Stops here if the starting look is wrong, because an event that changed nothing could
    // otherwise seem to have worked.
    ASSERT_EQ(shown(), row.greys ? unlocked : greyed);
    (*row.event)->Raise();
    EXPECT_EQ(shown(), row.greys ? greyed : unlocked);

    // The other look again, then the event while the bar is hidden.
    if (row.greys)
      b.bar.EnableButtonsByState();
    else
      b.bar.DisableAllButtons();
    // Deactivating the bar's object must end its listening, so the look set just before has to
    // survive the event.
    b.bar.Owner().SetActive(false);
    (*row.event)->Raise();
    EXPECT_EQ(shown(), row.greys ? unlocked : greyed) << "a hidden bar does not listen";
    // Shown again for the next row, which sets its own starting look and so does not depend on
    // what this one left behind.
    b.bar.Owner().SetActive(true);
  }
}

TEST(ViewBar, BeforeTheResourceTutorialTheFamilyViewLeavesEveryButtonGreyed) {
  Bar b;
  // The map's own flag is not enough: while the resource tutorial is unfinished, neither the map
  // nor the family button is freed.
  b.Tutorial().IsMapActive = true;
  b.Enter(S::TREE_VIEW);
  EXPECT_FALSE(b.Interactable(b.bar.mapStateButton));
  EXPECT_FALSE(b.Interactable(b.bar.treeStateButton));
}

TEST(ViewBar, AnOpenPopUpHoldsEveryViewButTheVillage) {
  Bar b;
  b.Enter(S::TREE_VIEW);
  b.UnlockEverything();
  *PopUpManager::IsTransactionActive = true;
  // Three refused taps in a row are checked once at the end, since any one that got through would
  // have changed the state.
  b.bar.SetMapViewState();
  b.bar.SetAdministrativeViewState();
  b.bar.SeRoyalDiceViewState();
  EXPECT_EQ(b.State(), S::TREE_VIEW);
  // The village button ignores the open pop-up and also records its game type. The family tap
  // after it is refused again, so the state stays at TYCOON.
  b.bar.SetTycoonViewState();
  EXPECT_EQ(b.State(), S::TYCOON);
  EXPECT_EQ(b.GameType(), "tycoon");
  b.bar.SetTreeViewState();
  EXPECT_EQ(b.State(), S::TYCOON);

  // A view-unlock tutorial lets the buttons through.
  struct UnlockTutorial : IStateTutorialManager {
    bool IsTutorialActive() const override { return true; }
  } tutorial;
  // The pop-up flag is still set here, so it is the registered tutorial alone that lets the map
  // tap through. The registry holds the address of a local object, which is why it is unregistered
  // before the test ends.
  IStateTutorialManager::Register(&tutorial);
  b.bar.SetMapViewState();
  EXPECT_EQ(b.State(), S::MAP_VIEW);
  EXPECT_EQ(b.GameType(), "map");
  IStateTutorialManager::Unregister(&tutorial);
}

TEST(ViewBar, NothingSwitchesWhileTheDiceRollOrInTheLevelFailScreen) {
  Bar b;
  b.Enter(S::TREE_VIEW);
  b.UnlockEverything();
  IDiceController::OnDiceRollStarted->Raise();
  b.bar.SetMapViewState();
  // Unlike an open pop-up, a rolling die holds the village button back as well.
  b.bar.SetTycoonViewState();
  EXPECT_EQ(b.State(), S::TREE_VIEW);
  IDiceController::OnDiceRollEnded->Raise();
  // The same tap that was refused above now works, which shows that the end event lifts the block.
  b.bar.SetMapViewState();
  EXPECT_EQ(b.State(), S::MAP_VIEW);

  b.Enter(S::LEVEL_FAIL);
  b.bar.SetTreeViewState();
  b.bar.SetTycoonViewState();
  b.bar.SeRoyalDiceViewState();
  EXPECT_EQ(b.State(), S::LEVEL_FAIL);
}

TEST(ViewBar, TheCurrentViewsButtonDoesNothing) {
  Bar b;
  b.Enter(S::TREE_VIEW);
  b.UnlockEverything();
  b.bar.SetAdministrativeViewState();
  EXPECT_EQ(b.GameType(), "administrative");
  // A second tap could rewrite the same values unnoticed. The marker in game_type and the count of
  // timer updates make such a write visible.
  int updates = 0;
  GameProgressData::OnTimerUpdated->Add([&] { ++updates; });
  b.Game().progressData->game_type = std::string("marker");
  b.bar.SetAdministrativeViewState();
  EXPECT_EQ(b.GameType(), "marker");
  EXPECT_EQ(updates, 0);
  b.bar.SeRoyalDiceViewState();
  EXPECT_EQ(b.State(), S::ROLL_DICE);
  EXPECT_EQ(b.GameType(), "marker");  // the board writes its own
}

// Holds real events, so that code which subscribes to a substep has something to attach to.
// Nothing in these tests raises them.
struct Substep : ITutorialSubstep {
  eng::SceneEvent<> start, complete;
  eng::SceneEvent<>& OnStartFunctions() override { return start; }
  eng::SceneEvent<>& OnCompleteFunctions() override { return complete; }
};
struct VillageTutorial : ITycoonTutorialManager {
  // Not owned: it points at a substep that belongs to Steps, which must outlive its use.
  const ITutorialSubstep* current = nullptr;
  bool BypassTutorial() const override { return false; }
  const ITutorialSubstep* GetCurrentSubStep() const override { return current; }
};
struct Steps : ITycoonSubStepHolder {
  Substep first;
  void OnLandOwnerChanged(int) override {}
  void StartMissionActivationStep() override {}
  const ITutorialSubstep* TycoonStartSubStep() const override { return &first; }
  bool IsTycoonStartActive() const override { return false; }
};
struct Farm : IVillageBuilding {
  BuildingType Type() const override { return BuildingType::Farm; }
  bool IsUnlocked() const override { return true; }
  double Capacity() const override { return 0; }
  // A height other than zero, so the test can tell that the camera preset takes x and z but not y.
  eng::Vec3 Position() const override { return {140, 12, -60}; }
};
struct Finder : IBuildingFinder {
  Farm farm;
  IVillageBuilding* GetBuildingByType(BuildingType type) override {
    // Other building types give null, so only a request for the farm yields a position.
    return type == BuildingType::Farm ? &farm : nullptr;
  }
  std::vector<IHouse*> Houses() override { return {}; }
  eng::Transform* InitialWorker() const override { return nullptr; }
};

TEST(ViewBar, TheFirstVillageTapAtTheTutorialsStartCentresTheVillageOnTheFarm) {
  Bar b;
  Steps steps;
  VillageTutorial tutorial;
  // Both stubs now hand out the same substep object, which puts the tutorial at its start.
  tutorial.current = &steps.first;
  Finder finder;
  // The stubs are locals declared after the rig and are destroyed before it. They are therefore
  // unregistered at the end, or the bar could still reach them through the registries.
  ITycoonSubStepHolder::Register(&steps);
  ITycoonTutorialManager::Register(&tutorial);
  IBuildingFinder::Register(&finder);
  b.Enter(S::TREE_VIEW);
  b.UnlockEverything();
  b.Game().Mission->CompleteMissionCount = 4;
  b.bar.SetTycoonViewState();
  EXPECT_EQ(b.State(), S::TYCOON);
  // The tap resets the count of completed missions from 4 to 0, besides switching the view.
  EXPECT_EQ(b.Game().Mission->CompleteMissionCount, 0);
  const eng::Vec3 preset = b.view.cameraRig._tycoonState.Position;
  EXPECT_FLOAT_EQ(preset.x, 140);
  // The farm stands at (140, 12, -60) and the preset becomes (140, 0, -60): centred on the ground
  // plan, with the height dropped.
  EXPECT_FLOAT_EQ(preset.y, 0);
  EXPECT_FLOAT_EQ(preset.z, -60);

  // Later taps (the tutorial moved on) leave both alone.
  b.Enter(S::TREE_VIEW);
  // The current substep is left as it was; the test marks the tap as a later one through
  // TycoonStep. The count of 2 must then survive.
  b.Tutorial().TycoonStep = 1;
  b.Game().Mission->CompleteMissionCount = 2;
  b.bar.SetTycoonViewState();
  EXPECT_EQ(b.Game().Mission->CompleteMissionCount, 2);
  ITycoonSubStepHolder::Unregister(&steps);
  ITycoonTutorialManager::Unregister(&tutorial);
  IBuildingFinder::Unregister(&finder);
}

TEST(ViewBar, LockedButtonsShowTheirThresholdsInTheMoneyFormat) {
  Bar b;
  b.Tutorial().MapActiveLimit = 1500;
  b.Tutorial().TycoonActiveLimit = 25000;
  b.Enter(S::TREE_VIEW);
  // Thresholds are shortened: 1500 becomes "1.5K", and 25000 becomes "25K" without a decimal.
  EXPECT_EQ(b.bar.mapStateButton->lockText->Text(), "1.5K");
  EXPECT_EQ(b.bar.tycoonStateButton->lockText->Text(), "25K");
  EXPECT_TRUE(b.bar.mapStateButton->lockObject->ActiveSelf());
  EXPECT_EQ(b.bar.mapStateButton->buttonImage->GetSprite(), b.bar.mapStateButton->_lockedSprite);
  // The current view's button is lifted above the others.
  EXPECT_EQ(b.bar.treeStateButton->canvas->SortingOrder(), 41);
  EXPECT_EQ(b.bar.mapStateButton->canvas->SortingOrder(), 40);
}

TEST(ViewBar, TheSwitchButtonMovesBetweenTheFamilyAndTheMapAndHidesItself) {
  Bar b;
  eng::SceneObject& object = b.scene.CreateRectObject("SwitchButton");
  auto& button = object.AddComponent<eng::Button>();
  auto& label = b.scene.CreateRectObject("Caption", &object.GetTransform()).AddComponent<eng::TextLabel>();
  auto& switcher = object.AddComponent<SwitchButtonHandler>();
  switcher._button = &button;
  switcher._buttonText = &label;
  switcher._gotoMap = std::make_shared<TextSO>("GotoMap");
  switcher._gotoMap->Text = "To the Map";
  switcher._gotoKingdom = std::make_shared<TextSO>("GotoKingdom");
  switcher._gotoKingdom->Text = "To the Kingdom";
  float mapTimer = 0, familyTimer = 0;
  int landAsked = 0;
  double askedAt = 0;
  // The callbacks stand in for the scene's wiring. The two timers record the seconds they are
  // given, and the land callback records when it was asked and answers that no land is selected.
  switcher.SetMapTimeCounter = [&](float s) { mapTimer = s; };
  switcher.SetTimeCounter = [&](float s) { familyTimer = s; };
  switcher.SelectedLandTransform = [&]() -> eng::Transform* {
    ++landAsked;
    askedAt = eng::Time::Now();
    return nullptr;
  };
  b.Enter(S::TREE_VIEW);
  // Switching the object off and on makes the handler choose its caption from the current view,
  // which was entered after the component was added.
  switcher.Owner().SetActive(false);
  switcher.Owner().SetActive(true);
  EXPECT_EQ(label.Text(), "To the Map");
  const double pressed = eng::Time::Now();
  button.OnClick.Invoke();
  EXPECT_TRUE(*SwitchButtonHandler::SwitchedActivated);
  EXPECT_EQ(b.State(), S::MAP_VIEW);
  EXPECT_FLOAT_EQ(mapTimer, 3);
  EXPECT_FALSE(switcher.Owner().ActiveSelf());
  // The selected land is not asked for during the press itself, only after a delay.
  EXPECT_EQ(landAsked, 0);
  b.w.Seconds(0.2);
  EXPECT_EQ(landAsked, 1);
  // The request comes 0.1 s after the press, give or take 1/64 s for the frame it falls in. It has
  // to arrive although the button's object is already inactive, so the delay must not depend on
  // that object being active.
  EXPECT_NEAR(askedAt - pressed, 0.1, 1.0 / 64 + 1e-9);

  // The handler hid itself after the press, so it is shown by hand. Its caption now follows from
  // MAP_VIEW, and the press leads back to the family view with the other timer.
  switcher.Owner().SetActive(true);
  EXPECT_EQ(label.Text(), "To the Kingdom");
  button.OnClick.Invoke();
  EXPECT_EQ(b.State(), S::TREE_VIEW);
  EXPECT_FLOAT_EQ(familyTimer, 3);
  EXPECT_FALSE(switcher.Owner().ActiveSelf());
}

// The board's out-of-dice panels, counted as the bar hides them.
class TestOutOfDice : public eng::Component, public IOutOfDiceUIController {
 public:
  int hidden = 0;
  // Registration follows the component's life in the scene, so the bar can find it from creation
  // until it is destroyed.
  void OnCreate() override { IOutOfDiceUIController::Register(*this, *this); }
  void OnDestroy() override { IOutOfDiceUIController::Unregister(this); }
  void HideAll() override { ++hidden; }
};

TEST(ViewBar, EveryViewButTheDiceBoardHidesTheOutOfDicePanels) {
  Bar b;
  auto& panels = b.scene.CreateObject("OutOfDice").AddComponent<TestOutOfDice>();
  b.w.Frames(1);
  b.Enter(S::TREE_VIEW);
  // The count grows by one for each view entered and skips the dice board: 1, still 1, then 2 and
  // 3.
  EXPECT_EQ(panels.hidden, 1);
  b.Enter(S::ROLL_DICE);
  EXPECT_EQ(panels.hidden, 1) << "the board keeps its panels";
  b.Enter(S::MAP_VIEW);
  EXPECT_EQ(panels.hidden, 2);
  b.Enter(S::TYCOON);
  EXPECT_EQ(panels.hidden, 3);
}

TEST(ViewBar, TheArrowBobsBetweenThreeHundredAndTwoHundredAboveItsAnchor) {
  Bar b;
  StateSelectionUIHandler& arrow = b.view.viewBar.arrow;
  // Heights are measured from the parent's world position, so the check does not depend on where
  // the bar lies on the screen.
  const float anchor = arrow._parentTransform->Position().y;
  eng::Transform& image = arrow._arrowImage->GetTransform();
  arrow.Owner().SetActive(true);
  // Activation puts the image at the top of its path at once, before any time has passed.
  EXPECT_FLOAT_EQ(image.Position().y - anchor, 300);
  // One way takes half a second, from 300 down to 200, and the next half second brings it back up.
  b.w.Seconds(0.5);
  EXPECT_NEAR(image.Position().y - anchor, 200, 0.01);
  b.w.Seconds(0.5);
  EXPECT_NEAR(image.Position().y - anchor, 300, 0.01);
  arrow.Owner().SetActive(false);
  // Hiding the arrow must also end its endless movement, or the tween would go on working on a
  // hidden image.
  EXPECT_FALSE(eng::tw::IsTweening(image));
}

}  // namespace
