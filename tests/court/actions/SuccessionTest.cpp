// Deaths, the ruler's succession, the central lands' landlord and the
// pruning card of a grown family.
#include <gtest/gtest.h>

#include "core/save/FamilyData.h"
#include "core/save/TimeData.h"
#include "core/time/PopUpQuery.h"
#include "court/selection/CharacterDataHandler.h"
#include "tests/court/actions/CardFixture.h"

namespace card_test {
namespace {

class Succession : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    Actions()._timeCounter = -1000;  // no timed card in the way
  }
  CharacterData& Person(int id) { return *Saves().GetNodeDataById(id)->Character; }
  // Jumps to the last day of the current year and lets the calendar take the final step, so the
  // yearly rules run as at a normal turn of the year while the days between are skipped. Two calls
  // in a row advance two years.
  void NewYear() {
    Game().Time->CurrentDate = eng::DateTime(Game().Time->CurrentDate.Year(), 12, 31);
    Game().Time->IncreaseDay();
  }
  // Works on a copy, because a queue can only be read through by popping it and the game's own
  // queue must stay as it is. It lists the character of each waiting card without looking at the
  // card's kind, so a test using it must keep other cards off the queue.
  std::vector<Character*> DeathCardsQueued() {
    std::vector<Character*> out;
    auto queue = Actions().ActionQueueTree;
    for (; !queue.empty(); queue.pop()) out.push_back(queue.front().Character.Get());
    return out;
  }
  // The member rows of the selection panel (its fixed entries aside).
  std::vector<CharacterDataHandler*> Rows() {
    std::vector<CharacterDataHandler*> out;
    for (eng::Transform* entry : Court().selection.Content->Children())
      if (auto* row = entry->Owner().GetComponent<CharacterDataHandler>()) out.push_back(row);
    return out;
  }
};

TEST_F(Succession, AtMostOneDeathCardAYearForThoseAlreadyPastTheirAge) {
  // Members 5 and 6 are already at their age of death when the year turns. Member 3 is one year
  // short and is aged only after the check, so this new year must not pick that member.
  Person(5).DeadAge = MemberRef(5).Age;
  Person(6).DeadAge = MemberRef(6).Age;
  Person(3).DeadAge = MemberRef(3).Age + 1;       // reaches it at this new year
  TimeManager::RegisteredInstance()->StopTime();  // the queue waits
  NewYear();
  ASSERT_EQ(DeathCardsQueued().size(), 1u);
  Character* first = DeathCardsQueued()[0];
  // Two members qualify equally, so either may come first; the test fixes only that there is one.
  EXPECT_TRUE(first == &MemberRef(5) || first == &MemberRef(6));
  EXPECT_TRUE(first->WillBeDead);
  EXPECT_EQ(MemberRef(3).Age, Person(3).DeadAge) << "aged after the check";
  // With time stopped the queued cards pile up, so the count can reach three. The limit of 20
  // years ends the loop should one of the deaths never be queued.
  for (int year = 0; year < 20 && DeathCardsQueued().size() < 3; ++year) NewYear();
  EXPECT_EQ(DeathCardsQueued().size(), 3u) << "the others come in later years";
}

TEST_F(Succession, ARulerDyingInTheVillageLosesTheCrownAndTheFamilyViewAsks) {
  // The ruler dies while the village is shown, where the panel for choosing a successor must not
  // open. The crown is lost at once, but the choice waits for the change of view further down.
  ChangeState(GameStates::TYCOON);
  Character& old = King();
  old.OnDead();
  w_.Frames(2);
  EXPECT_FALSE(old.IsKing());
  // The mark is kept twice, on the living character and in the saved record, and both have to be
  // cleared or the two would disagree about who rules.
  EXPECT_FALSE(Person(1).IsKing);
  EXPECT_FALSE(Court().selection.IsOpen());
  ChangeState(GameStates::TREE_VIEW);
  w_.Seconds(0.2);
  EXPECT_TRUE(Court().selection.IsOpen()) << "asked on entering the family view";
  EXPECT_TRUE(PopUpQuery::IsPopUpActive()) << "the choice holds the cards and the calendar";
}

