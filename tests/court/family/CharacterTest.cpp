/*
 * Checks a family member's behaviour inside a started game: which cards it can be dealt and how
 * heavily they weigh, how it ages, dies, is crowned and takes jobs. The tests fetch members by
 * fixed ID from the family tree, change them, and compare the component with its saved record,
 * because both hold the same facts and must agree. Cards are recognised by comparing them with the
 * library's entry for a field. The card queue and the previously dealt card live in the shared
 * ActionManager, so a test that sets them affects every member.
 */
#include <gtest/gtest.h>

#include "core/save/MinisterData.h"
#include "core/save/TimeData.h"
#include "court/actions/ActionManager.h"
#include "court/family/CharacterTitleHandler.h"
#include "court/portraits/IconGenerator.h"
#include "tests/court/family/DynastyFixture.h"

namespace dynasty_test {
namespace {

// The tests lean on the starting family: 1 is the ruler, 2 the ruler's spouse and 3 their married
// eldest. Changing that family changes the expected weights as well.
class Member : public DynastyTest {
 protected:
  void SetUp() override {
    DynastyTest::SetUp();
    // The tree has to be started before the frame runs, because that frame carries out the start
    // steps of the members just created.
    Tree().GameStart(true);
    w_.Frames(1);  // the members' start steps
  }
  eng::AssetRef<ActionSO> Card(const char* field) { return Court().cards.Card(field); }
  // Gives -1 for a card that is not on offer at all, which differs from a card that is listed with
  // weight 0. Several tests depend on that difference.
  static int WeightOf(const Character::ActionWeights& weights, const eng::AssetRef<ActionSO>& card) {
    for (const auto& [c, w] : weights)
      if (c == card) return w;
    return -1;  // absent
  }
  int FounderChild(std::size_t i) { return Saves().GetNodeDataById(1)->Children->at(i); }
  // Sets the flag both ways, so a member named in the list comes back to life and a test can call
  // this repeatedly. It only sets IsDead: the job, colours and events that OnDead handles are
  // untouched.
  void KillAllBut(std::initializer_list<int> alive) {
    for (const auto& ref : Tree().FamilyList()) {
      Character* c = ref->GetComponent<Character>();
      c->IsDead = std::find(alive.begin(), alive.end(), c->GetID()) == alive.end();
    }
  }
};

TEST_F(Member, AgeClassesAndTheirPortraits) {
  struct Case {
    int age;
    AgeClass expected;
    const char* sprite;
  };
  // The ages stand on both sides of each boundary: 5 and 6, 14 and 15, 17 and 18, 59 and 60. A
  // limit shifted by one year fails at least one row.
  const Case cases[] = {{5, AgeClass::BABY, "_Baby"},          {6, AgeClass::CHILD, "_Child"},
                        {14, AgeClass::CHILD, "_Child"},       {15, AgeClass::TEENAGER, "_Teenager"},
                        {17, AgeClass::TEENAGER, "_Teenager"}, {18, AgeClass::ADULT, "_Adult"},
                        {59, AgeClass::ADULT, "_Adult"},       {60, AgeClass::OLD, "_Old"}};
  Character& m = MemberRef(4);
  for (const Case& c : cases) {
    m.Age = c.age;
    // Age is a plain field here, so the class and the portrait are brought up to date by this
    // call.
    m.SetAgeClass();
    EXPECT_EQ(m.AgeClass, c.expected) << c.age;
    ASSERT_TRUE(m.GetIcon()) << c.age;
    EXPECT_NE(m.GetIcon()->Name().find(c.sprite), std::string::npos) << c.age << " " << m.GetIcon()->Name();
    EXPECT_EQ(m.CanBeAssigned(), c.age >= 15) << c.age;
  }
}

TEST_F(Member, MarriageAndJobWeights) {
  const auto marriage = Card("Character._marriageAction");
  const auto job = Card("Character._jobAction");
  Character& single = MemberRef(FounderChild(1));  // 22, unmarried, no job
  EXPECT_EQ(WeightOf(single.GetActionProbalities(), marriage), 85);
  EXPECT_EQ(WeightOf(single.GetActionProbalities(), job), 10);
  // A card that does not suit the member stays in the list with weight 0; it is not absent, which
  // would read as -1.
  EXPECT_EQ(WeightOf(MemberRef(1).GetActionProbalities(), job), 0) << "the ruler holds the crown's job";
  EXPECT_EQ(WeightOf(MemberRef(3).GetActionProbalities(), marriage), 0) << "already married";
  // Fourteen more children bring the living family to 20, and the single member's marriage weight
  // drops from 85 to 80.
  for (int i = 0; i < 14; ++i) AddChild(MemberRef(FounderChild(2)), 30);
  ASSERT_EQ(Tree().GetFamilyAliveCount(), 20);
  EXPECT_EQ(WeightOf(single.GetActionProbalities(), marriage), 80);
  // At 17 a member can already be assigned to a post, as the age test shows, yet neither the
  // marriage nor the job card has any weight.
  single.Age = 17;
  single.SetAgeClass();
  EXPECT_EQ(WeightOf(single.GetActionProbalities(), marriage), 0);
  EXPECT_EQ(WeightOf(single.GetActionProbalities(), job), 0);
}

TEST_F(Member, BirthWeightsFallWithEveryChild) {
  struct Case {
    int children;  // of the eldest, member 3
    int others;    // children elsewhere
    int blood;
    int spouse;
  };
  // One child takes 9 off the blood member (65 to 56) but 19 off the spouse (65 to 46). The last
  // two rows both add six children, yet give 19 and 28, so a child of one's own costs more than
  // one elsewhere in the family. The spouse's weight stops at 0.
  const Case cases[] = {{0, 0, 65, 65}, {1, 0, 56, 46}, {4, 2, 19, 0}, {3, 3, 28, 0}};
  for (const Case& c : cases) {
    // Each row needs a new game, or the children of earlier rows would add up. Members must
    // therefore be fetched again inside the loop.
    FreshGame();
    Tree().GameStart(true);
    for (int i = 0; i < c.children; ++i) AddChild(MemberRef(3));
    for (int i = 0; i < c.others; ++i) AddChild(MemberRef(FounderChild(2)));
    Character& eldest = MemberRef(3);
    EXPECT_EQ(WeightOf(eldest.GetActionProbalities(), Card("Character._birthAction")), c.blood) << c.children;
    EXPECT_EQ(WeightOf(eldest.Partner->GetActionProbalities(), Card("Character._birthAction")), c.spouse)
        << c.children;
  }
  const auto birth = Card("Character._birthAction");
  Character& eldest = MemberRef(3);
  // The last row left this weight at 28, so the 0 that follows comes from the partner's death
  // alone.
  eldest.Partner->IsDead = true;
  EXPECT_EQ(WeightOf(eldest.GetActionProbalities(), birth), 0) << "a widow bears no children";
  EXPECT_EQ(WeightOf(MemberRef(1).GetActionProbalities(), birth), 0) << "46 is past the age";
}

TEST_F(Member, TheLastCardIsNotDealtAgainRightAway) {
  ActionManager& actions = *ActionManager::RegisteredInstance();
  // The block applies to the card and not to one member: everybody's marriage weight is 0, even
  // for the unmarried, while the eldest's birth weight stays at its usual 65.
  actions.PreviousAction = Card("Character._marriageAction");
  for (const auto& ref : Tree().FamilyList())
    EXPECT_EQ(
        WeightOf(ref->GetComponent<Character>()->GetActionProbalities(), Card("Character._marriageAction")),
        0);
  EXPECT_EQ(WeightOf(MemberRef(3).GetActionProbalities(), Card("Character._birthAction")), 65);
  actions.PreviousAction = Card("Character._birthAction");
  EXPECT_EQ(WeightOf(MemberRef(3).GetActionProbalities(), Card("Character._birthAction")), 0);
}

TEST_F(Member, AdoptionIsOfferedOnlyToTheLastGrownMember) {
  const auto adoption = Card("Character._adoptionAction");
  // Adoption is listed only while a single grown member is alive. In other cases it is missing
  // from the weights, so the later checks expect -1 rather than 0.
  KillAllBut({1});
  EXPECT_EQ(WeightOf(MemberRef(1).GetActionProbalities(), adoption), 100) << "OLD enough";
  KillAllBut({3});
  EXPECT_EQ(WeightOf(MemberRef(3).GetActionProbalities(), adoption), 100);
  KillAllBut({1, 3});
  EXPECT_EQ(WeightOf(MemberRef(1).GetActionProbalities(), adoption), -1);
  // GetComponent returns a pointer, and [0] dereferences it. The new child is then left as the
  // sole survivor, to show that being the last one is not enough.
  Character& child = AddChild(MemberRef(3)).GetComponent<Character>()[0];
  KillAllBut({child.GetID()});
  EXPECT_EQ(WeightOf(child.GetActionProbalities(), adoption), -1) << "a baby cannot adopt";
}

TEST_F(Member, ADeathCardIsQueuedOnce) {
  ActionManager& actions = *ActionManager::RegisteredInstance();
  Character& m = MemberRef(4);
  m.SetDeathAction();
  // The second call must add nothing, or the same death would be played twice.
  m.SetDeathAction();
  ASSERT_EQ(actions.ActionQueueTree.size(), 1u);
  EXPECT_EQ(actions.ActionQueueTree.front().Action, Card("Character._deathAction"));
  EXPECT_EQ(actions.ActionQueueTree.front().Character.Get(), &m);
  // The ruler's death has a card of its own and queues behind the one already waiting.
  MemberRef(1).SetDeathAction();
  ASSERT_EQ(actions.ActionQueueTree.size(), 2u);
  EXPECT_EQ(actions.ActionQueueTree.back().Action, Card("Character.KingDeathAction"));
  MemberRef(5).IsDead = true;
  MemberRef(5).SetDeathAction();
  EXPECT_EQ(actions.ActionQueueTree.size(), 2u) << "the dead get no card";
  // Member 5 is still marked dead, and the job card is queued all the same: the check for the dead
  // belongs to SetDeathAction.
  MemberRef(5).RaiseJobEvent();
  EXPECT_EQ(actions.ActionQueueTree.back().Action, Card("Character._jobAction"));
}

TEST_F(Member, AttributesStayWithinZeroAndAHundred) {
  Character& m = MemberRef(4);
  // This reference stays valid because the record's stats are assigned in place below, not
  // replaced by a new object.
  const auto& stat = *m.GetNodeData()->Character->Stat;
  m.SetStats(CharacterStat(90, 50, 20));
  *m.GetNodeData()->Character->Stat = CharacterStat(90, 50, 20);
  // IQ goes from 90 to 120 and is cut to 100, military from 20 to -30 and is raised to 0, and
  // influence from 50 to 43 without a limit. The record must show the same figures.
  m.ChangeIQPower(30);
  m.ChangeMilitaryPower(-50);
  m.ChangeInfluencePower(-7);
  EXPECT_EQ(m.IQPower, 100);
  EXPECT_EQ(m.MilitaryPower, 0);
  EXPECT_EQ(m.InfluencePower, 43);
  EXPECT_EQ(stat.IQPower, 100);
  EXPECT_EQ(stat.MilitaryPower, 0);
  EXPECT_EQ(stat.InfluencePower, 43);
}

TEST_F(Member, EveryNewYearAgesTheLivingAndRestartsOldLandOwners) {
  Character& m = MemberRef(4);
  const int age = m.Age;
  Character& dead = MemberRef(5);
  dead.IsDead = true;
  const int deadAge = dead.Age;
  Character& owner = *Tree().FakeNodeList().front();
  // One year later the owner would be 75. Owners from the fake list start again between 25 and 31
  // instead, and the record takes over the new age.
  owner.Age = 74;
  Game().Time->IncreaseYear(1);
  EXPECT_EQ(m.Age, age + 1);
  EXPECT_EQ(m.GetNodeData()->Character->Age, age + 1);
  EXPECT_EQ(m._ageText->Text(), std::to_string(age + 1));
  EXPECT_EQ(dead.Age, deadAge);
  EXPECT_GE(owner.Age, 25);
  EXPECT_LE(owner.Age, 31);
  EXPECT_EQ(owner.GetNodeData()->Character->Age, owner.Age);
  // The same step from 74, this time for a member of the family: the restart must not reach it.
  m.Age = 74;
  Game().Time->IncreaseYear(1);
  EXPECT_EQ(m.Age, 75) << "a family member just keeps ageing";
}

TEST_F(Member, DyingGreysTheMemberAndTellsTheOthers) {
  Character& m = MemberRef(4);
  // The post and the job are given first, so that OnDead has something to clear; the null job
  // checked below would prove nothing otherwise.
  Game().Minister->Military = m.GetNodeData();
  m.SetJob(save::New<Job>("Steward", 3, 1, "", 0));
  int raised = 0;
  m.OnCharacterDead.Add([&] { ++raised; });
  m.OnDead();
  EXPECT_TRUE(m.IsDead);
  EXPECT_TRUE(m.GetNodeData()->Character->IsDead);
  EXPECT_EQ(m.GetJob(), nullptr);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(m._iconSpriteRenderer->GetColor(), Character::kDeadPortraitColor);
  EXPECT_EQ(m._nameSpriteRenderer->GetColor(), Character::kDeadPlateColor);
  EXPECT_EQ(m.GetBGColor(), Character::kDeadBGColor);
  // A living relative keeps the colour for its sex, so the grey must not spread beyond the dead
  // member.
  EXPECT_EQ(MemberRef(3).GetBGColor(),
            MemberRef(3).IsMale ? Character::kMaleBGColor : Character::kFemaleBGColor);
  // Lets whatever the death set off run for two frames; a fault there would show up only now.
  w_.Frames(2);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();

  // Both spouses dead: their marriage signs grey.
  Character& ruler = MemberRef(1);
  MemberRef(2).OnDead();
  ruler.OnDead();
  EXPECT_EQ(ruler._marriageSpriteObject->GetComponent<eng::SpriteRenderer>()->GetColor(),
            Character::kDeadPlateColor);
}

TEST_F(Member, ACrownedMemberLeavesItsPostAndTakesTheCrownsJob) {
  Character& heir = MemberRef(3);
  // The heir holds a minister's post before the coronation, and SetKing has to empty that seat as
  // well as set the flag.
  Game().Minister->Diplomacy = heir.GetNodeData();
  heir.SetKing(true);
  EXPECT_EQ(Game().Minister->Diplomacy, nullptr);
  EXPECT_TRUE(heir.IsKing());
  EXPECT_TRUE(heir.GetNodeData()->Character->IsKing);
  ASSERT_TRUE(heir.GetJob());
  // The crown's job replaces any other and adds no income.
  EXPECT_EQ(heir.GetJob()->JobTitle, "King");
  EXPECT_EQ(heir.GetJob()->IncomeAddition, 0);
  heir.SetKing(false);
  EXPECT_FALSE(heir.GetNodeData()->Character->IsKing);
  EXPECT_FALSE(heir._characterTitleHandler->_kingIcon->Enabled());
  // Crowning and uncrowning the heir leaves the ruler's own crown icon as it was.
  EXPECT_TRUE(MemberRef(1)._characterTitleHandler->_kingIcon->Enabled()) << "the ruler wears the crown";
}

TEST_F(Member, TitlesJobsAndLandsWriteThroughToTheRecord) {
  Character& m = MemberRef(4);
  m.SetTitle(3);
  EXPECT_EQ(m.GetNodeData()->Character->TitleID, 3);
  // Title 3 has one name for each sex, so the expected text depends on who member 4 is.
  EXPECT_EQ(m.GetTitleName(), m.IsMale ? "HIGH_LORD" : "HIGH_LADY");
  auto job = save::New<Job>("Envoy", 5, 0, "", 3);
  m.SetJob(job);
  EXPECT_EQ(m.GetNodeData()->AssignedJob, job);
  EXPECT_EQ(m.GetJob(), job);
  EXPECT_EQ(m.GetID(), 4);
}

TEST_F(Member, AMemberWithoutARecordSaysSoWhenAskedForItsLand) {
  Character& owner = *Tree().FakeNodeList().front();
  EXPECT_EQ(owner.GetLandData(), nullptr) << "fake owners have a record but no land";
  // Has to be checked before the stray member below, whose missing record is logged as an error on
  // purpose.
  EXPECT_EQ(Faults(), 0);
  // An object in a scene of its own belongs to no family tree, so nothing gives it a record. Its
  // name is set because the message begins with it.
  eng::SceneObject& loose = w_.NewScene("Loose").CreateObject("Loose");
  Character& stray = loose.AddComponent<Character>();
  stray.Name = "Odo";
  EXPECT_EQ(stray.GetLandData(), nullptr);
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error, "Odo NodeData is not initialized. Cannot get land data."));
}

TEST_F(Member, TheBirthCardGivesWayToAnAdoptionEverySixthTime) {
  Character& m = MemberRef(3);
  std::vector<bool> births;
  // Seven calls show the full cycle: five birth cards, something else on the sixth, and a birth
  // card again on the seventh. Only the birth card is compared, so false means merely that another
  // card came.
  for (int i = 0; i < 7; ++i) births.push_back(m.GetBirthEvent() == Card("Character._birthAction"));
  EXPECT_EQ(births, (std::vector<bool>{true, true, true, true, true, false, true}));
}

}  // namespace
}  // namespace dynasty_test
