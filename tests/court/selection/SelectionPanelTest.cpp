/*
 * Fills the character selection panel in a court scene for a ruler, a landlord or a minister, then
 * checks who is offered, how a row looks and what a pick sets off. The fixture founds a dynasty
 * whose members have ids 1 to 6. Most tests call ActivateSelection(), then one of the CreateFamily
 * methods, then compare Shown() with the expected members in row order. Where a list is filled
 * again, a frame runs before the rows are read, so that those of the earlier fill are not counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "core/time/TimeManager.h"
#include "court/selection/CharacterDataHandler.h"
#include "court/selection/CharacterSelectionCanvasHandler.h"
#include "tests/court/scene/CourtPanelsRig.h"

namespace court_panels_test {
namespace {

class SelectionPanel : public CourtPanelsTest {
 protected:
  void SetUp() override {
    CourtPanelsTest::SetUp();
    FoundDynasty(true);
    w_.Frames(2);  // the land-owner pool
  }
  CharacterSelectionCanvasHandler& Panel() { return Court().selection; }
  std::vector<CharacterDataHandler*> Rows() { return w_.FindAll<CharacterDataHandler>(false); }
  std::vector<Character*> Shown() {
    std::vector<Character*> shown;
    for (auto* row : Rows()) shown.push_back(row->GetCharacter());
    return shown;
  }
  // Marks the death in two places, on the member's component and on the character record in its
  // node data. The landlord test later clears only the component's flag, and that alone brings a
  // member back into the land list.
  void Kill(int id) {
    MemberRef(id).IsDead = true;
    MemberRef(id).GetNodeData()->Character->IsDead = true;
  }
  std::vector<Character*> Members(std::initializer_list<int> ids) {
    std::vector<Character*> members;
    for (int id : ids) members.push_back(&MemberRef(id));
    return members;
  }
};

// The first two children of the content object are there before any fill. They have to stay
// inactive for each of the three control groups while the member rows still appear.
TEST_F(SelectionPanel, NoGroupIsOfferedARewardedLandlordThatNothingWouldGive) {
  eng::Transform& content = *Panel().Content.Get();
  ASSERT_GE(content.ChildCount(), 2);
  for (int group : {0, 1, 2}) {
    GlobalVariables::RemoteConfig.Get()->DefaultControlGroup = group;
    Panel().ActivateSelection();
    Panel().CreateFamilyListForLand();
    w_.Frames(1);
    EXPECT_FALSE(content.GetChild(0)->Owner().ActiveSelf()) << "group " << group;
    EXPECT_FALSE(content.GetChild(1)->Owner().ActiveSelf()) << "group " << group;
    EXPECT_FALSE(Rows().empty()) << "the members are offered";
    Panel().CloseSelectionPanel();
  }
}

// The ages are 4, 9 and 9. The tie goes to the child added first, so exactly one row is shown.
TEST_F(SelectionPanel, WithOnlyBabiesAndChildrenAliveTheOldestIsOfferedAsRuler) {
  Node& baby = AddChild(MemberRef(3), 4);
  Node& first = AddChild(MemberRef(3), 9);
  AddChild(MemberRef(3), 9);
  for (int id = 1; id <= 6; ++id) Kill(id);
  To(GameStates::TREE_VIEW);
  Panel().ActivateSelection();
  Panel().CreateFamilySelectKing();
  EXPECT_EQ(Shown(), (std::vector<Character*>{first.GetComponent<Character>()}))
      << "the first of the two of 9";
  EXPECT_FALSE(Panel()._exitObject->ActiveSelf());
  EXPECT_TRUE(Panel()._invisibilityObject->ActiveSelf());
  EXPECT_EQ(Panel()._titleText->Text(), "Choose the new ruler");
  (void)baby;

  // Pressing the row's button runs the whole pick: the event is raised once, the king count goes
  // up by one, the child is stored as the selection and the panel closes.
  int chosen = 0;
  CharacterSelectionCanvasHandler::OnNewKingSelected->Add([&] { ++chosen; });
  const int kings = Game().KingCount;
  Press(Rows().front()->CharacterButton.Get());
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(Game().KingCount, kings + 1);
  EXPECT_EQ(Panel().SelectedCharacter(), first.GetComponent<Character>());
  EXPECT_FALSE(Panel().IsOpen());
}

// Member 2 is dead and the new child is only 10, so rows 0 to 4 hold members 1, 3, 4, 5 and 6. Row
// 2 is therefore member 4. Time is stopped beforehand to show that the pick starts it again.
TEST_F(SelectionPanel, TheRulerListOffersTheLivingFromTeenagersUpAndResumesTime) {
  Kill(2);
  AddChild(MemberRef(3), 10);
  To(GameStates::TREE_VIEW);
  TimeManager::RegisteredInstance()->StopTime();
  Panel().ActivateSelection();
  Panel().CreateFamilySelectKing();
  EXPECT_EQ(Shown(), Members({1, 3, 4, 5, 6}));
  Press(Rows()[2]->CharacterButton.Get());
  EXPECT_EQ(Panel().SelectedCharacter(), &MemberRef(4));
  EXPECT_TRUE(TimeManager::RegisteredInstance()->IsTimePlaying);
}

// CreateFamilySelectKing() itself moves the game to LEVEL_FAIL when it finds no candidate, and it
// leaves the panel closed without rows.
TEST_F(SelectionPanel, WithNobodyAliveTheReignIsLost) {
  for (int id = 1; id <= 6; ++id) Kill(id);
  To(GameStates::TREE_VIEW);
  Panel().ActivateSelection();
  Panel().CreateFamilySelectKing();
  EXPECT_EQ(GameStateManager::Instance()->GetCurrentGameState(), GameStates::LEVEL_FAIL);
  EXPECT_FALSE(Panel().IsOpen());
  EXPECT_TRUE(Rows().empty());
}

TEST_F(SelectionPanel, TheLandListIsToppedUpToFiveWithTheFakeLandOwnersInTurn) {
  ASSERT_EQ(Tree().FakeNodeList().size(), 50u);
  Kill(4);
  Kill(5);
  // A landlord already holds a land.
  auto land = std::make_shared<LandData>(7, KingdomFamily::DERADUR, 100.0, 50.0, 60, LandLevel::Level1, 0, 1,
                                         2, 1, 0, 0, 0, 0, LandType::Castle);
  // Ownership is recorded through the node data, not the Character. Member 6 is alive, and this
  // entry alone keeps it off the list.
  land->LandOwner = MemberRef(6).GetNodeData();
  if (!Game().Map->LandList) Game().Map->LandList = save::NewList<save::Ptr<LandData>>();
  Game().Map->LandList->push_back(land);
  // Members 1, 2 and 3 remain, two short of five. A counter of 48 gives pool entries 48 and 49 and
  // ends at 50.
  Game().Map->LandOwnerCounter = 48;
  Panel().ActivateSelection();
  Panel().CreateFamilyListForLand();
  const auto& pool = Tree().FakeNodeList();
  EXPECT_EQ(Shown(), (std::vector<Character*>{&MemberRef(1), &MemberRef(2), &MemberRef(3), pool[48].Get(),
                                              pool[49].Get()}));
  EXPECT_EQ(Panel()._titleText->Text(), "Choose a landlord");
  EXPECT_EQ(Game().Map->LandOwnerCounter, 50);

  // The rotation goes on across fills; with five candidates nobody is added.
  Kill(3);
  // With member 3 gone, three fakes are needed. The counter keeps growing past the pool size and
  // wraps only when used as an index: 50, 51 and 52 modulo 50 give entries 0, 1 and 2, and the
  // counter ends at 53.
  Panel().CreateFamilyListForLand();
  w_.Frames(1);
  EXPECT_EQ(Shown(), (std::vector<Character*>{&MemberRef(1), &MemberRef(2), pool[0].Get(), pool[1].Get(),
                                              pool[2].Get()}));
  // All six members qualify again once the land has no owner. Six is already more than five, so
  // the counter stays at 53.
  for (int id : {3, 4, 5, 6}) MemberRef(id).IsDead = false;
  land->LandOwner = nullptr;
  Panel().CreateFamilyListForLand();
  w_.Frames(1);
  EXPECT_EQ(Shown().size(), 6u);
  EXPECT_EQ(Game().Map->LandOwnerCounter, 53);

  // A land pick raises the pick event after the member is stored.
  Character* picked = nullptr;
  // The handler reads the selection while the event is being raised, so it would miss member 2 if
  // the panel stored the pick afterwards.
  CharacterSelectionCanvasHandler::OnDataHandlerClick->Add([&] { picked = Panel().SelectedCharacter(); });
  Press(Rows()[1]->CharacterButton.Get());
  EXPECT_EQ(picked, &MemberRef(2));
}

// Five rows over three sprites use 0, 1, 2, 0, 1. An index carried over from the first fill would
// start the second one at sprite 2, which is why two fills are compared.
TEST_F(SelectionPanel, RowBackgroundsTakeTheListInTurnFromTheStartOfEveryFill) {
  const auto& sprites = Panel()._characterBGSpriteList;
  ASSERT_EQ(sprites.size(), 3u);
  for (int fill = 0; fill < 2; ++fill) {
    Panel().ActivateSelection();
    Panel().CreateFamilyListForMinister();
    w_.Frames(1);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(rows[i]->CharacterButton->GetComponent<eng::Image>()->GetSprite(), sprites[i % 3])
          << "fill " << fill << " row " << i;
    Panel().CloseSelectionPanel();
    w_.Frames(1);
  }
}

TEST_F(SelectionPanel, ARowShowsTheMemberAndItsIncomeInColour) {
  Panel().ActivateSelection();
  CharacterDataHandler* row = Panel().CreateCharacterItem(MemberRef(3));
  ASSERT_NE(row, nullptr);
  auto& record = *MemberRef(3).GetNodeData()->Resource;
  record.IncomePerSeconds = 1500;
  row->SetCharacterData(&MemberRef(3));
  EXPECT_EQ(row->NameText->Text(), MemberRef(3).Name);
  EXPECT_EQ(row->IncomeText->Text(), "<color=#97E854>$1.5K/s</color>");
  EXPECT_EQ(row->IncomeShadowText->Text(), "<color=black>$1.5K/s</color>");
  record.IncomePerSeconds = -3;
  row->SetCharacterData(&MemberRef(3));
  EXPECT_EQ(row->IncomeText->Text(), "<color=#E3635F>$-3/s</color>");
  // Sources on the member's object count first.
  MemberRef(3).Owner().AddComponent<IncomeSource>().income = 12;
  row->SetCharacterData(&MemberRef(3));
  EXPECT_EQ(row->IncomeText->Text(), "<color=#97E854>$12/s</color>");

  // A fake land owner has no income: a number from 5 to 19 for the display.
  for (int i = 0; i < 20; ++i) {
    // The number may differ from call to call, hence the repeats. Parsing starts after the dollar
    // sign because the colour tag in front of it can contain digits too.
    row->SetCharacterData(Tree().FakeNodeList()[0].Get());
    const std::string text = row->IncomeText->Text();
    const int shown = std::stoi(text.substr(text.find('$') + 1));
    EXPECT_GE(shown, 5);
    EXPECT_LE(shown, 19);
  }

  // A null character is allowed: the row logs one warning and hides itself.
  row->SetCharacterData(nullptr);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Warning, "SetCharacterData was called with a null character."), 1);
  EXPECT_FALSE(row->Owner().ActiveSelf());
}

}  // namespace
}  // namespace court_panels_test
