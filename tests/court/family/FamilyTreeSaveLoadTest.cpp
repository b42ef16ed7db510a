/*
 * Checks that the living tree and the saved records stay in step through births, a marriage,
 * removals and reloads. Tree() creates and holds the nodes, while Saves() finds their records by
 * ID. Records name their parents, children and partners by ID, and loading turns these back into
 * links between nodes. Several cases compare record pointers rather than contents, because a
 * member, a minister post and a land must share one record.
 */
#include <gtest/gtest.h>

#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "engine/scene/SceneFunctions.h"
#include "tests/court/family/DynastyFixture.h"

namespace dynasty_test {
namespace {

class TreeSaveLoad : public DynastyTest {};

TEST_F(TreeSaveLoad, ANewbornGetsItsOwnRecordUnderItsParent) {
  Tree().GameStart(true);
  Character& parent = MemberRef(3);
  auto values = ChildValues(parent, "Tamsin", false, 1);
  // These figures lie far outside what a birth may give, so the checks below can tell that the new
  // record draws its own: 999 becomes 62 to 84, and an income of 1000 becomes -7 to -2. The
  // attributes, by contrast, must arrive unchanged.
  values->Character->DeadAge = 999;
  values->Resource->IncomePerSeconds = 1000;
  values->Resource->PopulationPerSeconds = 1000;
  *values->Character->Stat = CharacterStat(11, 22, 33);
  const int before = Game().ChildCount;

  Node* node = Tree().CreateChild(values, false);
  ASSERT_NE(node, nullptr);
  // The founded dynasty uses IDs 1 to 6, so the first birth gets 7.
  EXPECT_EQ(node->ID, 7);
  EXPECT_EQ(node->Parent.Get(), NodeOf(3));
  EXPECT_EQ(Saves().GetNodeDataById(3)->Children->back(), 7);
  const auto record = Saves().GetNodeDataById(7);
  ASSERT_TRUE(record);
  EXPECT_NE(record, values);
  EXPECT_GE(record->Character->DeadAge, 62);
  EXPECT_LE(record->Character->DeadAge, 84);
  EXPECT_GE(record->Resource->IncomePerSeconds, -7);
  EXPECT_LE(record->Resource->IncomePerSeconds, -2);
  EXPECT_LE(record->Resource->PopulationPerSeconds, 3);
  EXPECT_EQ(record->Character->Stat, values->Character->Stat) << "the attributes are handed on";
  EXPECT_EQ(record->Character->Name, "Tamsin");
  EXPECT_EQ(record->Parent, 3);
  EXPECT_EQ(record->AnchorLayer, 2);
  EXPECT_EQ(node->GetComponent<Character>()->MilitaryPower, 33);
  EXPECT_EQ(node->GetComponent<Character>()->GetNodeData(), record);
  EXPECT_EQ(Game().ChildCount, before + 1);
}

TEST_F(TreeSaveLoad, AnAdoptionCardsChildGoesUnderTheCardsMember) {
  Tree().GameStart(true);
  // Index 1 is the founder's second child. Its ID is read from the record because spouses take
  // numbers from the same series: the ruler's consort is 2.
  const int fourth = Saves().GetNodeDataById(1)->Children->at(1);
  Node* node = Tree().CreateChild(ChildValues(MemberRef(fourth), "Ida", false, 5), false);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->Parent.Get(), NodeOf(fourth));
  EXPECT_EQ(Saves().GetNodeDataById(node->ID)->Parent, fourth);
}

TEST_F(TreeSaveLoad, AReloadedTreeKeepsItsCouplesLinksAndSharedRecords) {
  Game().Map->LandList = save::NewList<save::Ptr<LandData>>();
  Game().Map->LandList->push_back(std::make_shared<LandData>(1, KingdomFamily::DERADUR, 100.0, 50.0, 60,
                                                             LandLevel::Level1, 0, 1, 2, 1, 0, 0, 0, 0,
                                                             LandType::Castle));
  Tree().GameStart(true);
  // The family list, the minister post and the land now hold the same record. Saving it separately
  // for each holder would load three copies, and the pointer comparisons after the reload would
  // fail.
  Game().Minister->Economy = Saves().GetNodeDataById(3);
  Game().Map->LandList->at(0)->LandOwner = Saves().GetNodeDataById(3);
  // Name and ID are copied as plain values because the members of this tree do not outlast the
  // reload.
  const std::string eldestName = MemberRef(3).Name;
  const int inLawId = MemberRef(3).Partner->GetID();
  w_.Frames(3);
  Reload();
  // Gives the loaded tree time to centre its couples, which happens after placing; the ruler's
  // position below depends on it.
  w_.Frames(3);

  ASSERT_EQ(Tree().FamilyList().size(), 6u);
  EXPECT_EQ(MemberRef(3).Name, eldestName);
  Character& ruler = MemberRef(1);
  Character& consort = MemberRef(2);
  EXPECT_EQ(ruler.Partner.Get(), &consort);
  EXPECT_EQ(consort.Partner.Get(), &ruler);
  EXPECT_EQ(consort.GetTransform().Parent(), &ruler.GetTransform());
  EXPECT_EQ(consort.GetTransform().LocalPosition(), Tree().SpouseDistance);
  EXPECT_TRUE(ruler._marriageSpriteObject->ActiveSelf());
  EXPECT_FLOAT_EQ(ruler.GetTransform().Position().x, -Tree().SpouseDistance.x / 2);
  EXPECT_EQ(MemberRef(inLawId).Partner.Get(), &MemberRef(3));
  EXPECT_TRUE(ruler.IsKing());
  EXPECT_EQ(ruler.GetTitleName(), "KING");
  // The blood links come back from the records.
  ASSERT_EQ(NodeOf(1)->Children.size(), 3u);
  EXPECT_EQ(NodeOf(1)->Children[0].Get(), NodeOf(3));
  EXPECT_EQ(NodeOf(3)->Parent.Get(), NodeOf(1));
  EXPECT_EQ(NodeOf(2)->Parent.Get(), nullptr);
  // One record, whoever holds it.
  EXPECT_EQ(Game().Minister->Economy, Saves().GetNodeDataById(3));
  EXPECT_EQ(Game().Minister->Economy, MemberRef(3).GetNodeData());
  EXPECT_EQ(Game().Map->LandList->at(0)->LandOwner, MemberRef(3).GetNodeData());
  EXPECT_EQ(MemberRef(3).GetLandData(), Game().Map->LandList->at(0));
  EXPECT_EQ(Game().Map->LandList->at(0)->LandPeopleList->size(), 6u);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(TreeSaveLoad, ARefusedMarriageLeavesNoSpouseRecordAndThePartnerAsItWas) {
  Tree().GameStart(true);
  const int single = Saves().GetNodeDataById(1)->Children->at(1);
  Character& member = MemberRef(single);
  const auto record = member.GetNodeData();
  // A copy of the list, since keeping the pointer would compare the record's list with itself
  // later.
  const auto childrenBefore = *record->Children;
  Character* suitor = Tree().CreateSpouse(member, -1);
  ASSERT_NE(suitor, nullptr);
  const int suitorId = suitor->GetID();
  ASSERT_TRUE(Saves().GetNodeDataById(suitorId));

  // What the refusal does: the spouse leaves the save and the family.
  Node& suitorNode = *suitor->_node.Get();
  // The record goes first, then the family entry, and the object last, because both removals take
  // the node that the object carries. The ID was stored beforehand for the same reason: the checks
  // below run when the suitor is gone.
  Saves().RemoveNode(suitorNode);
  Tree().RemoveFromFamilyList(suitorNode);
  member.SetMarriageSprite(false);
  eng::Destroy(suitor->Owner());
  w_.Frames(2);

  EXPECT_EQ(Saves().GetNodeDataById(suitorId), nullptr);
  EXPECT_EQ(Tree().GetNodeFromId(suitorId), nullptr);
  EXPECT_EQ(record->Character->PartnerID, -1);
  EXPECT_FALSE(record->Character->IsPartner);
  EXPECT_EQ(*record->Children, childrenBefore);
  EXPECT_EQ(Records().size(), 6u);
  // Loading again shows that the refusal also reached the save file.
  Reload();
  EXPECT_EQ(Tree().FamilyList().size(), 6u);
  EXPECT_FALSE(MemberRef(single).Partner);
}

TEST_F(TreeSaveLoad, BrokenLinksLoadWithoutThem) {
  Tree().GameStart(true);
  // Neither 99 nor 42 belongs to a member, so one link upwards and one downwards lead nowhere. The
  // two directions are resolved separately: member 5 loses its parent, yet the founder still has
  // three children from its own list.
  Saves().GetNodeDataById(5)->Parent = 99;
  Saves().GetNodeDataById(1)->Children->push_back(42);
  Reload();
  EXPECT_EQ(NodeOf(5)->Parent.Get(), nullptr);
  EXPECT_EQ(NodeOf(1)->Children.size(), 3u) << "the missing child is left out";
  // The check works on the record itself: of the three real children and the 42 added above, the
  // three real ones remain.
  Saves().CheckChildIntegrity();
  EXPECT_EQ(Saves().GetNodeDataById(1)->Children->size(), 3u);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(TreeSaveLoad, RecordsAreFoundByIdAndRemovedOnce) {
  Tree().GameStart(true);
  EXPECT_EQ(Saves().GetMaxIDFamily(), 6);
  EXPECT_EQ(Saves().GetNodeDataById(77), nullptr);
  // Only the record is removed. The node stays in the tree, which is why NodeOf(5) can be passed
  // again below; the second removal finds no record and changes nothing.
  Saves().RemoveNode(*NodeOf(5));
  EXPECT_EQ(Saves().GetNodeDataById(5), nullptr);
  EXPECT_EQ(Records().size(), 5u);
  EXPECT_EQ(Saves().GetNodeDataById(1)->Children->size(), 3u) << "the caller removes the child link";
  Saves().RemoveNode(*NodeOf(5));
  EXPECT_EQ(Records().size(), 5u);
}

}  // namespace
}  // namespace dynasty_test
