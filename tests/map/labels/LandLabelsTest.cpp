// The widgets on the land tiles of the game scene's map: the kingdom's name
// and population, the friend-or-enemy icon, the crown with the landlord's
// portrait, the win chance, the shield countdown and the target pointer.
#include <gtest/gtest.h>

#include "core/neighbours/ISpinTransactionManager.h"
#include "core/save/FamilyData.h"
#include "core/util/KingdomFamilyExtensions.h"
#include "core/util/Utility.h"
#include "court/actions/ActionManager.h"
#include "court/family/Character.h"
#include "court/family/Node.h"
#include "court/portraits/IconGenerator.h"
#include "map/labels/LandPointerHandler.h"
#include "map/labels/LandShieldTimerHandler.h"
#include "map/labels/LandWinTextHandler.h"
#include "map/scene/MapTemplate.h"
#include "tests/map/lands/MapFixture.h"

namespace {

// Checks the widgets on single land tiles, reached by land id through the fixture's helpers, with
// the map view entered and one frame run beforehand. A test changes a land's record or a shared
// flag, then calls the label's own refresh, raises the event the widget listens to or lets time
// pass, and reads the text, sprite or visibility that results. Some refreshes also write back:
// drawing the crown can clear a dead landlord from the record, and the shield countdown ends the
// shield itself. The layout test at the end needs no scene, just a world to collect the logs.
class LandLabels : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    ChangeState(GameStates::MAP_VIEW);
    w_.Frames(1);
  }
  LandTextHandler& Label(int id) { return *Tile(id).GetLandTextHandler(); }
  eng::SceneObject& Crown(int id) { return *Label(id)._crown.Get(); }
  LandWinTextHandler& Win(int id) { return *Tile(id).GetComponent<LandWinTextHandler>(); }
  LandShieldTimerHandler& Shield(int id) { return *Tile(id)._canvas->GetComponent<LandShieldTimerHandler>(); }
  Character& Member(int id) {
    return *FamilyTreeManager::RegisteredInstance()->GetNodeFromId(id)->GetComponent<Character>();
  }
  // A living member other than the ruler.
  Character& Subject() {
    // Takes the first fitting member in family order, so the choice is the same on each call while
    // the family does not change.
    for (const eng::Ref<Node>& ref : FamilyTreeManager::RegisteredInstance()->FamilyList()) {
      Character* c = ref->GetComponent<Character>();
      if (c && !c->IsKing() && !c->IsDead && c->CanBeAssigned()) return *c;
    }
    // The failure does not stop the test, so the king is returned to keep the reference valid.
    ADD_FAILURE() << "no subject";
    return *FamilyTreeManager::RegisteredInstance()->GetKingCharacter();
  }
};

TEST_F(LandLabels, TheNameReadsTheKingdomAndThePopulationFollowsEveryChange) {
  // The player's land shows this saved name in capitals, while the other cases take theirs from
  // the family.
  Game().Family->KingdomName = std::string("Thornmarch");
  struct Case {
    KingdomFamily family;
    std::string name;
  };
  for (const Case& c :
       {Case{KingdomFamily::DERADUR, "THORNMARCH"}, Case{KingdomFamily::FREE_LAND, "FREE LAND"},
        Case{KingdomFamily::DREADMIRE, "DREADMIRE"},
        Case{KingdomFamily::ARLON, KingdomFamilyExtensions::GetDisplayName(KingdomFamily::ARLON)}}) {
    Own(3, c.family);
    Label(3).SetAllUI();
    EXPECT_EQ(Label(3)._landText->Text(), c.name);
    EXPECT_EQ(Label(3)._landShadowText->Text(), c.name);
    EXPECT_EQ(Label(3)._humanImage->GetSprite(),
              c.family == KingdomFamily::DERADUR ? Label(3)._friendIcon : Label(3)._enemyIcon);
  }
  // If the display name were DREADMIRE too, the third case above could not show that the label
  // departs from it.
  ASSERT_NE(KingdomFamilyExtensions::GetDisplayName(KingdomFamily::DREADMIRE), "DREADMIRE");

  // No SetAllUI follows: a change of population must reach the labels without help. Land 9, whose
  // own figure did not change, is checked as well.
  Record(5).AddToPopulation(12345);
  EXPECT_EQ(Label(5)._populationText->Text(), Utility::FormatCash(Record(5).GetPopulation()));
  EXPECT_EQ(Label(9)._populationText->Text(), Utility::FormatCash(Record(9).GetPopulation()))
      << "every land's label";
}

