// The allies section of the selected-land panel: who counts as an ally (and
// in which order), each ally's bonus, the toggles that add it to the attack
// chance, and the bonus dropped one frame after the section is hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/util/KingdomFamilyExtensions.h"
#include "map/allies/AllyOptionHandler.h"
#include "map/allies/AllySectionHandler.h"
#include "map/panel/LandInfoAttack.h"
#include "tests/map/panel/LandPanelsRig.h"

namespace {

using map_test::LandPanelsTest;

class AllySectionTest : public LandPanelsTest {
 protected:
  void SetUp() override {
    LandPanelsTest::SetUp();
    InMap();
    // Every land free but the capital, each at the first stage with 100 people.
    for (const eng::Ref<Land>& tile : Lands().Tiles())
      if (tile->LandID() != 1) Own(tile->LandID(), KingdomFamily::FREE_LAND);
    for (const auto& land : *Map().LandList) land->Level = LandLevel::Level1;
    Own(9, KingdomFamily::EMBERFALL);
    Map().SetKingdomRelation(KingdomFamily::EMBERFALL, 95);
  }
  // The land passes to the kingdom with that many people; the kingdom gets the relation.
  void Give(int id, KingdomFamily kingdom, double population, int relation) {
    Own(id, kingdom);
    Record(id).SetPopulation(population);
    Map().SetKingdomRelation(kingdom, relation);
  }
  AllySectionHandler& Section() { return *w_.FindAll<AllySectionHandler>(true).front(); }
  std::vector<AllyOptionHandler*> Rows() {
    std::vector<AllyOptionHandler*> rows;
    for (const eng::Transform* child : Section().Owner().GetTransform().Children())
      if (auto* row = child->Owner().GetComponent<AllyOptionHandler>(); row && child->Owner().ActiveSelf())
        rows.push_back(row);
    return rows;
  }
  static std::vector<KingdomFamily> Families(const std::vector<KingdomGroup>& groups) {
    std::vector<KingdomFamily> out;
    for (const KingdomGroup& g : groups) out.push_back(g.Family);
    return out;
  }
};

TEST_F(AllySectionTest, TheFiveMostPopulousFriendsAboveEightyAreListed) {
  Give(2, KingdomFamily::IRONVALE, 300, 81);
  Give(3, KingdomFamily::HIGHCLIFF, 500, 100);
  Give(4, KingdomFamily::ELDYN, 300, 90);  // as many as Ironvale, later in the land list
  Give(5, KingdomFamily::ARLON, 700, 85);
  Give(6, KingdomFamily::MOONVALE, 200, 82);
  Give(8, KingdomFamily::EREDMAR, 100, 99);  // the sixth friend: left out
  Give(10, KingdomFamily::THORN, 5000, 80);  // exactly 80 is no ally
  Give(11, KingdomFamily::MOON, 9000, 81);   // its only land lies beyond the stage
  Record(11).Level = LandLevel::Level2;
  Give(12, KingdomFamily::ARLON, 50, 85);  // a second counted land of Arlon
  Give(13, KingdomFamily::EMBERFALL, 9000, 95);
  Open(9);
  const std::vector<KingdomGroup> allies = AllySectionHandler::GetAllyKingdoms();
  EXPECT_EQ(Families(allies), (std::vector<KingdomFamily>{KingdomFamily::ARLON, KingdomFamily::HIGHCLIFF,
                                                          KingdomFamily::IRONVALE, KingdomFamily::ELDYN,
                                                          KingdomFamily::MOONVALE}));
  EXPECT_EQ(allies.front().TotalPopulation, 750);
  EXPECT_EQ(allies.front().Relation, 85);

  std::vector<std::string> titles;
  for (const AllyOptionHandler* row : Rows()) titles.push_back(TextOf(row->_titleText));
  ASSERT_EQ(titles.size(), 5u);
  EXPECT_EQ(titles.front(), KingdomFamilyExtensions::GetDisplayName(KingdomFamily::ARLON));
  EXPECT_FLOAT_EQ(Section()._sectionTransform->SizeDelta().y, 5 * Section()._heightPerAllyItem);
  EXPECT_EQ(TextOf(Section()._descriptionText), "Friendly kingdoms ready to march with you:");

  // Emberfall's own land is not its ally; with no friend the section says so.
  for (const int id : {2, 3, 4, 5, 6, 8, 12}) Own(id, KingdomFamily::FREE_LAND);
  Open(13);
  EXPECT_TRUE(AllySectionHandler::GetAllyKingdoms().empty());
  EXPECT_TRUE(Rows().empty());
  EXPECT_FLOAT_EQ(Section()._sectionTransform->SizeDelta().y, 0);
  EXPECT_EQ(TextOf(Section()._descriptionText), "No kingdom is friendly enough to join the attack.");
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(AllySectionTest, TheBonusFollowsThePlayersShareOfTheAllysPeople) {
  Record(1).SetPopulation(1000);
  Give(2, KingdomFamily::IRONVALE, 1000, 90);  // as populous as the player
  Give(3, KingdomFamily::HIGHCLIFF, 500, 90);
  Give(4, KingdomFamily::HIGHCLIFF, 1500, 90);
  Record(4).Level = LandLevel::Level3;  // not counted for the list, but for the bonus: 2000 people
  Open(9);
  const std::vector<AllyOptionHandler*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->AllyFamily(), KingdomFamily::IRONVALE);
  EXPECT_GE(rows[0]->AdditionChance(), 3);
  EXPECT_LE(rows[0]->AdditionChance(), 5);
  EXPECT_EQ(rows[1]->AdditionChance(), 10) << "half of the ally's people: 5 + 10 x 0.5";
  EXPECT_EQ(TextOf(rows[1]->_additionAttackChanceText), "+10% Chance");
  EXPECT_FALSE(rows[1]->_toggle->IsOn());
}

TEST_F(AllySectionTest, ToggledAlliesAddTheirBonusOnceAndLeaveWithTheSection) {
  Record(1).SetPopulation(1000);
  Give(2, KingdomFamily::IRONVALE, 2000, 90);
  Open(9);
  const std::string alone = TextOf(Panel()._landInfoAttack->_chanceTextBtn);
  AllyOptionHandler& row = *Rows().at(0);
  ASSERT_EQ(row.AdditionChance(), 10);
  row._toggle->SetIsOn(true);
  row._toggle->SetIsOn(false);
  row._toggle->SetIsOn(true);
  EXPECT_EQ(Panel().AllyAttackChanceIncrease, 10);
  const std::string helped = TextOf(Panel()._landInfoAttack->_chanceTextBtn);
  EXPECT_NE(helped, alone) << "the chance text follows";

  Section().Owner().SetActive(false);
  EXPECT_EQ(Panel().AllyAttackChanceIncrease, 10) << "until the next frame";
  w_.Frames(1);
  EXPECT_EQ(Panel().AllyAttackChanceIncrease, 0);
  EXPECT_EQ(TextOf(Panel()._landInfoAttack->_chanceTextBtn), alone);
}

}  // namespace