TEST_F(Succession, ARulerDyingOnTheMapShowsTheMustChooseAKingPrompt) {
  int opened = 0, closed = 0;
  FamilyTreeManager::OnForceKingUIOpened->Add([&opened] { ++opened; });
  FamilyTreeManager::OnForceKingUIClosed->Add([&closed] { ++closed; });
  ChangeState(GameStates::MAP_VIEW);
  Character& old = King();
  old.OnDead();
  w_.Frames(2);
  EXPECT_FALSE(old.IsKing());
  // The prompt and the opening event each count exactly one after two frames, so the map does not
  // ask again on every frame while the throne is empty.
  EXPECT_EQ(Lands().forceKingPrompts, 1);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_FALSE(Court().selection.IsOpen()) << "the map asks; the family view chooses";
  // Raises the closing event by hand in place of the map's prompt. Until then the count is zero,
  // which shows that the death alone does not report the prompt as closed.
  Tree().RaiseForceKingUIClosed();
  EXPECT_EQ(closed, 1);
}

TEST_F(Succession, TheChoiceWaitsForThePopUpAndCrownsWithTheBonuses) {
  NodeData& heir = *Saves().GetNodeDataById(5);
  // The heir's three powers are set by hand, so the bonuses for taking the crown come out as fixed
  // numbers: 22 more income and 17 more population per second than before.
  heir.Character->Stat->InfluencePower = 50;
  heir.Character->Stat->IQPower = 41;
  heir.Character->Stat->MilitaryPower = 35;
  const int income = heir.Resource->IncomePerSeconds;
  const int population = heir.Resource->PopulationPerSeconds;
  // The card is opened before the death, so a pop-up is already on screen when the choice of a
  // successor becomes due.
  Show(Card("ACT_HARVEST"), &MemberRef(3));
  King().OnDead();
  w_.Seconds(1);
  EXPECT_FALSE(Court().selection.IsOpen()) << "waits while a pop-up is open";
  Answer(1);
  Ok();
  EXPECT_TRUE(Court().selection.IsOpen());
  // Read after the death and before the choice, so the difference of one below belongs to the
  // coronation alone.
  const int kings = Game().KingCount;
  bool picked = false;
  for (CharacterDataHandler* row : Rows())
    if (row->GetCharacter() == &MemberRef(5)) {
      row->CharacterButton->OnClick.Invoke();
      picked = true;
      // The click can crown the heir and close the panel, so the loop ends here and does not touch
      // the remaining rows.
      break;
    }
  ASSERT_TRUE(picked) << w_.Snapshot().text;
  w_.Frames(1);
  EXPECT_EQ(&King(), &MemberRef(5));
  // Title 6 is the ruler's title.
  EXPECT_EQ(MemberRef(5).GetTitle(), 6);
  EXPECT_EQ(Game().KingCount, kings + 1);
  EXPECT_EQ(heir.Resource->IncomePerSeconds, income + 22);
  EXPECT_EQ(heir.Resource->PopulationPerSeconds, population + 17);
  EXPECT_EQ(LandRecord(1).LandOwner.get(), &heir) << "the new ruler holds the main land";
  EXPECT_FALSE(Court().selection.IsOpen());
  EXPECT_TRUE(TimeManager::RegisteredInstance()->IsTimePlaying);
}

TEST_F(Succession, WithNobodyOldEnoughTheOldestLivingIsOffered) {
  // Members 2 to 6 are the ruler's only possible successors of age. With them dead, the two
  // children added next are all that is left once the ruler dies too.
  for (int id : {2, 3, 4, 5, 6}) MemberRef(id).IsDead = true;
  AddChild(MemberRef(3), 8);
  AddChild(MemberRef(3), 11);
  King().OnDead();
  w_.Seconds(1);
  const std::vector<CharacterDataHandler*> rows = Rows();
  // The fallback offers a single person: of the children aged 8 and 11 only the elder gets a row.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->AgeText->Text(), "11");
}

TEST_F(Succession, TheRulerHoldsTheMainLandAndTheCapitalWhenOwned) {
  const save::Ptr<NodeData> king = Tree().GetKingNodeData();
  // Passing null leaves the main land without an owner, so the next call is what puts the ruler
  // there and not a leftover from the start of the game.
  Tree().SetLandLord(nullptr);
  EXPECT_FALSE(LandRecord(1).LandOwner);
  Tree().SetLandLord(Saves().GetNodeDataById(6));
  EXPECT_EQ(LandRecord(1).LandOwner, king) << "the ruler's record, whichever was passed";
  EXPECT_FALSE(LandRecord(38).LandOwner) << "the capital is not the player's";
  Own(38);
  // The owner is set again after the capital changes hands, since it is this call that hands the
  // capital to the ruler. Member 6 is passed once more to show that the argument does not decide
  // who holds it.
  Tree().SetLandLord(Saves().GetNodeDataById(6));
  EXPECT_EQ(LandRecord(38).LandOwner, king);
}