TEST_F(LandLabels, TheCrownIsPlainOnTheHomeLandsAndShowsALivingLandlordsPortraitElsewhere) {
  Own(3, KingdomFamily::ARLON);
  Label(3).SetCrown();
  EXPECT_FALSE(Crown(3).ActiveSelf()) << "not the player's";

  // Land 1 with the king: the plain crown.
  Character& king = *FamilyTreeManager::RegisteredInstance()->GetKingCharacter();
  Record(1).LandOwner = king.GetNodeData();
  Label(1).SetCrown();
  EXPECT_TRUE(Crown(1).ActiveSelf());
  EXPECT_EQ(Label(1).CrownImage()->GetSprite(), Label(1)._crownSprite);
  // The plain crown sits at height 0.85 with scale 1, the portrait at 0.87 with scale 1.5. Both
  // must be set each time, since one crown object serves both looks.
  EXPECT_FLOAT_EQ(Crown(1).GetTransform().LocalPosition().y, 0.85f);
  EXPECT_FLOAT_EQ(Crown(1).GetTransform().LocalScale().x, 1);

  // Land 2 with a living landlord: his portrait by his age class.
  Own(2, KingdomFamily::DERADUR);
  Character& lord = Subject();
  Record(2).LandOwner = lord.GetNodeData();
  // The portrait set depends on the icon index and the sex; the age class then picks the sprite
  // within the set.
  const auto set = IconGenerator::RegisteredInstance()->GetIconByIndex(lord.IconIndex, lord.IsMale);
  ASSERT_NE(set, nullptr);
  for (AgeClass age : {AgeClass::ADULT, AgeClass::OLD}) {
    lord.AgeClass = age;
    Label(2).SetCrown();
    EXPECT_EQ(Label(2).CrownImage()->GetSprite(), age == AgeClass::OLD ? set->OldSprite : set->AdultSprite);
    EXPECT_FLOAT_EQ(Crown(2).GetTransform().LocalPosition().y, 0.87f);
    EXPECT_FLOAT_EQ(Crown(2).GetTransform().LocalScale().x, 1.5f);
  }
  EXPECT_FALSE(Tile(2).IsWarningShown());

  // He dies: the record forgets him, the marker shows, the crown is plain.
  lord.GetNodeData()->Character->IsDead = true;
  // SetCrown does more than draw. On finding the landlord dead it empties LandOwner and shows the
  // tile's warning, so code that calls it must not rely on the landlord still being there
  // afterwards.
  Label(2).SetCrown();
  EXPECT_EQ(Record(2).LandOwner, nullptr);
  EXPECT_TRUE(Tile(2).IsWarningShown());
  EXPECT_EQ(Label(2).CrownImage()->GetSprite(), Label(2)._crownSprite);
  EXPECT_FLOAT_EQ(Crown(2).GetTransform().LocalScale().x, 1);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(LandLabels, ThePortraitCrownOfALandlordWithoutAFigureIsHidden) {
  Own(2, KingdomFamily::DERADUR);
  // This record was never added to the family tree, so there is no figure to take a portrait from.
  // The land is the player's, which rules out the owner as the reason for the hidden crown.
  Record(2).LandOwner = NodeData::Create("Nobody", "Nowhere", true, 0, 40, false, false, false, 0, -1, 0, 0,
                                         -1, {}, 9999, true);
  Label(2).SetCrown();
  EXPECT_FALSE(Crown(2).ActiveSelf());
}

TEST_F(LandLabels, TheWinChanceSetsThePlayersPeopleAgainstTheRivalsAfterEveryCard) {
  for (int id = 1; id <= 88; ++id) Own(id, KingdomFamily::FREE_LAND);
  Own(1, KingdomFamily::DERADUR);
  Own(2, KingdomFamily::ARLON);
  // Each side holds one land, so the chance is 100 / (100 + 300) = 0.25.
  Record(1).PopulationDouble = 100;
  Record(2).PopulationDouble = 300;
  Lands().IsWinTextActive = true;
  ActionManager::OnActionPopUpClosed->Raise();
  eng::TextLabel& rival = *Win(2)._winText.Get();
  EXPECT_TRUE(rival.Owner().ActiveSelf());
  EXPECT_EQ(rival.Text(), "0.25");
  EXPECT_FALSE(Win(1)._winText->Owner().ActiveSelf()) << "the player's land";
  EXPECT_FALSE(Win(3)._winText->Owner().ActiveSelf()) << "a free land";
  // Two empty sides give 0.00, with no division by zero. The next line fixes the order of the
  // arguments: the player's people come first, 1 / (1 + 2) = 0.33.
  EXPECT_EQ(LandWinTextHandler::WinChanceText(0, 0), "0.00");
  EXPECT_EQ(LandWinTextHandler::WinChanceText(1, 2), "0.33");

  Lands().IsWinTextActive = false;
  // The same event that showed the text hides it once the flag is off.
  ActionManager::OnActionPopUpClosed->Raise();
  EXPECT_FALSE(rival.Owner().ActiveSelf());
}

TEST_F(LandLabels, AShieldCountsDownInMinutesAndSecondsAndEndsAtZero) {
  // Fractions are cut, not rounded: 75.5 gives 75 seconds, or 01:15, and 59.9 stays at 00:59 and
  // does not become 01:00.
  EXPECT_EQ(LandShieldTimerHandler::FormatShieldTime(75.5f), "01:15");
  EXPECT_EQ(LandShieldTimerHandler::FormatShieldTime(59.9f), "00:59");
  Own(2, KingdomFamily::DERADUR);
  Record(2).IsShielded = true;
  Record(2).shieldedTime = 75.5f;
  w_.Frames(1);
  EXPECT_TRUE(Shield(2).timerObject->ActiveSelf());
  // The frame has already taken a little off the 75.5 seconds, so just the minutes are compared.
  EXPECT_EQ(Shield(2).timerText->Text().substr(0, 3), "01:");
  // 76 seconds run past the 75.5 left, and the remaining time must stop at exactly 0, not below.
  w_.Seconds(76);
  EXPECT_FALSE(Record(2).IsShielded);
  EXPECT_EQ(Record(2).shieldedTime, 0);
  EXPECT_FALSE(Shield(2).timerObject->ActiveSelf());
}

TEST_F(LandLabels, TheTargetPointerHidesWhenTheDiceActionEndsAndWhenDisabled) {
  LandPointerHandler& pointer = *Tile(2).GetComponent<LandPointerHandler>();
  pointer.ActivateObject(true);
  EXPECT_TRUE(pointer.pointerObject->ActiveSelf());
  ISpinTransactionManager::SpinActionCompleted->Raise();
  EXPECT_FALSE(pointer.pointerObject->ActiveSelf());
  // The event has just hidden the pointer, so it is shown again to let the disabling be tested
  // alone.
  pointer.ActivateObject(true);
  pointer.SetEnabled(false);
  EXPECT_FALSE(pointer.pointerObject->ActiveSelf());
}

TEST(MapLabelLayout, TheTemplatePlacesTheLabelsAndABadPartKeepsItsPlace) {
  eng::testing::TestWorld w;
  // The name is a full pair and is taken over. The population is a string and the shield has one
  // number out of two, so both keep their defaults, and each adds one error naming map.json.
  const MapLayout layout = MapLayout::Parse(
      R"({"labels": {"name": [5, 60], "population": "low", "shield": [1]}, "tiles": []})", "map.json");
  EXPECT_EQ(layout.labels.name.x, 5);
  EXPECT_EQ(layout.labels.name.y, 60);
  EXPECT_EQ(layout.labels.population.y, MapLabelLayout{}.population.y);
  EXPECT_EQ(layout.labels.shield.y, MapLabelLayout{}.shield.y);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "map.json"), 2) << w.Logs().Dump();
}

}  // namespace
