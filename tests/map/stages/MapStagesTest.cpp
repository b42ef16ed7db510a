// The map's stages in the game scene, on a new game with the shipped map:
// the stage buttons and their captions, the arrow and its transparency, the
// opening of each stage (its level, its key land's new owner, its
// tutorials), the stage texts, the area's place by view, the far city's
// place by stage and the map's per-second resource hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/neighbours/ICastleTextHandler.h"
#include "core/neighbours/IIncomeManager.h"
#include "core/neighbours/IMapAreaController.h"
#include "core/neighbours/IMapTutorialManager.h"
#include "core/neighbours/IPopulationManager.h"
#include "core/save/TutorialData.h"
#include "core/state/RemoteConfig.h"
#include "court/actions/ActionManager.h"
#include "engine/render/SpriteRenderer.h"
#include "map/stages/LastLandPositionChanger.h"
#include "map/stages/MapAreaController.h"
#include "map/stages/StageUnlockHandler.h"
#include "presentation/labels/TextConverter.h"
#include "presentation/popup/PopUpManager.h"
#include "tests/map/lands/MapFixture.h"

namespace {

// The map tutorials the stage openings start, in order.
class HeardTutorials : public IMapTutorialManager {
 public:
  // Keeps the calls in the order they arrive, so a test can compare the whole sequence and notice
  // a tutorial that is extra, missing or early.
  std::vector<std::string> started;
  void StartStage2OpenTutorial() override { started.push_back("stage 2"); }
  void StartStage3OpenTutorial() override { started.push_back("stage 3"); }
  void StartStage4OpenTutorial() override { started.push_back("stage 4"); }
  void OnMapTycoonTutorialActivation() override { started.push_back("map village"); }
};

// The kingdom ticks that the map's resource hook runs.
class HeardTicks : public IIncomeManager, public IPopulationManager {
 public:
  // Counts calls rather than amounts, which is why both rates below can stay at zero.
  int income = 0, population = 0;
  int GetIncomePerSecond() const override { return 0; }
  int GetPopulationPerSecond() const override { return 0; }
  void GenerateIncome() override { ++income; }
  void GeneratePopulation() override { ++population; }
};

// Puts the game in map view with the tutorial recorder in place and counts the arrow
// announcements. The helpers look the handlers up by stage on each call, so the tests hold no
// pointers to them.
class MapStagesTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // Registered before the change of view, so that a tutorial started by that change would be
    // heard too.
    IMapTutorialManager::Register(&tutorials_);
    IStageUnlockHandler::OnArrowActiveChange->Add([this] { ++arrowChanges_; });
    ChangeState(GameStates::MAP_VIEW);
  }
  void TearDown() override { IMapTutorialManager::Unregister(&tutorials_); }

  StageUnlockHandler& Handler(int level) {
    for (StageUnlockHandler* h : Lands().Map()->GetComponentsInChildren<StageUnlockHandler>(true))
      if (static_cast<int>(h->_selectedLevel) == level) return *h;
    // Records the failure without stopping, since a fatal gtest assertion cannot be used in a
    // function that returns a value. Some handler still has to be returned, so the next line falls
    // back on the first one found.
    ADD_FAILURE() << "no handler for stage " << level;
    return *Lands().Map()->GetComponentInChildren<StageUnlockHandler>(true);
  }
  MapAreaController& Area() { return *Lands().Map()->GetComponentInChildren<MapAreaController>(true); }
  bool ButtonShown(int level) { return Handler(level)._infoButtonObject->ActiveInHierarchy(); }
  bool ArrowShown(int level) { return Handler(level)._arrow->ActiveInHierarchy(); }
  // The text asset the stage button shows.
  const TextSO* Caption(int level) {
    // Returns the asset's address. Explores and Unlocks compare it by identity, so they tell the
    // two captions apart even if their words were the same in some language.
    return Handler(level)._infoButtonText->GetComponent<TextConverter>()->TextHolder.get();
  }
  bool Explores(int level) { return Caption(level) == Handler(level).exploreText.get(); }
  bool Unlocks(int level) { return Caption(level) == Handler(level).unlockText.get(); }
  // Goes through the tile instead of writing to its record, because the handlers refresh when a
  // land changes hands.
  void Take(int id) { Tile(id).ChangeLandOwner(KingdomFamily::DERADUR, true, false); }
  // Calls the handler directly and not through the button, so a press reaches it whether or not
  // the button is visible.
  void Press(int level) { Handler(level).OnInfoButtonClicked(); }
  void SetGroup(int group) { GlobalVariables::RemoteConfig.Get()->DefaultControlGroup = group; }
  int Level() { return static_cast<int>(Map().CurrentLandLevel); }

  HeardTutorials tutorials_;
  int arrowChanges_ = 0;
};

