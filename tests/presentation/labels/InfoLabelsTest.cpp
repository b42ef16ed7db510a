// The info labels of the game scene: the calendar date, the time button, the
// family view's areas, the map stage and the capital's info, the version, and
// the house panel's water.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/neighbours/IBuildingManager.h"
#include "core/neighbours/IQuillonEventManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/TimeData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiActions.h"
#include "presentation/labels/StatLineHandler.h"
#include "presentation/labels/WaterConsumptionTextHandler.h"
#include "tests/presentation/scene/PresentationRig.h"

namespace {

using S = GameStates;

// Returns a reference into the current save, so the tests can change the data that the labels
// read.
GameData& Game() {
  return *GlobalVariables::GameData.Get();
}

// A missing label gives a text of its own, so a failed comparison tells it apart from a label that
// is empty.
std::string Text(const eng::Ref<eng::TextLabel>& label) {
  return label ? label->Text() : "(no label)";
}

// The year is written without padding: 845 stays three digits and 1000 takes four, while day and
// month are filled up to two, as in 03/07/845.
TEST(YearTextHandler, YearsBelow1000ShowThreeDigits) {
  struct Case {
    eng::DateTime date;
    const char* shown;
  };
  const Case cases[] = {
      {eng::DateTime(845, 3, 7), "03/07/845"},     {eng::DateTime(600, 1, 1), "01/01/600"},
      {eng::DateTime(999, 12, 31), "12/31/999"},   {eng::DateTime(1000, 1, 1), "01/01/1000"},
      {eng::DateTime(1203, 11, 20), "11/20/1203"},
  };
  for (const Case& c : cases) EXPECT_EQ(YearTextHandler::FormatDate(c.date), c.shown);
}

TEST(YearTextHandler, FollowsTheCalendarWhileTheFamilyViewIsShown) {
  eng::testing::TestWorld w;
  PresentationRig b = PresentationRig::Build(w);
  YearTextHandler& date = b.view.labels.date;
  b.To(S::TREE_VIEW);
  w.Frames(3);  // a day passes every third frame
  EXPECT_EQ(Text(date._text), "01/02/600");
  // The family view is hidden in the map: a new day does not reach the label.
  b.To(S::MAP_VIEW);
  // The day is advanced and announced by hand, so the date event surely fires while the label's
  // view is hidden.
  Game().Time->IncreaseDay();
  TimeManager::OnDateChange->Raise();
  EXPECT_EQ(Text(date._text), "01/02/600");
  b.To(S::TREE_VIEW);
  // The label catches up from the save: it showed 01/02, missed 01/03 in the map, and the day that
  // passes in these three frames makes it 01/04.
  w.Frames(3);
  EXPECT_EQ(Text(date._text), "01/04/600");
}

TEST(TimeHandler, TheButtonStopsTimeByHandAndTheIconShowsWhetherTimeRuns) {
  eng::testing::TestWorld w;
  PresentationRig b = PresentationRig::Build(w);
  TimeHandler& handler = b.view.labels.timeHandler;
  // Reads the sprite anew at each call, so the same helper serves before and after every change of
  // the icon.
  const auto icon = [&handler] { return handler.Icon->GetSprite(); };
  EXPECT_EQ(b.core.time._timeHandler.Get(), &handler) << "the calendar's time button";
  b.To(S::TREE_VIEW);
  EXPECT_EQ(icon(), handler.PlayIcon) << "the calendar plays time and refreshes the icon";

  eng::testing::UiActions ui(w.Driver());
  ui.Press(b.view.labels.timeButton);
  EXPECT_TRUE(handler.ManualTimeStop);
  EXPECT_FALSE(b.core.time.IsTimeActive());
  EXPECT_EQ(icon(), handler.StopIcon);
  // The date is compared across two seconds. In the tree view a day passes every third frame, so a
  // calendar that still ran would have moved on.
  const eng::DateTime stopped = Game().Time->CurrentDate;
  w.Seconds(2);
  EXPECT_EQ(Game().Time->CurrentDate, stopped);

  ui.Press(b.view.labels.timeButton);
  EXPECT_TRUE(b.core.time.IsTimeActive());
  EXPECT_EQ(icon(), handler.PlayIcon);
  // Time stopped by a panel shows the stop icon too, without the manual flag.
  b.core.time.StopTime();
  // The first press raised this flag, so it must have been lowered again since. It tells a stop by
  // the player from a stop by other code, while the icon looks the same for both.
  EXPECT_FALSE(handler.ManualTimeStop);
  EXPECT_EQ(icon(), handler.StopIcon);
}

TEST(TreeCanvasHandler, TheTitleMovesBelowTheMissionTabOnceMissionsRun) {
  // The event outlives the world, whose handler leaves it at the end.
  eng::Event<> newMission;
  eng::testing::TestWorld w;
  PresentationRig b = PresentationRig::Build(w);
  TreeCanvasHandler& tree = b.view.labels.treeCanvas;
  // The handler is subscribed before its view is shown, and the test relies on the subscription
  // lasting through the later hiding and showing.
  tree.Refresh().Follow(newMission);
  b.To(S::TREE_VIEW);
  EXPECT_EQ(tree.TitleArea->AnchoredPosition(), (eng::Vec2{53.5f, -260}));
  // Read after the first layout and compared again after the event, so a layout that shifted the
  // date sideways would be noticed.
  const float timeX = tree.TimeArea->AnchoredPosition().x;
  EXPECT_EQ(tree.TimeArea->AnchoredPosition(), (eng::Vec2{timeX, -390})) << "the date keeps its x";

  Game().Tutorial->MissionsActivated = true;
  newMission.Raise();
  // The title drops by 130, from -260 to -390. The date stands at -390 in both layouts, so of the
  // two areas it is the title that changes its height.
  EXPECT_EQ(tree.TitleArea->AnchoredPosition(), (eng::Vec2{53.5f, -390}));
  EXPECT_EQ(tree.TimeArea->AnchoredPosition(), (eng::Vec2{timeX, -390}));
  EXPECT_FLOAT_EQ(tree.TimeArea->LocalPosition().z, 0);

  // Hidden with its view, it does not follow the event; shown again, it places the areas.
  Game().Tutorial->MissionsActivated = false;
  b.To(S::MAP_VIEW);
  newMission.Raise();
  // The flag already asks for the upper place, yet the title stays at -390 because the hidden
  // handler did not hear the event.
  EXPECT_EQ(tree.TitleArea->AnchoredPosition(), (eng::Vec2{53.5f, -390}));
  b.To(S::TREE_VIEW);
  EXPECT_EQ(tree.TitleArea->AnchoredPosition(), (eng::Vec2{53.5f, -260}));
  // Without both areas nothing moves.
  tree.TimeArea = nullptr;
  Game().Tutorial->MissionsActivated = true;
  // With missions running the title would belong at -390. It stays at -260, so a missing date area
  // stops the title from moving as well.
  tree.SetLayout();
  EXPECT_EQ(tree.TitleArea->AnchoredPosition(), (eng::Vec2{53.5f, -260}));
}

TEST(MapViewLabels, TheStageNameFollowsTheLandLevel) {
  eng::testing::TestWorld w;
  PresentationRig b = PresentationRig::Build(w);
  StageChangeTextHandler& stage = b.view.labels.stage;
  b.To(S::MAP_VIEW);
  EXPECT_EQ(Text(stage._stageText), "The Brightwind Marches");
  // The level is changed while the map is hidden, because the stage name is written when the map
  // view is shown.
  b.To(S::TREE_VIEW);
  Game().Map->CurrentLandLevel = LandLevel::Level3;
  b.To(S::MAP_VIEW);
  EXPECT_EQ(Text(stage._stageText), "The Dreadmire Reaches");
  stage._dreadmireText = nullptr;
  // Called directly to write the label again without leaving the map.
  stage.OnEnable();
  EXPECT_EQ(Text(stage._stageText), "[Dreadmire Text Missing]");
  // Level4 takes the Brightwind text again, unlike Level3. Both texts are null by now, so the
  // placeholder that appears shows which of them was looked up.
  Game().Map->CurrentLandLevel = LandLevel::Level4;
  stage._brigthwindText = nullptr;
  stage.OnEnable();
  EXPECT_EQ(Text(stage._stageText), "[Brightwind Text Missing]");
}

TEST(MapViewLabels, InABGroup2EveryDigit2OfTheCapitalTextReads3) {
  const auto text = std::make_shared<TextSO>("CapitalInfo");
  text->Text = "Stage 2 of 12, year 2022";
  // The replacement works on single digits, not on numbers: in group 2 the 12 becomes 13 and 2022
  // becomes 3033. Groups 0 and 1 show the text as it was written.
  for (const auto& [group, shown] :
       {std::pair{0, "Stage 2 of 12, year 2022"}, std::pair{1, "Stage 2 of 12, year 2022"},
        std::pair{2, "Stage 3 of 13, year 3033"}}) {
    eng::testing::TestWorld w;
    PresentationRig b = PresentationRig::Build(w);
    CapitalInfoTextHandler& capital = b.view.labels.capitalInfo;
    // The group is set before OnEnable because the label's text is made there, and a later change
    // would not show until the next call.
    GlobalVariables::RemoteConfig.Get()->DefaultControlGroup = group;
    capital._capitalInfoText = text;
    capital.OnEnable();
    EXPECT_EQ(Text(capital._text), shown) << group;
  }
}

TEST(MapViewLabels, TheCapitalTextWithoutItsAssetIsEmptiedWithAWarning) {
  eng::testing::TestWorld w;
  PresentationRig b = PresentationRig::Build(w);
  CapitalInfoTextHandler& capital = b.view.labels.capitalInfo;
  b.To(S::MAP_VIEW);
  EXPECT_EQ(Text(capital._text), "The capital waits at the end of Stage 2. Take it to found your village.");
  capital._capitalInfoText = nullptr;
  capital.OnEnable();
  EXPECT_EQ(Text(capital._text), "");
  // Exactly one warning also means that entering the map with the asset in place logged none.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Warning,
                           "The appropriate TextSO is not assigned for the current game state."),
            1);
}

