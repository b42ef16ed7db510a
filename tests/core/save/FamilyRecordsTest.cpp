/*
 * Checks how the family, land, job, building health and minister records are built and linked to
 * one another. The tests make their records through Member and Land, then compare fields, list
 * contents and event counts. Tests that expect a member to join a land first put a game with a
 * land list into GlobalVariables::GameData, because NodeData::Create finds the land there. Tests
 * about random values seed the shared generator first, so a failure can be repeated. One test
 * drops a whole game to see that members and lands pointing at each other are still freed.
 */
#include <gtest/gtest.h>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "tests/core/save/SaveRecordsTestSupport.h"

namespace {

class FamilyRecordsTest : public SaveRecordsTest {
 protected:
  // Passing true for duplicate makes a record that joins no land even when a game with lands is in
  // place, which keeps a test free of list changes and events. The title (0) comes before the
  // partner (-1) in this argument list.
  static save::Ptr<NodeData> Member(int age, int id, bool duplicate = false) {
    return NodeData::Create("Aren", "Deradur", true, 0, age, false, false, false, 0, -1, 1, 0, 1, {}, id,
                            duplicate);
  }
  // The family is DERADUR, the player's own, so IsPlayer() holds for these lands. The 100.0 ends
  // up in MoneyDouble, and NewLandRecord relies on that figure.
  static save::Ptr<LandData> Land(int id) {
    return std::make_shared<LandData>(id, KingdomFamily::DERADUR, 100.0, 50.0, 60, LandLevel::Level1, 0, 1, 2,
                                      1, 0, 0, 0, 0, LandType::Castle);
  }
};

TEST_F(FamilyRecordsTest, AdultsEarnAndChildrenCost) {
  Utility::SeedSharedRandom(7);
  // One draw could land inside a wrong range by luck, so the bounds are tried 200 times. Ages 18
  // and 17 sit on either side of the adult limit: an adult brings in 5 to 14, while a child costs
  // 2 to 7.
  for (int i = 0; i < 200; ++i) {
    auto adult = Member(18, 1);
    EXPECT_GE(adult->Resource->IncomePerSeconds, 5);
    EXPECT_LE(adult->Resource->IncomePerSeconds, 14);
    EXPECT_GE(adult->Resource->PopulationPerSeconds, 6);
    EXPECT_LE(adult->Resource->PopulationPerSeconds, 11);
    auto child = Member(17, 2);
    EXPECT_GE(child->Resource->IncomePerSeconds, -7);
    EXPECT_LE(child->Resource->IncomePerSeconds, -2);
    EXPECT_GE(child->Resource->PopulationPerSeconds, 1);
    EXPECT_LE(child->Resource->PopulationPerSeconds, 3);
    // Happiness is drawn from the same range at both ages, -10 to 19, so it is checked for the
    // child alone.
    EXPECT_GE(child->Resource->HappinessPerSeconds, -10);
    EXPECT_LE(child->Resource->HappinessPerSeconds, 19);
  }
}

TEST_F(FamilyRecordsTest, DeathAgeAndStatsStayInTheirRanges) {
  Utility::SeedSharedRandom(11);
  bool sawLate = false, sawEarly = false;
  for (int i = 0; i < 500; ++i) {
    // The last two arguments are the partner and then the title, the reverse of the order
    // NodeData::Create takes them in.
    CharacterData c("A", "B", false, 1, 20, false, false, false, -1, 0);
    // Age 74 falls between the two branches: the early one ends at 73 and the late one starts at
    // 75, because the upper bound given to GetRandomInt is not itself drawn.
    EXPECT_NE(c.DeadAge, 74);
    EXPECT_GE(c.DeadAge, 62);
    EXPECT_LE(c.DeadAge, 84);
    // The range checks would also pass if one branch were dead, so both flags must be set by the
    // end of the 500 records.
    sawLate |= c.DeadAge >= 75;
    sawEarly |= c.DeadAge <= 73;
    for (int s : {c.Stat->IQPower, c.Stat->InfluencePower, c.Stat->MilitaryPower}) {
      EXPECT_GE(s, 40);
      EXPECT_LE(s, 79);
    }
  }
  EXPECT_TRUE(sawLate && sawEarly);
}

// A new record draws, from the shared generator and in this order: IQ,
// influence and military (40..79), the death-age branch (0..99: up to 69 the
// early ages 62..73, else 75..84), then income, happiness and
// population by age. Replaying the draws by hand gives the same record.
TEST_F(FamilyRecordsTest, ANewRecordDrawsItsValuesInTheirOrder) {
  // The defaulted comparison covers all seven fields, so one wrong value is enough to make the
  // records differ.
  struct Drawn {
    int iq, influence, military, deadAge, income, happiness, population;
    bool operator==(const Drawn&) const = default;
  };
  // Income and population have different ranges for adults and children, so the replay is needed
  // on both sides of the limit.
  for (int age : {18, 17}) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(::testing::Message() << "age " << age << " seed " << seed);
      Utility::SeedSharedRandom(seed);
      Drawn by_hand{};
      by_hand.iq = Utility::GetRandomInt(40, 80);
      by_hand.influence = Utility::GetRandomInt(40, 80);
      by_hand.military = Utility::GetRandomInt(40, 80);
      // The condition is evaluated first and then just one of the two branches, so this takes
      // exactly two draws. A first draw of 69 still gives 62 to 73, and 70 gives 75 to 84.
      by_hand.deadAge =
          Utility::GetRandomInt(0, 100) <= 69 ? Utility::GetRandomInt(62, 74) : Utility::GetRandomInt(75, 85);
      const bool adult = age >= 18;
      by_hand.income = adult ? Utility::GetRandomInt(5, 15) : Utility::GetRandomInt(-7, -1);
      by_hand.happiness = Utility::GetRandomInt(-10, 20);
      by_hand.population = adult ? Utility::GetRandomInt(6, 12) : Utility::GetRandomInt(1, 4);
      // This extra draw marks where the generator stands after the replay. If the record took one
      // draw more or fewer, its own following draw would come from another place in the sequence.
      const int next = Utility::GetRandomInt(0, 1000000);

      // Seeding again with the same value puts the generator back at the start, so the record sees
      // the very numbers the replay used.
      Utility::SeedSharedRandom(seed);
      const save::Ptr<NodeData> r = Member(age, 1, true);
      const CharacterData& c = *r->Character;
      const Drawn made{c.Stat->IQPower,
                       c.Stat->InfluencePower,
                       c.Stat->MilitaryPower,
                       c.DeadAge,
                       r->Resource->IncomePerSeconds,
                       r->Resource->HappinessPerSeconds,
                       r->Resource->PopulationPerSeconds};
      EXPECT_TRUE(made == by_hand);
      EXPECT_EQ(Utility::GetRandomInt(0, 1000000), next) << "no draw more, none fewer";
    }
  }
}

