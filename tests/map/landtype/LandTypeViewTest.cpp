// The land type view in the game scene, for the land a stand-in land panel
// has selected: the objects and the four slots of the land's type.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/neighbours/ILandCanvasHandler.h"
#include "map/landtype/LandTypeLayout.h"
#include "tests/map/lands/MapFixture.h"

namespace {

using map_test::MapTest;

// The land panel's selection, as the map's land tap would set it.
class SelectingCanvas : public eng::Component, public ILandCanvasHandler {
 public:
  // Null is the no-selection case that Open(0) sets up; otherwise it points at a tile of the
  // scene, which this class does not own.
  ILand* selected = nullptr;
  void OnCreate() override { ILandCanvasHandler::Register(*this, *this); }
  ILand* SelectedLand() const override { return selected; }
  float GetKingdomChancePossibility(ILand&) override { return 0; }
  void SetWarningState() override {}
};

class LandTypeViewTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // The scene owns the canvas and canvas_ merely borrows it. The base SetUp has to come first,
    // because it loads the scene that front() returns here.
    canvas_ = &w_.Engine()
                   .Scenes()
                   .LoadedScenes()
                   .front()
                   ->CreateObject("LandCanvas")
                   .AddComponent<SelectingCanvas>();
    w_.Frames(1);
    ChangeState(GameStates::MAP_VIEW);
  }
  LandStateUIBehaviour& View() { return *map_->hud.landType; }
  // Shows the view for the land (none: no selection).
  void Open(int land) {
    // Id 0 can stand for no selection because the land ids start at 1. An id without a tile fails
    // the test inside Tile().
    canvas_->selected = land ? &Tile(land) : nullptr;
    // Nothing here tells the view that the selection changed. Switching its object off and on
    // makes it read the selection again; without the first call an already active view would stay
    // as it was.
    View().Owner().SetActive(false);
    View().Owner().SetActive(true);
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    // ActiveSelf reads the object's own switch, whatever its parents do. The names come in the
    // order of allManagedObjects, so an expected list has to follow that order too.
    for (const auto& object : View().allManagedObjects)
      if (object->ActiveSelf()) names.push_back(object->Name());
    return names;
  }
  // Joins title, description and sprite name so that one comparison covers the whole slot. A
  // missing sprite reads as "-".
  std::string Slot(const LandStateUIBehaviour::BuildingUIState& slot) {
    return slot.buildingTitle->Text() + " | " + slot.buildingDescription->Text() + " | " +
           (slot.buildingImage->GetSprite() ? slot.buildingImage->GetSprite()->Name() : "-");
  }
  SelectingCanvas* canvas_ = nullptr;
};

// One land takes the four types in turn, so a leftover from the type before would show up. Going
// from Village to Castle, for example, VillageBanner and Palisade must be gone from the list.
TEST_F(LandTypeViewTest, EachTypeShowsItsObjectsAndFillsItsFourSlots) {
  const struct {
    LandType type;
    std::vector<std::string> objects;
    std::string farm, wall;
  } cases[] = {
      {LandType::Village,
       {"VillageBanner", "Palisade"},
       "Village Fields | Open fields feed the village and its herds. | Slot_Farm_Village",
       "Palisade | A ring of sharpened stakes keeps raiders out. | Slot_Wall_Village"},
      {LandType::Castle,
       {"CastleBanner", "StoneWalls", "Watchtower"},
       "Castle Granary | Stores of grain that outlast any siege. | Slot_Farm_Castle",
       "Curtain Wall | Thick stone walls crowned with battlements. | Slot_Wall_Castle"},
      {LandType::Post,
       {"PostBanner", "Watchtower"},
       "Post Pasture | Horses graze between the rides. | Slot_Farm_Post",
       "Earthwork | A ditch and rampart guard the crossing. | Slot_Wall_Post"},
      {LandType::City,
       {"CityBanner", "StoneWalls", "Marketplace"},
       "City Orchards | Orchards and gardens feed the crowded streets. | Slot_Farm_City",
       "City Walls | Tall walls with gates on every road. | Slot_Wall_City"},
  };
  for (const auto& c : cases) {
    Record(3).LandType = c.type;
    // Twice: the same result, the previous type's objects switched off first.
    for (int time = 0; time < 2; ++time) {
      Open(3);
      EXPECT_EQ(Shown(), c.objects) << LandStateUIBehaviour::TypeName(c.type);
      EXPECT_EQ(Slot(View().farmBuildingUIState), c.farm);
      EXPECT_EQ(Slot(View().wallBuildingUIState), c.wall);
    }
  }
  // The view still shows City, the last case of the loop, so the two remaining slots are checked
  // for that type alone.
  EXPECT_EQ(Slot(View().villageBuildingUIState),
            "City Quarter | Guilds, markets and busy streets. | Slot_Village_City");
  EXPECT_EQ(Slot(View().barracksBuildingUIState),
            "City Watch | Guards keep order by day and night. | Slot_Barracks_City");
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Warning, "Selected land is null"), 0) << w_.Logs().Dump();
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Warning, "No UI configuration"), 0) << w_.Logs().Dump();
}

