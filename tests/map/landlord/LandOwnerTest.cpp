// The landlord slot on the castle page: the saved landlord shown or found
// dead, the member list for a land with its spare candidates, a posting and
// a removal with the records moving between the lands' people lists, the
// markers and the event, and the fire question.
#include <gtest/gtest.h>

#include <vector>

#include "core/save/GameData.h"
#include "court/selection/CharacterDataHandler.h"
#include "tests/map/landlord/LandlordFixture.h"

namespace landlord_test {
namespace {

// Exercises the landlord slot of the castle page against the family tree and the land records. A
// landlord is either written into a land's record before the page opens or picked from the member
// list the slot opens; afterwards the tests compare the slot's face, the saved landlord, the
// people lists of the lands and the warning markers, which have to change together. A member
// without a post lives on land 1, moves to the land he is given and returns when he is removed.
class LandOwnerSlot : public LandlordTest {
 protected:
  // Living members of fifteen or more who hold no land, in family order.
  std::vector<Character*> Eligible() {
    std::vector<Character*> out;
    for (const eng::Ref<Node>& ref : FamilyTreeManager::RegisteredInstance()->FamilyList()) {
      Character* c = ref->GetComponent<Character>();
      if (c && !c->IsDead && c->CanBeAssigned() && !Map().IsAssignedOnLand(c->GetNodeData().get()))
        out.push_back(c);
    }
    return out;
  }
  // Only the first n eligible members stay alive.
  std::vector<Character*> KeepEligible(std::size_t n) {
    // Members are taken from the back, so those left are the first n in family order. With n or
    // fewer to begin with nobody is touched, which is why a caller that needs an exact number
    // checks the size.
    std::vector<Character*> eligible = Eligible();
    while (eligible.size() > n) {
      eligible.back()->IsDead = true;
      eligible.pop_back();
    }
    return eligible;
  }
  std::vector<Character*> Listed() {
    std::vector<Character*> shown;
    for (auto* row : w_.FindAll<CharacterDataHandler>(false)) shown.push_back(row->GetCharacter());
    return shown;
  }
  // Taps the entry of that member on the open member list.
  void Pick(Character& member) {
    for (auto* row : w_.FindAll<CharacterDataHandler>(false))
      if (row->GetCharacter() == &member) {
        row->CharacterButton->OnClick.Invoke();
        w_.Frames(1);
        // The tap closes the list, so the search ends here and does not go on through its rows.
        return;
      }
    ADD_FAILURE() << member.Name << " is not listed";
  }
  int assignedEvents = 0;
  void CountEvents() {
    // The count starts at this call. Each call adds another listener, so a second one in the same
    // test would count every event twice.
    LandOwner::OnLandOwnerAssigned->Add(std::function<void()>([this] { ++assignedEvents; }));
  }
};

TEST_F(LandOwnerSlot, ALivingSavedLandlordIsShownAndOneWhoDiedMeanwhileIsCleared) {
  Character& member = *Eligible().front();
  // The landlord is written straight into the record, as if loaded from a save. Opening the page
  // must then also move him into land 2's people list.
  Record(2).LandOwner = member.GetNodeData();
  OpenCastle(2);
  EXPECT_TRUE(Shown(Slot().AssignedState));
  EXPECT_FALSE(Shown(Slot().EmptyState));
  EXPECT_EQ(Slot().NameText->Text(), member.Name);
  EXPECT_EQ(Slot().AgeText->Text(), std::to_string(member.Age));
  EXPECT_EQ(Slot().IQText->Text(), std::to_string(member.IQPower));
  EXPECT_EQ(Slot().InfluenceText->Text(), std::to_string(member.InfluencePower));
  EXPECT_EQ(Slot().MilitaryText->Text(), std::to_string(member.MilitaryPower));
  EXPECT_EQ(Slot().Icon->GetSprite(), member.GetIcon());
  EXPECT_TRUE(Contains(Record(2), member.GetNodeData().get())) << "the landlord's record lives on his land";
  CloseCastle();

  // He dies while the page is closed.
  member.IsDead = true;
  // The figure and its saved record each carry a death flag, and both are set here. No death event
  // is raised, so the slot has to find out for itself when the page opens.
  member.GetNodeData()->Character->IsDead = true;
  OpenCastle(2);
  EXPECT_TRUE(Shown(Slot().EmptyState));
  EXPECT_FALSE(Shown(Slot().AssignedState));
  EXPECT_EQ(Record(2).LandOwner, nullptr);
  EXPECT_TRUE(Tile(2).IsWarningShown());
  EXPECT_TRUE(Contains(Record(1), member.GetNodeData().get())) << "back on land 1";
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(LandOwnerSlot, WithoutALandTheSlotReportsItAndKeepsItsFace) {
  OpenCastle(2);
  ASSERT_TRUE(Shown(Slot().EmptyState));
  // With no land the slot must log the error and stop there, leaving the face it already shows.
  Slot().SelectedLand = nullptr;
  Slot().OnDataLoaded();
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error,
                            "SelectedLand is not set in LandOwner. Please assign a valid Land instance."));
  EXPECT_TRUE(Shown(Slot().EmptyState));
}

TEST_F(LandOwnerSlot, TheAppointButtonListsTheEligibleMembersToppedUpWithSpareCandidates) {
  const std::vector<Character*> eligible = KeepEligible(2);
  ASSERT_EQ(eligible.size(), 2u) << "the new dynasty has two members who may hold a land";
  // The counter picks the next spare from a pool of 50 and wraps round: 49, 50 and 51 give entries
  // 49, 0 and 1. Three spares join the two members, and the counter itself runs on to 52.
  Map().LandOwnerCounter = 49;
  OpenCastle(2);
  eng::Button* appoint = Slot().EmptyState->GetComponentInChildren<eng::Button>();
  ASSERT_NE(appoint, nullptr);
  appoint->OnClick.Invoke();
  w_.Frames(1);
  const auto& pool = FamilyTreeManager::RegisteredInstance()->FakeNodeList();
  ASSERT_EQ(pool.size(), 50u);
  EXPECT_EQ(Listed(), (std::vector<Character*>{eligible[0], eligible[1], pool[49].Get(), pool[0].Get(),
                                               pool[1].Get()}));
  EXPECT_EQ(Map().LandOwnerCounter, 52);
}

TEST_F(LandOwnerSlot, PostingAndRemovingMoveTheRecordAndRefreshTheMarkersWithoutMinisterCounts) {
  CountEvents();
  Character& member = *Eligible().front();
  const int assigned = Game().MinisterAssigned, fired = Game().MinisterFired;
  OpenCastle(2);
  ASSERT_TRUE(Tile(2).IsWarningShown());
  // The panel's marker is brought up first, so that its absence after the posting proves a change.
  map_->panels.canvas.SetWarningState();
  ASSERT_TRUE(PanelWarningShown());
  Slot().OnAssignedButtonClicked();
  Pick(member);
  EXPECT_FALSE(Selection().IsOpen());
  EXPECT_TRUE(Shown(Slot().AssignedState));
  EXPECT_EQ(Record(2).LandOwner, member.GetNodeData());
  EXPECT_TRUE(Contains(Record(2), member.GetNodeData().get()));
  EXPECT_FALSE(Contains(Record(1), member.GetNodeData().get()));
  EXPECT_FALSE(Tile(2).IsWarningShown()) << "the map marker is gone";
  EXPECT_FALSE(PanelWarningShown()) << "the panel's marker is gone too";
  EXPECT_EQ(assignedEvents, 1);

  // Fired through the question, whose text is the post's own.
  Slot().FirePanel->SetActive(true);
  // The panel was switched on by hand, so the step that fills in the question is called by hand
  // too.
  Slot().OnFirePanelOpened();
  ASSERT_TRUE(Slot().FireText);
  EXPECT_EQ(Slot().FireMinisterDescription->Text(), Slot().FireText->Text);
  EXPECT_NE(Slot().FireMinisterDescription->Text(), "Are you sure about firing Land Owner?");
  Slot().FireMinisterButton->OnClick.Invoke();
  w_.Frames(1);
  EXPECT_FALSE(Slot().FirePanel->ActiveSelf());
  EXPECT_TRUE(Shown(Slot().EmptyState));
  EXPECT_EQ(Record(2).LandOwner, nullptr);
  EXPECT_TRUE(Contains(Record(1), member.GetNodeData().get())) << "back on land 1";
  EXPECT_FALSE(Contains(Record(2), member.GetNodeData().get()));
  EXPECT_TRUE(Tile(2).IsWarningShown());
  EXPECT_TRUE(PanelWarningShown());
  // A removal raises the same event as a posting, so the count goes from 1 to 2.
  EXPECT_EQ(assignedEvents, 2);
  // Landlords are posted and fired through the ministers' controls, yet they must leave the
  // ministers' own totals as they were.
  EXPECT_EQ(Game().MinisterAssigned, assigned);
  EXPECT_EQ(Game().MinisterFired, fired);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(LandOwnerSlot, ASpareCandidateIsSavedAsThePoolsRecordAndADeadLandlordLeavesHisLand) {
  KeepEligible(2);
  OpenCastle(2);
  // With the counter at 0 the first spare offered is entry 0 of the pool, the candidate picked
  // below.
  Map().LandOwnerCounter = 0;
  Slot().OnAssignedButtonClicked();
  Character& candidate = *FamilyTreeManager::RegisteredInstance()->FakeNodeList()[0].Get();
  ASSERT_EQ(Listed().back()->_isFakeCharacter, true);
  Pick(candidate);
  const save::Ptr<NodeData>& saved = Record(2).LandOwner;
  ASSERT_NE(saved, nullptr);
  // Compares pointers: the land must refer to the pool's record itself, not to a copy of it.
  EXPECT_EQ(saved, (*Map().LandOwnerArray)[0]) << "the pool's own record";

  // A member posted here who dies leaves the land again.
  Slot().RemoveMinister();
  Character& member = *Eligible().front();
  Slot().OnAssignedButtonClicked();
  Pick(member);
  ASSERT_EQ(Record(2).LandOwner, member.GetNodeData());
  // Counting starts after the posting and removal above, so the single event expected below comes
  // from the death.
  CountEvents();
  // Just the event is raised and no death flag is set, so the slot must act on the event itself.
  member.OnCharacterDead.Raise();
  EXPECT_EQ(Record(2).LandOwner, nullptr);
  EXPECT_FALSE(Contains(Record(2), member.GetNodeData().get()));
  EXPECT_TRUE(Shown(Slot().EmptyState));
  EXPECT_EQ(assignedEvents, 1);
}

TEST_F(LandOwnerSlot, ADeathWatchedForOneLandNeverRemovesTheLandlordOfTheNextLandShown) {
  Own(3, KingdomFamily::DERADUR);
  // Both members are collected before either is posted, because Eligible leaves out anyone who
  // already holds a land.
  std::vector<Character*> eligible = Eligible();
  ASSERT_GE(eligible.size(), 2u);
  Record(2).LandOwner = eligible[0]->GetNodeData();
  Record(3).LandOwner = eligible[1]->GetNodeData();
  OpenCastle(2);
  OpenCastle(3);
  // The slot now shows land 3. If it still acted on the death it watched for land 2, it would
  // remove eligible[1], who is alive and holds the land on show.
  eligible[0]->OnCharacterDead.Raise();
  EXPECT_EQ(Record(3).LandOwner, eligible[1]->GetNodeData());
  EXPECT_TRUE(Shown(Slot().AssignedState));
}

}  // namespace
}  // namespace landlord_test