TEST_F(FamilyRecordsTest, NewMembersJoinTheFirstLandButFakeOwnersDoNot) {
  auto game = NewGame();
  // A new game has a null land list, so the list must be created before anything is pushed to it.
  game->Map->LandList = save::NewList<save::Ptr<LandData>>();
  game->Map->LandList->push_back(Land(1));
  game->Map->LandList->push_back(Land(2));
  // The game has to be in place before Member runs, since creation picks the first land of this
  // game's list.
  GlobalVariables::GameData = game;
  int moves = 0;
  NodeData::OnNewLandAssigned->Add([&] { ++moves; });

  auto member = Member(30, 1);
  EXPECT_EQ(member->AssignedLand, game->Map->LandList->at(0));
  EXPECT_EQ(game->Map->LandList->at(0)->LandPeopleList->size(), 1u);
  EXPECT_EQ(moves, 1);

  // Moving takes the member out of the old land's people as well as adding it to the new land's,
  // so it is never listed on both. The event count goes from 1, raised by the creation, to 2.
  member->SetAssignedLand(game->Map->LandList->at(1));
  EXPECT_TRUE(game->Map->LandList->at(0)->LandPeopleList->empty());
  EXPECT_EQ(game->Map->LandList->at(1)->LandPeopleList->at(0), member);
  member->SetAssignedLand(game->Map->LandList->at(1));  // already there: nothing happens
  EXPECT_EQ(moves, 2);

  auto fake = Member(40, -1, true);
  EXPECT_EQ(fake->AssignedLand, nullptr);
  EXPECT_EQ(fake->Character->Surname, "Deradur");
  EXPECT_EQ(moves, 2);
}