// Land 16 is the key of stage one. Taking any other land leaves the caption as it was; taking the
// key changes the caption and shows the arrow, while the later stages keep their buttons hidden.
TEST_F(MapStagesTest, StageOneExploresUntilLand16IsOursThenInvitesToUnlock) {
  ASSERT_EQ(Level(), 1);
  EXPECT_TRUE(ButtonShown(1));
  for (int level : {2, 3, 4}) EXPECT_FALSE(ButtonShown(level)) << level;
  EXPECT_TRUE(Explores(1));
  EXPECT_FALSE(ArrowShown(1));
  EXPECT_EQ(IMapAreaController::Current(), &Area());
  EXPECT_FALSE(IMapAreaController::Current()->GetActiveTutorialArrow()->ActiveInHierarchy());

  // Another land changing hands refreshes every handler: still exploring.
  arrowChanges_ = 0;
  Take(2);
  EXPECT_TRUE(Explores(1));
  EXPECT_EQ(arrowChanges_, 1) << "the current stage's handler announces its arrow every time";
  Take(16);
  EXPECT_TRUE(Unlocks(1));
  EXPECT_TRUE(ArrowShown(1));
  // One announcement for land 2 and one for land 16, counted from the reset above. The handlers of
  // the other stages add none.
  EXPECT_EQ(arrowChanges_, 2);
  for (int level : {2, 3, 4}) EXPECT_FALSE(ButtonShown(level)) << level;
  // The decision engine's map step waits on that arrow.
  EXPECT_EQ(IMapAreaController::Current()->GetActiveTutorialArrow(), Handler(1)._arrow.Get());
  EXPECT_EQ(Faults(), 0);
}

TEST_F(MapStagesTest, APressDuringAPopUpDoesNothingAndAPressThatCannotRiseOpensTheStageInformation) {
  eng::SceneObject* info = Lands()._stateInfoCanvas.Get();
  ASSERT_NE(info, nullptr);
  Take(16);
  // Land 16 is already taken, so the stage could rise now. The flag alone is what holds this press
  // back.
  PopUpManager::IsTransactionActive = true;
  Press(1);
  EXPECT_EQ(Level(), 1);
  EXPECT_FALSE(info->ActiveSelf());
  PopUpManager::IsTransactionActive = false;

  // Losing the key land takes the stage back to exploring, and the same button then opens the
  // information canvas instead of the next stage.
  Tile(16).ChangeLandOwner(KingdomFamily::IRONVALE, true, false);
  Press(1);
  EXPECT_EQ(Level(), 1) << "exploring does not rise";
  EXPECT_TRUE(info->ActiveSelf());
  EXPECT_TRUE(tutorials_.started.empty());
}

TEST_F(MapStagesTest, OpeningStageTwoHandsLand38ToBrightwindAndUnlocksItsTiles) {
  // Starts away from 1, so the check after the opening proves that the ratio was really set.
  Game().DiplomacyBalanceRatio = 0.4f;
  // These three values are read before the opening and must come out unchanged: the handover to
  // Brightwind alters the owner and neither pays nor charges anyone.
  const double money = Record(38).MoneyDouble, people = Record(38).PopulationDouble;
  const float multiplier = Lands().LandTakenRewardMultiplier;
  ASSERT_TRUE(Tile(17).GetLandData()->Level == LandLevel::Level2);
  Take(16);
  Press(1);
  EXPECT_EQ(Level(), 2);
  EXPECT_FLOAT_EQ(Game().DiplomacyBalanceRatio, 1);
  EXPECT_EQ(Tile(38).KingdomFamily(), KingdomFamily::BRIGHTWIND);
  EXPECT_EQ(Record(38).Family, KingdomFamily::BRIGHTWIND);
  EXPECT_DOUBLE_EQ(Record(38).MoneyDouble, money) << "no resource change";
  EXPECT_DOUBLE_EQ(Record(38).PopulationDouble, people);
  EXPECT_FLOAT_EQ(Lands().LandTakenRewardMultiplier, multiplier) << "no reward multiplier";
  EXPECT_EQ(tutorials_.started, std::vector<std::string>{"map village"});
  // The stage-2 handler takes over and explores until land 38 is ours.
  EXPECT_FALSE(ButtonShown(1));
  EXPECT_TRUE(ButtonShown(2));
  EXPECT_TRUE(Explores(2));
  // Land 38 is to stage two what land 16 was to stage one. It has to be won from Brightwind, which
  // received it a moment ago.
  Take(38);
  EXPECT_TRUE(Unlocks(2));
  EXPECT_EQ(Faults(), 0);
}

