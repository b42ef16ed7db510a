/*
 * These tests run a whole game world and check the family tree from three sides: the saved
 * records, the live member objects and the tree's own queries. Most tests call GameStart first,
 * which founds six members with ids 1 to 6, and then reach them by id through the fixture. Ids 1,
 * 2 and 3 are the ruler, the consort and the eldest child; the ids of the younger children are
 * read from the founder's saved list. Reload and FreshGame replace the world in the middle of a
 * test, so data must be fetched again after them. Several tests end by requiring zero faults and
 * print the log if there are some.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/MinisterData.h"
#include "core/save/TimeData.h"
#include "core/state/GameStateManager.h"
#include "court/actions/ActionManager.h"
#include "court/actions/OptionHandler.h"
#include "court/family/CharacterClickBehaviour.h"
#include "court/family/CharacterEmojiHandler.h"
#include "court/family/GenderSelectionManager.h"
#include "engine/render/Camera.h"
#include "tests/court/family/DynastyFixture.h"

namespace dynasty_test {
namespace {

// Builds a castle land in which nothing but the id varies, so two lands made here can be told
// apart by id alone.
save::Ptr<LandData> Land(int id) {
  return std::make_shared<LandData>(id, KingdomFamily::DERADUR, 100.0, 50.0, 60, LandLevel::Level1, 0, 1, 2,
                                    1, 0, 0, 0, 0, LandType::Castle);
}

class FamilyTree : public DynastyTest {
 protected:
  // Two saved lands, so that members join the first one.
  void GiveTheMapLands() {
    // Replaces the whole list, so it has to run before GameStart: the founding puts members on the
    // first land it finds. The second land stays free for tests that need a holder outside the
    // family's own land.
    Game().Map->LandList = save::NewList<save::Ptr<LandData>>();
    Game().Map->LandList->push_back(Land(1));
    Game().Map->LandList->push_back(Land(2));
  }
  // Returns the live list, not a copy. The call throws when the map has no land, so the lands must
  // be given first.
  std::vector<save::Ptr<NodeData>>& FirstLandPeople() { return *Game().Map->LandList->at(0)->LandPeopleList; }
  // Clicks the first button of an open decision card (an answer or the OK of a result).
  void AnswerOpenCard() {
    // No manager or no open card is a normal case and returns quietly, which lets a test call this
    // after every time step.
    ActionManager* actions = ActionManager::RegisteredInstance();
    if (!actions || !actions->IsPopUpOpen()) return;
    // Buttons already waiting to be destroyed are passed over, as they may belong to a card that
    // was answered before.
    for (eng::Transform* child : actions->_optionParent->Children())
      if (auto* button = child->Owner().GetComponent<eng::Button>();
          button && !child->Owner().IsDestroyPending()) {
        // The click may rebuild the children being walked here, so the loop is left at once after
        // it.
        button->OnClick.Invoke();
        return;
      }
  }
};

TEST_F(FamilyTree, ANewGameHasNoFamilyAndTheTreeWaitsOutOfSight) {
  EXPECT_TRUE(Records().empty());
  EXPECT_TRUE(Tree().FamilyList().empty());
  // An empty family counts as all dead, and its male share is 0 rather than a division by zero.
  EXPECT_TRUE(Tree().IsAllDead());
  EXPECT_EQ(Tree().GetMalePercent(), 0);
  EXPECT_EQ(Tree().GetHeight(), 1);
  EXPECT_EQ(Tree().GetKingCharacter(), nullptr);
  EXPECT_EQ(Saves().GetMaxIDFamily(), 0);
  // The next id is the largest id plus one, so an empty family starts at 0 + 1 = 1.
  EXPECT_EQ(Saves().GetNextID(), 1);
  // The tree is hidden by its position, 1000 units down, while it stays in the scene.
  EXPECT_EQ(Tree().GetTransform().Position(), (eng::Vec3{0, -1000, 0}));
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(FamilyTree, GameStartFoundsADynastyOfSix) {
  GiveTheMapLands();
  // The argument chooses a male ruler; the consort then gets the other gender.
  Tree().GameStart(true);

  ASSERT_EQ(Records().size(), 6u);
  std::set<int> ids;
  for (const auto& r : Records()) ids.insert(r->ID);
  // The set shows that the ids are distinct and have no gap, which the lookups by id below depend
  // on.
  EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Tree().GetFamilyAliveCount(), 6);

  Character& ruler = MemberRef(1);
  EXPECT_TRUE(ruler.IsMale);
  EXPECT_TRUE(ruler.IsKing());
  EXPECT_EQ(ruler.Age, 46);
  // Title 6 is shared by both spouses, and gender picks the word: KING here and QUEEN for the
  // consort with the same number.
  EXPECT_EQ(ruler.GetTitle(), 6);
  EXPECT_EQ(ruler.GetTitleName(), "KING");
  ASSERT_TRUE(ruler.GetJob());
  EXPECT_EQ(ruler.GetJob()->JobTitle, "King");
  EXPECT_EQ(Tree().GetKingCharacter(), &ruler);

  Character& consort = MemberRef(2);
  EXPECT_FALSE(consort.IsMale);
  EXPECT_TRUE(consort.IsPartner);
  EXPECT_EQ(consort.PartnerID, 1);
  // Two ages are accepted, the ruler's 46 or one year more. The eldest child's spouse follows the
  // same rule with 24 or 25.
  EXPECT_TRUE(consort.Age == 46 || consort.Age == 47) << consort.Age;
  EXPECT_EQ(consort.GetTitle(), 6);
  EXPECT_EQ(consort.GetTitleName(), "QUEEN");
  // The marriage is linked both ways, and the addresses show that both links lead to the live
  // members themselves.
  EXPECT_EQ(ruler.Partner.Get(), &consort);
  EXPECT_EQ(consort.Partner.Get(), &ruler);

  // The founder's children in birth order; the eldest, 24, is member 3.
  const auto founder = Saves().GetNodeDataById(1);
  ASSERT_EQ(founder->Children->size(), 3u);
  EXPECT_EQ(founder->Children->at(0), 3);
  // The order matches the saved child list, so index 0 is the eldest. The children are two years
  // apart.
  const int ages[] = {24, 22, 20};
  for (int i = 0; i < 3; ++i) {
    Character& child = MemberRef(founder->Children->at(static_cast<std::size_t>(i)));
    EXPECT_EQ(child.Age, ages[i]);
    EXPECT_EQ(child.GetTitle(), 0);
    EXPECT_EQ(child.Surname, ruler.Surname);
    EXPECT_EQ(child.GetNodeData()->Parent, 1);
    // The founder's children stand on layer 1; a child of member 3 stands on layer 2, as the
    // adoption test shows.
    EXPECT_EQ(child._node->AnchorLayer, 1);
    EXPECT_FALSE(child.IsPartner);
  }
  Character& eldest = MemberRef(3);
  ASSERT_TRUE(eldest.Partner);
  Character& inLaw = *eldest.Partner;
  EXPECT_TRUE(inLaw.Age == 24 || inLaw.Age == 25) << inLaw.Age;
  EXPECT_EQ(inLaw.GetTitle(), 0);
  EXPECT_EQ(inLaw.PartnerID, 3);
  // Marrying in gives no title, and the in-law's PartnerID names the family member it belongs to.
  // The eldest child's gender is not fixed, so the two are compared with one another.
  EXPECT_NE(inLaw.IsMale, eldest.IsMale);
  EXPECT_FALSE(MemberRef(founder->Children->at(1)).Partner);
  EXPECT_FALSE(MemberRef(founder->Children->at(2)).Partner);

  // The first land holds exactly the six members: none of the values handed
  // to the children during the founding joined it.
  ASSERT_EQ(FirstLandPeople().size(), 6u);
  // The search compares record pointers, so a copy carrying a member's id would still fail.
  for (const auto& person : FirstLandPeople())
    EXPECT_NE(std::find(Records().begin(), Records().end(), person), Records().end()) << person->ID;
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(FamilyTree, EveryMemberCarriesOneEmojiOverItsPortrait) {
  Tree().GameStart(true);
  for (int id = 1; id <= 6; ++id) {
    Character& member = MemberRef(id);
    // A partner rides under its member's object: count the member's own parts.
    int handlers = 0, emojis = 0;
    // The comparison adds 1 or 0. For member 1 the search also meets the consort's handler, but
    // the Character above that one is the consort, so it adds nothing and the count stays at one.
    for (CharacterEmojiHandler* h : member.GetComponentsInChildren<CharacterEmojiHandler>(true))
      handlers += h->GetComponentInParent<Character>() == &member;
    for (eng::Transform* part : member.GetComponentsInChildren<eng::Transform>(true))
      emojis += part->Owner().Name() == "Emoji" && part->GetComponentInParent<Character>() == &member;
    EXPECT_EQ(handlers, 1) << "member " << id;
    EXPECT_EQ(emojis, 1) << "member " << id;
  }
}

TEST_F(FamilyTree, AQueenFoundsTheDynastyToo) {
  Tree().GameStart(false);
  Character& ruler = MemberRef(1);
  EXPECT_FALSE(ruler.IsMale);
  // The title word follows gender while the title number and the job do not, so code that looks
  // for the ruler must not rely on the title word.
  EXPECT_EQ(ruler.GetTitleName(), "QUEEN");
  EXPECT_EQ(ruler.GetJob()->JobTitle, "King") << "the ruler's job reads the same word for both";
  EXPECT_TRUE(MemberRef(2).IsMale);
  EXPECT_EQ(MemberRef(2).GetTitleName(), "KING");
  // The children's genders can differ from run to run, so the expected share is counted from the
  // records: three males among six gives 0.5. Everybody is alive here, so counting all six records
  // is right; the dead are left out of this share.
  EXPECT_NEAR(Tree().GetMalePercent(),
              static_cast<float>(std::count_if(Records().begin(), Records().end(),
                                               [](const auto& r) { return r->Character->IsMale; })) /
                  6.0f,
              1e-6);
}

// A new id must be free in the family, on the lands, in the cabinet and among the landlords, or
// two records could be taken for one person. Each case removes one member, may leave its record
// with another holder, then adds a child and reads its id.
TEST_F(FamilyTree, NewIdsAreOneAboveEveryIdStillHeld) {
  struct Case {
    const char* what;
    int removed;
    // A plain function pointer is enough because the lambdas capture nothing. Null means the
    // removed record is left with no extra holder.
    void (*change)(GameData&, const save::Ptr<NodeData>& removed);
    int expected;
  };
  // Removing 4 leaves 6 as the largest id, so the next is 7 and the gap is not filled. Removing 6
  // completely leaves 5, so 6 is given out again. With record 6 still held somewhere, the next is
  // 7.
  const Case cases[] = {
      {"a gap below the largest id", 4, nullptr, 7},
      {"the largest record gone everywhere (leaving the family takes it off its land)", 6, nullptr, 6},
      {"the largest record still on a land", 6,
       [](GameData& g, const save::Ptr<NodeData>& r) { g.Map->LandList->at(1)->AddToLandList(r); }, 7},
      {"the largest record still in the cabinet", 6,
       [](GameData& g, const save::Ptr<NodeData>& r) { g.Minister->Economy = r; }, 7},
      {"the largest record still a landlord", 6,
       [](GameData& g, const save::Ptr<NodeData>& r) { g.Map->LandList->at(1)->LandOwner = r; }, 7},
  };
  for (const Case& c : cases) {
    // Each case needs a new world, because a child added by the case before would raise the
    // largest id.
    FreshGame();
    GiveTheMapLands();
    Tree().GameStart(true);
    // The record is held here before the removal, since it can no longer be looked up by id
    // afterwards and the change needs it.
    const save::Ptr<NodeData> removed = Saves().GetNodeDataById(c.removed);
    Saves().RemoveNode(*NodeOf(c.removed));
    // Removing the save node alone would leave record 6 on the first land, and the second case
    // would then give 7 instead of 6.
    if (c.removed == 6) Tree().RemoveFromFamilyList(*NodeOf(6));
    if (c.change) c.change(Game(), removed);
    Node& child = AddChild(MemberRef(1));
    EXPECT_EQ(child.ID, c.expected) << c.what;
    // Looking the new id up in the save proves that the child's record was stored under it.
    EXPECT_EQ(Saves().GetNodeDataById(child.ID)->ID, c.expected) << c.what;
  }
}

TEST_F(FamilyTree, AnAdoptedHeirGoesUnderTheFirstParentWithRoomAndKeepsItsGifts) {
  Tree().GameStart(true);
  Node* focused = nullptr;
  // The hook captures a local variable, so it is valid only while this test body runs.
  Tree().FocusOnNode = [&](Node& n) { focused = &n; };
  auto heir = ChildValues(MemberRef(1), "Ysolde", false, 2);
  heir->Parent = 5;  // the offer names a parent; the tree chooses its own
  *heir->Character->Stat = CharacterStat(91, 88, 95);
  // Taken before the adoption, because the founding itself may already have moved the counter.
  const int childrenBefore = Game().ChildCount;

  Node* node = Tree().CreateRVChild(heir, false);
  ASSERT_NE(node, nullptr);
  // The founder has three children; the next member in family order is the
  // consort, who married in; then the eldest child, member 3.
  EXPECT_EQ(node->Parent.Get(), NodeOf(3));
  // Parent and child must agree in the save: the child names 3, and 3 has the child at the end of
  // its list.
  EXPECT_EQ(Saves().GetNodeDataById(node->ID)->Parent, 3);
  EXPECT_EQ(Saves().GetNodeDataById(3)->Children->back(), node->ID);
  EXPECT_EQ(node->AnchorLayer, 2);
  EXPECT_EQ(focused, node);
  const auto record = Saves().GetNodeDataById(node->ID);
  EXPECT_EQ(record->Character->Stat, heir->Character->Stat) << "the offered stats are the heir's own";
  Character& member = *node->GetComponent<Character>();
  // The stats were given as 91, 88 and 95. The first and third come back as IQPower and
  // MilitaryPower, so the live member was filled from the offered values.
  EXPECT_EQ(member.IQPower, 91);
  EXPECT_EQ(member.MilitaryPower, 95);
  EXPECT_EQ(Game().ChildCount, childrenBefore + 1);
}

TEST_F(FamilyTree, QueriesAboutTheFamily) {
  Tree().GameStart(true);
  const auto founder = Saves().GetNodeDataById(1);
  const int second = founder->Children->at(1), third = founder->Children->at(2);
  // The ruler, the consort and the eldest child are married, so the founder's second child is the
  // first one free.
  EXPECT_EQ(Tree().GetSingleCharacter(), Member(second))
      << "the first member in family order without a partner";
  EXPECT_EQ(Tree().GetHeight(), 2);
  EXPECT_EQ(Tree().GetKingNodeData(), founder);
  // The pick is random, so one draw could miss a wrong candidate; thirty draws make that unlikely.
  for (int i = 0; i < 30; ++i) {
    Character* adult = Tree().GetRandomAdult();
    ASSERT_NE(adult, nullptr);
    EXPECT_FALSE(adult->IsKing());
    EXPECT_GE(adult->Age, 18);
  }
  // A loss ranks below a gain, so the comparison has to work on signed numbers.
  Member(third)->GetNodeData()->Resource->IncomePerSeconds = -50;
  EXPECT_EQ(Tree().GetLowestIncomeChar(), Member(third));

  // With everyone at 2 and two members lowered to 1, both must be returned, in family order: a tie
  // is not cut down to one.
  for (const auto& r : Records()) r->ActionCount = 2;
  Saves().GetNodeDataById(second)->ActionCount = 1;
  Saves().GetNodeDataById(third)->ActionCount = 1;
  EXPECT_EQ(Tree().GetLowestActionCountCharacters(),
            (std::vector<Character*>{Member(second), Member(third)}));

  // The flag is set directly, not through OnDead, so the members stay in the list and the queries
  // must pass over them by themselves.
  for (const auto& ref : Tree().FamilyList()) ref->GetComponent<Character>()->IsDead = true;
  EXPECT_TRUE(Tree().IsAllDead());
  EXPECT_EQ(Tree().GetMalePercent(), 0);
  EXPECT_EQ(Tree().GetRandomAdult(), nullptr);
  EXPECT_TRUE(Tree().GetLowestActionCountCharacters().empty());
}

TEST_F(FamilyTree, TheTreeIsInSightOnlyInTheFamilyView) {
  GameStateManager& states = *GameStateManager::Instance();
  // The steps run in order and each starts from the state before it. The family view comes twice,
  // to show that the tree returns after it has been sent away.
  const struct {
    GameStates state;
    eng::Vec3 position;
  } steps[] = {{GameStates::TREE_VIEW, {0, 0, 0}},
               {GameStates::MAP_VIEW, {0, -1000, 0}},
               {GameStates::TREE_VIEW, {0, 0, 0}},
               {GameStates::TYCOON, {0, -1000, 0}}};
  for (const auto& s : steps) {
    states.ChangeState(s.state);
    EXPECT_EQ(Tree().GetTransform().Position(), s.position) << GameStateFactory::Name(s.state);
  }
}

TEST_F(FamilyTree, TheGamesCameraFramesANewDynastyInTheFamilyView) {
  Tree().GameStart(true);
  GameStateManager::Instance()->StartGameAfterGenderSelection();
  // The first-run choice of king or queen was made.
  GenderSelectionManager::RegisteredInstance()->CloseGenderSelectionCanvas();
  // Lets the view change and the camera run before positions are read.
  w_.Frames(3);
  const eng::Camera* camera = eng::Camera::Main();
  ASSERT_NE(camera, nullptr);
  for (const auto& ref : Tree().FamilyList()) {
    // In the screen point, x and y are pixels on a 1080 by 1920 screen and z is the depth from the
    // camera. The depth must be checked too, since a point behind the camera can still give x and
    // y inside the screen.
    const eng::Vec3 p = camera->WorldToScreenPoint(ref->GetTransform().Position());
    EXPECT_GT(p.z, camera->NearClip()) << ref->ID;
    EXPECT_LT(p.z, camera->FarClip()) << ref->ID;
    EXPECT_GE(p.x, 0) << ref->ID;
    EXPECT_LE(p.x, 1080) << ref->ID;
    EXPECT_GE(p.y, 0) << ref->ID;
    EXPECT_LE(p.y, 1920) << ref->ID;
  }
  GameStateManager::Instance()->ChangeState(GameStates::MAP_VIEW);
  // The tree now lies 1000 units lower, beyond the far plane, so it is not drawn although its
  // objects still exist.
  EXPECT_GT(camera->WorldToScreenPoint(MemberRef(1).GetTransform().Position()).z, camera->FarClip())
      << "out of sight below the family view";
}

TEST_F(FamilyTree, FakeLandOwnersFillThePoolOnceAndComeBackFromTheSave) {
  auto& pool = *Game().Map->LandOwnerArray;
  // No GameStart is needed: the pool is filled as soon as a new game exists.
  ASSERT_EQ(pool.size(), 50u);
  ASSERT_EQ(Tree().FakeNodeList().size(), 50u);
  std::vector<std::string> names;
  for (const auto& owner : pool) {
    ASSERT_TRUE(owner);
    // All fifty share the id -1, so an id cannot tell them apart. The dictionary is therefore
    // keyed by the record itself.
    EXPECT_EQ(owner->ID, -1);
    EXPECT_EQ(owner->Character->Surname, "Deradur");
    EXPECT_EQ(owner->AssignedLand, nullptr);
    EXPECT_GE(owner->Character->Age, 30);
    EXPECT_LE(owner->Character->Age, 49);
    EXPECT_EQ(std::find(Records().begin(), Records().end(), owner), Records().end());
    EXPECT_EQ(Tree().FakeNodeDict().at(owner)->GetNodeData(), owner);
    // Kept as copies to compare with the names after the reload.
    names.push_back(*owner->Character->Name);
  }
  EXPECT_TRUE(Tree().FakeNodeList().front()->_isFakeCharacter);
  // Without the click behaviour, a tap on a fake owner cannot open a character card.
  EXPECT_EQ(Tree().FakeNodeList().front()->GetComponent<CharacterClickBehaviour>(), nullptr);

  // Loading must take the owners from the save. Filling the pool again would give a hundred owners
  // or other names.
  Reload();
  ASSERT_EQ(Tree().FakeNodeList().size(), 50u);
  for (std::size_t i = 0; i < 50; ++i)
    EXPECT_EQ(*Game().Map->LandOwnerArray->at(i)->Character->Name, names[i]);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(FamilyTree, MembersAreNamedWorldObjectsUnderTheTree) {
  Tree().GameStart(true);
  Character& ruler = MemberRef(1);
  EXPECT_EQ(ruler.Owner().Name(), ruler.Name + " " + ruler.Surname);
  // Members hang under the tree, so moving the tree moves the whole family. A spouse hangs under
  // its partner and follows it the same way.
  EXPECT_EQ(ruler.GetTransform().Parent(), &Tree().GetTransform());
  EXPECT_NE(ruler.GetComponent<CharacterClickBehaviour>(), nullptr);
  EXPECT_EQ(MemberRef(2).GetTransform().Parent(), &ruler.GetTransform()) << "a spouse rides on its partner";
  ASSERT_TRUE(ruler.GetIcon());
  // At 46 the ruler gets an icon from the adult set; the test looks for that part of the name
  // because the rest can vary.
  EXPECT_NE(ruler.GetIcon()->Name().find("_Adult"), std::string::npos) << ruler.GetIcon()->Name();
  EXPECT_NE(ruler._nameText->Text(), "");
  EXPECT_EQ(ruler._ageText->Text(), "46");
  EXPECT_EQ(ruler._ageTextShadow->Text(), "46");
}

TEST_F(FamilyTree, AFamilyLivesThroughTheYearsInTheFamilyView) {
  Tree().GameStart(true);
  GameStateManager::Instance()->StartGameAfterGenderSelection();
  // The first-run choice of king or queen was made.
  GenderSelectionManager::RegisteredInstance()->CloseGenderSelectionCanvas();
  int years = 0;
  // Counts the years through the calendar's own event, so the expected age follows whatever number
  // of years passes: three years would make it 49.
  TimeData::OnNewYear->Add([&] { ++years; });
  // Decision cards open meanwhile and hold the calendar until answered.
  for (int i = 0; i < 240; ++i) {
    // 240 steps of 0.25 seconds make one minute. Short steps keep a card from holding the calendar
    // for long before it is answered.
    w_.Seconds(0.25);
    AnswerOpenCard();
  }
  // This must be asserted first: with no year passed, the age checks below would hold without
  // proving anything.
  ASSERT_GT(years, 0) << "the calendar runs in the family view";
  EXPECT_EQ(MemberRef(1).Age, 46 + years);
  // The live member and its saved record have to age together, or the reload would bring back an
  // older value.
  EXPECT_EQ(Saves().GetNodeDataById(1)->Character->Age, 46 + years);
  EXPECT_NEAR(MemberRef(1).GetTransform().Position().y, 0, 1e-3) << "the tree is in sight";
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
  // Loading must neither add nor lose a year, and it must return to the view the game was saved
  // in.
  Reload();
  EXPECT_EQ(MemberRef(1).Age, 46 + years);
  EXPECT_EQ(GameStateManager::Instance()->GetCurrentGameState(), GameStates::TREE_VIEW);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

}  // namespace
}  // namespace dynasty_test