TEST_F(FamilyRecordsTest, ValuesOnlyHandedOnJoinNoLand) {
  auto game = NewGame();
  game->Map->LandList = save::NewList<save::Ptr<LandData>>();
  game->Map->LandList->push_back(Land(1));
  GlobalVariables::GameData = game;
  // Age 1 puts the record in the child ranges, which is why the income below must be -2 or less.
  auto values =
      NodeData::CreateUnassigned("Wren", "Deradur", false, 2, 1, false, false, false, 3, 0, 1, 0, 1, {}, 4);
  EXPECT_EQ(values->AssignedLand, nullptr);
  // A land that nobody has joined may hold either no people list or an empty one, and both count
  // as nobody here.
  EXPECT_TRUE(!game->Map->LandList->at(0)->LandPeopleList ||
              game->Map->LandList->at(0)->LandPeopleList->empty());
  // Otherwise the record is made as any other.
  EXPECT_EQ(values->ID, 4);
  EXPECT_EQ(values->Character->TitleID, 3);
  EXPECT_LE(values->Resource->IncomePerSeconds, -2);
  EXPECT_GE(values->Character->DeadAge, 62);
}

TEST_F(FamilyRecordsTest, ADroppedGameFreesItsMembersAndLands) {
  // Weak pointers watch the records without keeping them alive, so expired() tells whether the
  // last owner has really gone.
  std::weak_ptr<NodeData> member;
  std::weak_ptr<LandData> land, farLand;
  {
    auto game = NewGame();
    game->Map->LandList = save::NewList<save::Ptr<LandData>>();
    game->Map->LandList->push_back(Land(1));
    GlobalVariables::GameData = game;
    auto m = Member(30, 1);
    game->Family->Nodes->push_back(m);
    // Land and member now point at each other: the member through AssignedLand, the land through
    // its people and its owner. With plain shared ownership both ways, the counts would not reach
    // zero by themselves.
    game->Map->LandList->at(0)->LandOwner = m;
    auto hidden = Land(2);  // reached only through a member of the first land
    auto wanderer = Member(20, 2, true);
    wanderer->SetAssignedLand(hidden);
    hidden->LandOwner = wanderer;
    // The wanderer is listed on the first land though it is assigned to the hidden one. That makes
    // the path land 1, wanderer, hidden land, which the clean-up has to follow because the hidden
    // land is not in the map's list.
    game->Map->LandList->at(0)->AddToLandList(wanderer);
    member = m;
    land = game->Map->LandList->at(0);
    farLand = hidden;
    // The global reference has to go too, or the game would outlive the block and nothing would
    // expire.
    GlobalVariables::GameData = nullptr;
  }
  EXPECT_TRUE(member.expired());
  EXPECT_TRUE(land.expired());
  EXPECT_TRUE(farLand.expired());
}