// Opens stages two, three and four in one go for each control group and compares the full list of
// tutorials.
TEST_F(MapStagesTest, EachOpeningStartsItsTutorialsByGroup) {
  struct Case {
    int group;
    std::vector<std::string> started;  // stages 2, 3 and 4 opened in turn
  };
  // In groups 0 and 1 the village comes with stage two and stage three has its own tutorial. In
  // group 2 the village moves to stage three and takes that tutorial's place, so "stage 3" never
  // appears there.
  for (const Case& c :
       {Case{0, {"map village", "stage 3", "stage 4"}}, Case{1, {"map village", "stage 3", "stage 4"}},
        Case{2, {"stage 2", "map village", "stage 4"}}}) {
    SCOPED_TRACE(c.group);
    SetGroup(c.group);
    tutorials_.started.clear();
    // From the second case on, the map is still at stage four from the case before. Going back to
    // level 1 lets the same key lands, 16, 38 and 60, open the stages again.
    Map().SetCurrentLandLevel(LandLevel::Level1);
    Take(16);
    Press(1);
    Take(38);
    Press(2);
    Take(60);
    Press(3);
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(tutorials_.started, c.started);
    EXPECT_EQ(Tile(88).KingdomFamily(), KingdomFamily::DREADMIRE);
    // Stage 4 is the last: the button always explores.
    OwnAll(KingdomFamily::DERADUR);
    // With the whole map in the player's hands, land 88 is taken through its tile so that the
    // handlers refresh. There is no fifth stage to unlock, so the caption stays on exploring and
    // the press below leaves the level at 4.
    Take(88);
    EXPECT_TRUE(ButtonShown(4));
    EXPECT_TRUE(Explores(4));
    EXPECT_FALSE(ArrowShown(4));
    Press(4);
    EXPECT_EQ(Level(), 4);
  }
}

// Transparency is separate from presence: the arrow object stays active in all four cases and just
// its alpha changes. Group 2 sees it before the village opens, the other groups after.
TEST_F(MapStagesTest, AtStageTwoTheArrowIsTransparentUntilTheVillageOpensExceptInGroupTwo) {
  Take(16);
  Press(1);
  Take(38);
  ASSERT_TRUE(ArrowShown(2));
  struct Case {
    int group;
    bool village;
    float alpha;
  };
  for (const Case c : {Case{0, false, 0}, Case{1, false, 0}, Case{2, false, 1}, Case{0, true, 1}}) {
    SCOPED_TRACE(testing::Message() << c.group << " " << c.village);
    SetGroup(c.group);
    Game().Tutorial->IsTycoonActive = c.village;
    // Called by hand, because the group and the village flag are plain values here and setting
    // them tells the handler nothing.
    Handler(2).SetArrowVisibility();
    EXPECT_TRUE(ArrowShown(2)) << "present either way";
    EXPECT_FLOAT_EQ(Handler(2).ArrowImage()->GetColor().a, c.alpha);
  }
}

TEST_F(MapStagesTest, CloudSpritesSortOverTheMapInHierarchyOrder) {
  const auto clouds = Handler(1).Owner().GetComponentsInChildren<eng::SpriteRenderer>(false);
  // With fewer than two sprites there would be no order to test, and the loop could pass on an
  // empty list.
  ASSERT_GE(clouds.size(), 2u);
  for (std::size_t i = 0; i < clouds.size(); ++i)
    EXPECT_EQ(clouds[i]->sortingOrder, 9999 + static_cast<int>(i)) << i;
}