TEST(VersionText, ShowsTheVersionAndTheABGroup) {
  eng::testing::TestWorld w;
  PresentationRig b = PresentationRig::Build(w);
  // The figure after the underscore is the control group, here 0 from the start. The label is
  // looked up by its path in the scene, so renaming the canvas or the object breaks this test.
  EXPECT_EQ(w.Find<eng::TextLabel>("MainMenuCanvas/VersionText")->Text(), "v1.0.0_0");
  GlobalVariables::RemoteConfig.Get()->DefaultControlGroup = 2;
  // Changing the group does not rewrite the label by itself in this test; enabling the handler
  // again does, and the ending goes from _0 to _2.
  b.view.labels.version.OnEnable();
  EXPECT_EQ(w.Find<eng::TextLabel>("MainMenuCanvas/VersionText")->Text(), "v1.0.0_2");
}

// The village's building panels with a selected building, and the village-upgrade event's water.
struct Panels : IBuildingManager, IQuillonEventManager {
  // Null stands for no open panel. The pointer does not own the building, so whatever it points at
  // must live as long as it is used.
  IVillageBuilding* selected = nullptr;
  // Starts at -1, a value no consumption in the test gives, so a figure that was never sent cannot
  // pass for a real one.
  int water = -1;
  void ActivateTabHandler(IVillageBuilding&) override {}
  IVillageBuilding* SelectedBuilding() const override { return selected; }
  void SendPopupEvent(const PopupEventData&) override {}
  void SendCollectEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, int, int) override {}
  void InitAttackEventData() override {}
  void SendLandActionEvent(int, bool, bool) override {}
  void SetTycoonEventWater(int value) override { water = value; }
};
struct House : IHouse {
  float consumption = 0;
  BuildingType Type() const override { return BuildingType::House; }
  bool IsUnlocked() const override { return true; }
  double Capacity() const override { return 0; }
  // The figure comes from a plain field, so a test can change the consumption of a house that is
  // already selected.
  float GetWaterConsumption() const override { return consumption; }
};
// Has no water figure at all, so the handler must recognise a house before it asks for the
// consumption.
struct Farm : IVillageBuilding {
  BuildingType Type() const override { return BuildingType::Farm; }
  bool IsUnlocked() const override { return true; }
  double Capacity() const override { return 0; }
};