TEST_F(LandTypeViewTest, ATypeWithoutConfigurationOrNoSelectionShowsNothing) {
  Record(3).LandType = LandType::Castle;
  Open(3);
  // The castle has to show something first, or the empty list further down would prove nothing.
  ASSERT_FALSE(Shown().empty());
  // The castle's state is taken out of the view's data.
  auto& states = View().uiStates;
  states.erase(std::remove_if(states.begin(), states.end(),
                              [](const auto& s) { return s.landType == LandType::Castle; }),
               states.end());
  // The states were changed after the view had been created, so OnCreate is called by hand to take
  // the shorter list in before the next opening.
  View().OnCreate();
  Open(3);
  EXPECT_TRUE(Shown().empty());
  // The first opening had filled this slot with the castle's texts, so blanks here mean that it
  // was emptied and not just left alone.
  EXPECT_EQ(Slot(View().farmBuildingUIState), " |  | -") << "empty slots";
  EXPECT_EQ(
      w_.Logs().Count(eng::LogLevel::Warning,
                      "No UI configuration found for LandType: Castle. All objects will remain deactivated."),
      1);

  // Village is still configured. Its objects come on again, which gives the opening without a
  // selection something to switch off.
  Record(4).LandType = LandType::Village;
  Open(4);
  ASSERT_FALSE(Shown().empty());
  Open(0);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(
      w_.Logs().Count(eng::LogLevel::Warning, "Selected land is null. Deactivating all managed UI objects."),
      1);
}

// The three errors are the unknown object Z, the second Village and the unknown type Harbour. A
// bad object name costs just that name, so the first Village keeps A, while a repeated or unknown
// type drops the whole state. Village and City remain.
TEST(LandTypeLayout, BadStatesAreReportedAndSkipped) {
  eng::testing::TestWorld w;
  const LandTypeLayout layout = LandTypeLayout::Parse(
      R"({"objects": ["A", "B"], "states": [
           {"landType": "Village", "objects": ["A", "Z"], "farm": {"sprite": "F", "title": "T", "description": "D"}},
           {"landType": "Village", "objects": ["B"]},
           {"landType": "Harbour"},
           {"landType": "City", "objects": ["B"]}]})",
      "LandTypeStates.json");
  ASSERT_EQ(layout.states.size(), 2u);
  EXPECT_EQ(layout.states[0].objects, std::vector<std::string>{"A"});
  EXPECT_EQ(layout.states[0].farm.title, "T");
  // The wall is absent from the text; it stays empty and adds nothing to the error count.
  EXPECT_TRUE(layout.states[0].wall.sprite.empty());
  EXPECT_EQ(layout.states[1].landType, LandType::City);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 3) << w.Logs().Dump();
  // Parsed after the errors are counted, so whatever this call logs stays out of the 3.
  EXPECT_TRUE(LandTypeLayout::Parse("[]", "x.json").states.empty());
}

}  // namespace