// A family of 30: the founder's line (IDs 1 to 6: founder, spouse, children
// of 24, 22 and 20, the eldest's spouse), a branch of `branch` members from
// the child of 22 and the rest under the child of 20; `dead` of the rest have died.
class Pruning : public CardTest {
 protected:
  // Member 4 counts as part of the branch, so a branch of 5 needs four children, hence the loop
  // from 1. Starting from six people, Grow(5, 11) makes ten, adds 19 others to reach 29, marks 11
  // of those dead and adds the last child: 30 members, 19 of them alive. The number of dead must
  // not exceed the number of others.
  void Grow(int branch, int dead) {
    for (int i = 1; i < branch; ++i) AddChild(MemberRef(4), 1);
    std::vector<Character*> rest;
    while (Tree().FamilyList().size() < 29)
      rest.push_back(AddChild(MemberRef(5), 1).GetComponent<Character>());
    for (int i = 0; i < dead; ++i) rest[static_cast<std::size_t>(i)]->IsDead = true;
    // Deaths have to be set before this child is added, because it is the addition that counts the
    // living.
    AddChild(MemberRef(5), 1);  // the 30th checks the family's size
  }
  // One of the family-cut cards (drawn from their pool) waits on the family queue.
  bool Offered() {
    // Looks at a copy and only at the first card, so a family-cut card waiting behind another one
    // is not reported. That is why the tests empty the queue before the family grows.
    auto queue = Actions().ActionQueueTree;
    return !queue.empty() && queue.front().Action && queue.front().Action->TYPE == ActionType::FAMILY_CUT;
  }
};

TEST_F(Pruning, AGrownFamilyIsOfferedACutOfADistantBranch) {
  Actions().ActionQueueTree = {};
  Grow(5, 11);  // 19 alive
  EXPECT_FALSE(Offered());
  // A refused offer leaves the threshold where it was, so the next child can bring the check up
  // again.
  EXPECT_EQ(Game().Family->FamilyCutThreshold, 30);
  for (const auto& ref : Tree().FamilyList()) {
    Character* c = ref->GetComponent<Character>();
    if (c->IsDead) {
      c->IsDead = false;  // 20 alive
      break;
    }
  }
  // Bringing a member back does not run the check by itself; this child does. By then the family
  // has 31 members, 21 of them alive.
  AddChild(MemberRef(5), 1);
  ASSERT_TRUE(Offered());
  EXPECT_EQ(Actions().ActionQueueTree.front().Character.Get(), &MemberRef(4)) << "the branch of five";
  // An offer moves the threshold from 30 to 45, so the same family is not asked again at the next
  // birth.
  EXPECT_EQ(Game().Family->FamilyCutThreshold, 45);
}

TEST_F(Pruning, TheNewestFittingBranchIsOfferedFirst) {
  Actions().ActionQueueTree = {};
  for (int i = 0; i < 4; ++i) AddChild(MemberRef(4), 1);  // an older branch of five
  // Both branches have five members and would fit, so only their age in the tree can decide. The
  // remaining children are added directly under member 5 and form branches of one.
  Character& newer = *AddChild(MemberRef(5), 20).GetComponent<Character>();
  for (int i = 0; i < 4; ++i) AddChild(newer, 1);  // a newer one of five
  while (Tree().FamilyList().size() < 30) AddChild(MemberRef(5), 1);
  ASSERT_TRUE(Offered());
  EXPECT_EQ(Actions().ActionQueueTree.front().Character.Get(), &newer);
}

TEST_F(Pruning, BranchesOfFourOrNineAreNeverOffered) {
  for (int branch : {4, 9}) {
    FreshGame();
    // Each round needs a family of its own, as the members added for the first size would change
    // the second. The queue is emptied after the start so that only a card caused by the growth
    // can be found.
    Tree().GameStart(true);
    w_.Frames(1);
    Actions().ActionQueueTree = {};
    // Nobody dies here, so all 30 are alive and the size of the branch is the only thing left that
    // can refuse the offer.
    Grow(branch, 0);
    EXPECT_FALSE(Offered()) << branch;
    // The size includes the member at the top of the branch. The ruler's own branch gives -1 and
    // no count, so it can never pass as a branch of a fitting size.
    EXPECT_EQ(Tree().CalculateSubtreeSize(NodeOf(4)), branch);
    EXPECT_EQ(Tree().CalculateSubtreeSize(NodeOf(1)), -1) << "the ruler's branch";
  }
}

}  // namespace
}  // namespace card_test