TEST(WaterConsumptionTextHandler, AHousePanelShowsItsWaterInKilolitres) {
  // The event outlives the world, whose handler leaves it at the end.
  eng::Event<> buildViewUpgrade;
  eng::testing::TestWorld w;
  Panels panels;
  // One object plays both managers, and each cast picks the interface under which it is
  // registered. Both are registered before the handler exists, so it can find them from its first
  // frame on.
  IBuildingManager::Register(static_cast<IBuildingManager*>(&panels));
  IQuillonEventManager::Register(static_cast<IQuillonEventManager*>(&panels));
  eng::SceneObject& object = w.NewScene().CreateRectObject("WaterText");
  auto& label = object.AddComponent<eng::TextLabel>();
  label.SetText("-");
  auto& handler = object.AddComponent<WaterConsumptionTextHandler>();
  handler.Refresh().Follow(buildViewUpgrade);
  w.Frames(1);
  EXPECT_EQ(label.Text(), "-") << "no panel open";

  House house;
  house.consumption = 3.5f;
  panels.selected = &house;
  buildViewUpgrade.Raise();
  EXPECT_EQ(label.Text(), "3.5 kL");
  EXPECT_EQ(panels.water, 3) << "truncated for the analytics event";
  house.consumption = 12;
  // Switching the object off and on makes the handler write again without the event. 12 is shown
  // with no decimals, where 3.5 keeps its one.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(label.Text(), "12 kL");

  Farm farm;
  panels.selected = &farm;
  buildViewUpgrade.Raise();
  EXPECT_EQ(label.Text(), "12 kL") << "another building changes nothing";
  // The 12 was sent when the object was switched on again with the house selected; the farm sends
  // nothing over it.
  EXPECT_EQ(panels.water, 12);
}

