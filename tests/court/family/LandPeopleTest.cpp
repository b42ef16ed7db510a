// The first land's people after children join the family through the
// decision cards: only the saved members, each once, so that the land's
// per-second figures count nobody who is not in the family.
#include <gtest/gtest.h>

#include <set>

#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "tests/court/actions/CardFixture.h"

namespace card_test {
namespace {

class LandPeople : public CardTest {
 protected:
  LandData& FirstLand() { return *Game().Map->GetInitialLandData(); }
  // Every record on the first land is a saved member's record, no id twice,
  // and every saved member is there.
  void ExpectOnlyTheFamily(const char* after) {
    SCOPED_TRACE(after);
    const std::vector<save::Ptr<NodeData>>& people = *FirstLand().LandPeopleList;
    std::set<int> ids;
    for (const save::Ptr<NodeData>& person : people) {
      EXPECT_TRUE(ids.insert(person->ID).second) << "id " << person->ID << " twice";
      EXPECT_EQ(Saves().GetNodeDataById(person->ID), person)
          << "id " << person->ID << " is not the saved one";
    }
    EXPECT_EQ(people.size(), Records().size());
    std::int32_t income = FirstLand().BaseIncomePerSec + FirstLand().IncomePerSecIncrease;
    std::int32_t population = FirstLand().BasePopulationPerSec + FirstLand().PopulationPerSecIncrease;
    for (const save::Ptr<NodeData>& record : Records()) {
      income += record->Resource->IncomePerSeconds;
      population += record->Resource->PopulationPerSeconds;
    }
    EXPECT_EQ(FirstLand().GetLandIncomePerSec(), income);
    EXPECT_EQ(FirstLand().GetLandPopulationPerSec(), population);
  }
};

TEST_F(LandPeople, ChildrenFromBirthAndAdoptionCardsJoinTheLandOnlyAsTheirSavedRecords) {
  ExpectOnlyTheFamily("the founding");
  const std::size_t founded = Records().size();

  Show(Card("ACT_BIRTH"), &MemberRef(3));
  Answer(0);  // a name button
  Ok();
  ExpectOnlyTheFamily("a birth");

  Show(MakeCard(ActionType::BIRTH, "Twins", "A healthy child is born.",
                {MakeAnswer("Name the child after the old king", MakeOutcome("The court rejoices."))}),
       &MemberRef(3));
  Answer(0);  // an answer with its own text
  Ok();
  ExpectOnlyTheFamily("a birth answer with its own text");

  Show(Card("ACT_ADOPTION"), &King());
  Answer(0);
  Ok();
  ExpectOnlyTheFamily("an adoption");
  EXPECT_GT(Records().size(), founded);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

}  // namespace
}  // namespace card_test