// At level 3 the texts of stages 3 and 4 are on and those of 1 and 2 off, so the current stage
// counts among those to come. Changing the view moves the area along y alone, between 1 and -1.
TEST_F(MapStagesTest, TheAreaShowsTheTextsOfTheStagesToComeAndMovesByView) {
  Map().SetCurrentLandLevel(LandLevel::Level3);
  for (int level = 1; level <= 4; ++level)
    EXPECT_EQ(Area().FindStage(static_cast<LandLevel>(level))->StageText->ActiveSelf(), level >= 3) << level;
  EXPECT_EQ(Area().GetTransform().Position(), eng::Vec3(0, 1, 0));
  ChangeState(GameStates::TREE_VIEW);
  EXPECT_EQ(Area().GetTransform().Position(), eng::Vec3(0, -1, 0));
  ChangeState(GameStates::MAP_VIEW);
  EXPECT_EQ(Area().GetTransform().Position(), eng::Vec3(0, 1, 0));
  // A stage without an entry has neither focus button nor arrow.
  Map().SetCurrentLandLevel(LandLevel::Level5);
  EXPECT_EQ(Area().GetActiveFocusButton(), nullptr);
  EXPECT_EQ(Area().GetActiveTutorialArrow(), nullptr);
}

// The level serves as the index into the positions, held at the last one. With markers at x = 0,
// 10 and 20, level 1 gives 10, level 2 gives 20, and level 4 would be index 4 but stays at index
// 2, again 20.
TEST_F(MapStagesTest, TheFarCityTakesThePositionOfTheStageAndTheLastOneBeyond) {
  eng::Scene& scene = Lands().Owner().OwnerScene();
  std::vector<eng::SceneObject*> markers;
  for (int i = 0; i < 3; ++i) {
    markers.push_back(&scene.CreateObject("Marker " + std::to_string(i)));
    markers.back()->GetTransform().SetPosition({10.0f * static_cast<float>(i), 0, 5});
  }
  for (const auto& [level, index] : std::vector<std::pair<LandLevel, int>>{
           {LandLevel::Level1, 1}, {LandLevel::Level2, 2}, {LandLevel::Level4, 2}}) {
    SCOPED_TRACE(static_cast<int>(level));
    Map().SetCurrentLandLevel(level);
    eng::SceneObject& moved = scene.CreateObject("Moved");
    // Kept inactive until the positions are filled in. On an active object the component could
    // start with an empty list.
    moved.SetActive(false);
    auto& changer = moved.AddComponent<LastLandPositionChanger>();
    for (eng::SceneObject* m : markers) changer.positions.emplace_back(m->GetTransform());
    moved.SetActive(true);
    w_.Frames(1);
    EXPECT_EQ(moved.GetTransform().Position(),
              markers[static_cast<std::size_t>(index)]->GetTransform().Position());
  }
}

// A castle's texts as the map's stage controller reaches them: counted.
class CountedCastleTexts : public ICastleTextHandler {
 public:
  // Points to a counter owned by the test and must be set before the event, since it is
  // dereferenced without a check. The three components share one counter.
  int* floated = nullptr;
  bool IsVissible() const override { return Owner().ActiveInHierarchy(); }
  void GeneratePopulationTextObject() override { ++*floated; }
};

TEST_F(MapStagesTest, EachResourceEventFloatsTheCastleTextsAndRunsOneTickWithoutTheTickEvents) {
  HeardTicks ticks;
  // One object serves both registries. Each cast picks the base that the registry expects, since
  // the two interfaces are separate parts of the same object.
  IIncomeManager::Register(static_cast<IIncomeManager*>(&ticks));
  IPopulationManager::Register(static_cast<IPopulationManager*>(&ticks));
  int floated = 0;
  for (int id : {1, 38, 5}) Tile(id).Owner().AddComponent<CountedCastleTexts>().floated = &floated;
  // Only the player's lands that are seen float a text: land 38 is hidden, land 5 a rival's.
  Own(38, KingdomFamily::DERADUR);
  Own(5, KingdomFamily::IRONVALE);
  Tile(38).Owner().SetActive(false);
  // Raised by hand in place of the per-second source. Of the three lands, 38 is the player's but
  // inactive and 5 is visible but a rival's, so a count of 1 can only come from land 1.
  ActionManager::OnMapResourceGeneration->Raise();
  EXPECT_EQ(floated, 1) << "land 1 only";
  EXPECT_EQ(ticks.income, 1);
  EXPECT_EQ(ticks.population, 1);
  // A second event adds exactly one more income tick, so the ticks follow the events one to one
  // and do not build up.
  ActionManager::OnMapResourceGeneration->Raise();
  EXPECT_EQ(ticks.income, 2);
  IIncomeManager::Unregister(&ticks);
  IPopulationManager::Unregister(&ticks);
}
}  // namespace