TEST(StatLineHandler, BarColourValuePlaceAndChangeText) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  eng::SceneObject& line = scene.CreateRectObject("StatLine");
  auto& handler = line.AddComponent<StatLineHandler>();
  auto& bar = scene.CreateRectObject("Fill", &line.GetTransform()).AddComponent<eng::Image>();
  auto& change = scene.CreateRectObject("Change", &line.GetTransform()).AddComponent<eng::TextLabel>();
  auto& value = scene.CreateRectObject("Value", &line.GetTransform()).AddComponent<eng::TextLabel>();
  handler._fillBar = &bar;
  handler._changeText = &change;
  handler._statText = &value;
  handler._statTextTransform = &value.GetTransform();
  // The height of 7 is set beforehand to show that SetData moves the number sideways and leaves
  // its y alone.
  value.GetTransform().SetLocalPosition({0, 7, 0});
  w.Frames(1);

  struct Case {
    int stat;
    eng::Color colour;
    float x;
  };
  // The cases sit on the borders: up to 25 is low, 26 to 50 middle, 51 and above high. The number
  // moves 3.95 per point, so 25 gives -45.5 and 26 gives -41.55. It is held between -85 and 230:
  // at 95 the same step would give 231.
  const Case cases[] = {
      {0, handler._lowStatColor, -85},       {15, handler._lowStatColor, -85},
      {25, handler._lowStatColor, -45.5f},   {26, handler._midStatColor, -41.55f},
      {50, handler._midStatColor, 53.25f},   {51, handler._highStatColor, 57.2f},
      {94, handler._highStatColor, 227.05f}, {95, handler._highStatColor, 230},
      {100, handler._highStatColor, 230},
  };
  for (const Case& c : cases) {
    handler.SetData(c.stat, 0);
    EXPECT_FLOAT_EQ(bar.FillAmount(), c.stat / 100.0f) << c.stat;
    EXPECT_EQ(bar.GetColor(), c.colour) << c.stat;
    EXPECT_EQ(value.Text(), std::to_string(c.stat));
    EXPECT_NEAR(value.GetTransform().LocalPosition().x, c.x, 0.001) << c.stat;
    EXPECT_FLOAT_EQ(value.GetTransform().LocalPosition().y, 7) << "y stays";
  }
  handler.SetData(40, 0);
  EXPECT_EQ(change.Text(), "0");
  EXPECT_EQ(change.GetColor(), handler._neutralChangeColor);
  handler.SetData(40, 6);
  EXPECT_EQ(change.Text(), "+6");
  EXPECT_EQ(change.GetColor(), handler._positiveChangeColor);
  // A loss has no colour of its own but uses the one for low stats. The minus comes with the
  // number, while a gain gets its plus added.
  handler.SetData(40, -4);
  EXPECT_EQ(change.Text(), "-4");
  EXPECT_EQ(change.GetColor(), handler._lowStatColor);

  // Missing widgets are skipped.
  StatLineHandler& bare = scene.CreateRectObject("Bare").AddComponent<StatLineHandler>();
  // No expectation follows: the test passes if the call returns although none of the four widget
  // fields is set.
  bare.SetData(50, 3);
}

}  // namespace