TEST_F(FamilyRecordsTest, AMapWithoutLandsLeavesTheMemberUnassigned) {
  // Two ways of having no land are covered: a game whose land list is null, and then no game at
  // all.
  GlobalVariables::GameData = NewGame();
  auto member = Member(30, 1);
  EXPECT_EQ(member->AssignedLand, nullptr);
  GlobalVariables::GameData = nullptr;
  EXPECT_EQ(Member(30, 2)->AssignedLand, nullptr);
}

TEST_F(FamilyRecordsTest, RecordConstructorsStoreTheirArguments) {
  Job job("Farmer", 3, 4, "Tends the fields", 2);
  EXPECT_EQ(job.Index, 2);
  EXPECT_EQ(job.JobTitle, "Farmer");
  EXPECT_FALSE(job.IsUsed);
  CharacterResourceData r(1, 2, 3);
  r.SetPopulation(9);
  EXPECT_EQ(r.GetIncome(), 1);
  EXPECT_EQ(r.GetHappiness(), 2);
  EXPECT_EQ(r.GetPopulation(), 9);
  CharacterData c("N", "S", true, 3, 20, true, false, true, 7, 6);
  EXPECT_EQ(c.PartnerID, 7);
  EXPECT_EQ(c.TitleID, 6);
  // The title (6) precedes the partner (7) here, while the CharacterData constructor above takes 7
  // as partner and then 6 as title. Swapping them compiles without complaint, hence the different
  // numbers.
  auto n = NodeData::Create("N", "S", true, 3, 20, true, false, true, 6, 7, 2, 1, 4, {8, 9}, 5, true);
  EXPECT_EQ(n->Character->TitleID, 6);
  EXPECT_EQ(n->Character->PartnerID, 7);
  EXPECT_EQ(*n->Children, (std::vector<std::int32_t>{8, 9}));
  EXPECT_EQ(n->ID, 5);
  n->IncreaseActionCount();
  EXPECT_EQ(n->GetActionCount(), 1);
  // The current health comes first and the maximum second. A building counts as destroyed at 0 and
  // still stands at 1.
  BuildingHealthData h(0, 10);
  EXPECT_TRUE(h.isDestroyed());
  EXPECT_EQ(h.maxHealth, 10);
  EXPECT_FALSE(BuildingHealthData(1, 10).isDestroyed());
}

TEST_F(FamilyRecordsTest, CabinetQueries) {
  MinisterData cabinet;
  EXPECT_EQ(cabinet.GetRandomMinister(), nullptr);
  auto a = Member(30, 1, true);
  auto b = Member(30, 2, true);
  // The military seat is filled without setting an unlock flag for it, and IsAssignedMinister
  // still finds its holder.
  cabinet.Military = a;
  cabinet.Religion = b;
  cabinet.IsEconomyUnlocked = cabinet.IsReligionUnlocked = true;
  EXPECT_TRUE(cabinet.IsAssignedMinister(a.get()));
  EXPECT_FALSE(cabinet.IsAssignedMinister(Member(30, 1, true).get()));  // identity, not id
  EXPECT_EQ(cabinet.GetMinisterLevel(), 2);
  // Empty seats must not be handed out once at least one is filled, so each of the 20 draws has to
  // be one of the two ministers and not null.
  for (int i = 0; i < 20; ++i) {
    auto m = cabinet.GetRandomMinister();
    EXPECT_TRUE(m == a || m == b);
  }
}

TEST_F(FamilyRecordsTest, NewLandRecord) {
  auto land = Land(3);
  EXPECT_EQ(land->AIStealMoeny, -1);
  // The constructor's money goes to MoneyDouble, while the separate Money field stays at 0.
  EXPECT_DOUBLE_EQ(land->MoneyDouble, 100);
  EXPECT_EQ(land->Money, 0);
  EXPECT_EQ(land->LandType, LandType::Castle);
  EXPECT_TRUE(land->IsPlayer());
  EXPECT_TRUE(land->buildingHealths->empty());
  EXPECT_EQ(land->PreviousFieldNames, land->CurrentFieldNames);
}

}  // namespace
