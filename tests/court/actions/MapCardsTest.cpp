// The map view's cards: the opening cards, then owner and foreign cards in
// turn; the lands they are about; when a foreign card becomes an enemy
// attack; and what happens when a card list is empty.
#include <map>

#include "core/state/GameSettingsSO.h"
#include "court/actions/MapCardDraws.h"
#include "presentation/popup/PopUpManager.h"
#include "tests/court/actions/CardFixture.h"

namespace {

using card_test::CardTest;

// Tests reach the card logic in two ways. Some let the map view's timer run out and look at the
// card that opens; others call a single selection step or a MapCardDraws rule directly, so that
// one draw can be repeated or its exact odds counted. Lands 2 to 88 begin free and no land has a
// neighbour, so a test must name each rival and each border it relies on.
class MapCards : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    // A quiet map: only the lands a test hands to a kingdom are rivals.
    for (int id = 2; id <= 88; ++id) LandRecord(id).Family = KingdomFamily::FREE_LAND;
    // Comes after the families have been changed, so that the map's list of owned lands agrees
    // with the records.
    Game().Map->SetOwnedLandList();
    for (const auto& tile : Lands().tiles) tile->neighbours.clear();
  }
  void TearDown() override {
    // Some tests leave this switch on. It is put back here rather than at the end of a test
    // because TearDown also runs when an ASSERT has left the test body early.
    GameSettingsSO::Setting()->showOnlyMapAttackAction = false;
    CardTest::TearDown();
  }

  // The two lands border each other.
  void Border(int a, int b) {
    // Each tile keeps its own list, so a border has to be entered on both sides. A pair given
    // twice would be listed twice, and that would change the odds of a draw that counts borders.
    Tile(a).neighbours.emplace_back(&Tile(b));
    Tile(b).neighbours.emplace_back(&Tile(a));
  }
  // The relation belongs to the kingdom and not to the land: a second rival land of the same
  // kingdom overwrites the value set for the first.
  void Rival(int id, KingdomFamily kingdom, int relation) {
    LandRecord(id).Family = kingdom;
    Game().Map->SetKingdomRelation(kingdom, relation);
  }
  // The map view's interval runs out; true when a card opened.
  bool NextMapCard() {
    // Puts the counter straight at the threshold instead of waiting for it. False means that no
    // card opened within the limit, which is what the tests of a skipped card expect.
    Actions().SetMapTimeCounter(Actions().EventRaiseThreshold());
    return w_.Until([&] { return Open(); }, 5);
  }
  // Takes the first answer of the card and of any card it leads on to, then
  // the result's OK.
  void AnswerAndClose() {
    // The limit of six clicks keeps a card that never closes from hanging the test.
    for (int i = 0; i < 6 && Open(); ++i) Click(0);
  }
  bool Held() { return *PopUpManager::IsTransactionActive; }
  bool InList(const std::vector<ActionContainer>& pool, const eng::AssetRef<ActionSO>& card) {
    for (const ActionContainer& e : pool)
      if (e.Action == card) return true;
    return false;
  }
  // How often each land comes up in n draws of the step.
  template <class Draw>
  std::map<int, int> Tally(int n, Draw draw) {
    // A draw that leaves no land selected is not counted, so the counts can add up to less than n.
    // A land that never came up has no key at all.
    std::map<int, int> count;
    for (int i = 0; i < n; ++i) {
      draw();
      if (const ILand* land = Actions().SelectedLand.Get()) ++count[land->LandID()];
    }
    return count;
  }
};

TEST_F(MapCards, TheOpeningCardsComeInOrderThenOwnerAndForeignCardsTakeTurns) {
  Own(2);
  // Land 4 is the only rival and borders land 2, so a foreign card has just one land it can be
  // about.
  Rival(4, KingdomFamily::IRONVALE, 60);
  Border(2, 4);
  ChangeState(GameStates::MAP_VIEW);
  // Taken before the first card opens, to be compared with the selection afterwards.
  Character* subject = Actions().SelectedCharacter.Get();
  const auto ownLand = [&] {
    const ILand* land = Actions().SelectedLand.Get();
    return land && land->KingdomFamily() == KingdomFamily::DERADUR;
  };

  ASSERT_TRUE(NextMapCard());
  EXPECT_EQ(Actions().SelectedAction, Actions().MapSettledList[0].Action);
  EXPECT_TRUE(ownLand());
  EXPECT_EQ(Game().MapActionCount, 1);
  EXPECT_EQ(Actions().SelectedCharacter.Get(), subject) << "a map card leaves the member as it was";
  AnswerAndClose();
  ASSERT_TRUE(NextMapCard());
  EXPECT_EQ(Actions().SelectedAction, Actions().MapSettledList[1].Action);
  EXPECT_TRUE(ownLand());
  AnswerAndClose();

  // The first card in turn is an owner card, the next a foreign one.
  ASSERT_TRUE(NextMapCard());
  // Unlike the two opening cards, which have fixed places in their list, this one is only checked
  // for membership in its pool.
  EXPECT_TRUE(InList(Actions().MapOwnerActionList, Actions().SelectedAction)) << Title();
  EXPECT_TRUE(ownLand());
  AnswerAndClose();
  ASSERT_TRUE(NextMapCard());
  EXPECT_TRUE(InList(Actions().MapActionList, Actions().SelectedAction)) << Title();
  EXPECT_EQ(Actions().SelectedLand.Get(), &Tile(4));
  EXPECT_NE(Description().find("IRONVALE"), std::string::npos) << Description();
  AnswerAndClose();
  ASSERT_TRUE(NextMapCard());
  EXPECT_TRUE(InList(Actions().MapOwnerActionList, Actions().SelectedAction)) << Title();
  // Two opening cards and three cards in turn: each one that opened raised the count by one.
  EXPECT_EQ(Game().MapActionCount, 5);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(MapCards, WithoutARivalInReachTheOwnerCardComesAndWithoutALandNoCard) {
  // A count of 2 stands for both opening cards already shown, so the turns begin at once.
  Game().MapActionCount = 2;
  ChangeState(GameStates::MAP_VIEW);
  ASSERT_TRUE(NextMapCard());
  EXPECT_TRUE(InList(Actions().MapOwnerActionList, Actions().SelectedAction));
  EXPECT_EQ(Actions().SelectedLand.Get(), &Tile(1));
  EXPECT_TRUE(Actions()._ownEvent) << "the turn stays with the owner card";
  AnswerAndClose();

  // Land 1 was the player's only land, so from here on there is nothing an owner card could be
  // about.
  Own(1, KingdomFamily::FREE_LAND);
  EXPECT_FALSE(NextMapCard());
  // The owner card raised the count from 2 to 3; the card that did not come leaves it there.
  EXPECT_EQ(Game().MapActionCount, 3);
  EXPECT_LT(Actions().MapTimeCounter(), Actions().EventRaiseThreshold()) << "the timer starts over";
  EXPECT_FALSE(Held());
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(MapCards, ALandBorderingThreePlayerLandsIsDrawnThreeTimesAsOften) {
  for (int id : {2, 3, 5}) Own(id);
  Rival(4, KingdomFamily::IRONVALE, 50);
  Rival(6, KingdomFamily::EMBERFALL, 50);
  for (int id : {2, 3, 5}) Border(id, 4);
  Border(1, 6);
  const std::vector<ILand*> owned{&Tile(1), &Tile(2), &Tile(3), &Tile(5)};
  const std::vector<ILand*> borders =
      MapCardDraws::BorderCandidates(owned, [&](ILand* land) { return Actions().IsViableTarget(land); });
  // A rival is listed once for each border with an owned land, not once in all. The list holds
  // land 4 three times and land 6 once, and an even pick from it favours land 4.
  EXPECT_EQ(std::count(borders.begin(), borders.end(), &Tile(4)), 3);
  EXPECT_EQ(std::count(borders.begin(), borders.end(), &Tile(6)), 1);
  EXPECT_EQ(borders.size(), 4u) << "own lands and free land are no targets";

  // Four draws in five come from the borders (4 three times in four), the
  // rest from the whole map (each rival once): 4 in 70 %, 6 in 30 %.
  const std::map<int, int> count = Tally(4000, [&] { Actions().SelectTargetLand(); });
  EXPECT_EQ(count.size(), 2u);
  EXPECT_NEAR(count.at(4) / 4000.0, 0.70, 0.03);
  EXPECT_NEAR(count.at(6) / 4000.0, 0.30, 0.03);
}

TEST_F(MapCards, TheOwnerCardTakesOneOfTheLastFourLandsInFourDrawsOfFive) {
  // Every roll counted: the share of each owned land, in the order gained.
  const auto shares = [](std::size_t owned) {
    std::vector<double> share(owned, 0.0);
    for (int roll = 0; roll < MapCardDraws::kRollRange; ++roll) {
      // The roll only decides where the range starts; the land is then taken evenly from there to
      // the end. Each roll therefore adds an equal part to every land from start on.
      const std::size_t start = MapCardDraws::OwnedLandStart(owned, roll);
      for (std::size_t i = start; i < owned; ++i)
        share[i] += 1.0 / MapCardDraws::kRollRange / static_cast<double>(owned - start);
    }
    return share;
  };
  // With four lands the last four are all of them, so both kinds of draw give each land a quarter.
  for (double s : shares(4)) EXPECT_DOUBLE_EQ(s, 0.25);
  const std::vector<double> ten = shares(10);
  // An older land is reached only by the one draw in five over all ten: 0.2 / 10 = 0.02. A recent
  // one also has its part of the other four: 0.02 + 0.8 / 4 = 0.22.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(ten[i], 0.02, 1e-12) << i;
  for (std::size_t i = 6; i < 10; ++i) EXPECT_NEAR(ten[i], 0.22, 1e-12) << i;

  // The game's own draw over ten owned lands, gained in land order.
  for (int id = 2; id <= 10; ++id) Own(id);
  const std::map<int, int> count = Tally(5000, [&] { Actions().SelectOwnedLandForAction(); });
  int recent = 0;
  for (int id = 1; id <= 10; ++id) {
    // A land that was never drawn counts as a share of zero here, where at() would throw.
    const double share = count.count(id) ? count.at(id) / 5000.0 : 0.0;
    EXPECT_NEAR(share, id > 6 ? 0.22 : 0.02, 0.015) << "land " << id;
    if (id > 6) recent += count.at(id);
  }
  EXPECT_NEAR(recent / 5000.0, 0.88, 0.02);
}

TEST_F(MapCards, AttackRulesByRelationDelayAndRoll) {
  const MapCardDraws::AttackRule rule{30, 8, -50, false};
  struct Case {
    int relation;
    std::size_t owned;
    int delay;
    bool considered;
  };
  // Both limits are strict: relation 30 is not below 30, and a delay of 8 is not more than 8,
  // while 29 with 9 passes. A player with a single land is spared even at relation 0.
  for (const Case& c : {Case{30, 2, 20, false}, Case{29, 2, 8, false}, Case{29, 2, 9, true},
                        Case{0, 1, 20, false}, Case{29, 3, 100, true}})
    EXPECT_EQ(MapCardDraws::AttackConsidered(rule, c.relation, c.owned, c.delay), c.considered)
        << "relation " << c.relation << ", " << c.owned << " lands, delay " << c.delay;
  // The switch lifts the delay and the need for a second land, as 29 with one land and delay 0
  // shows. The relation limit still holds.
  MapCardDraws::AttackRule forced = rule;
  forced.forced = true;
  EXPECT_TRUE(MapCardDraws::AttackConsidered(forced, 29, 1, 0)) << "the switch needs no delay";
  EXPECT_FALSE(MapCardDraws::AttackConsidered(forced, 30, 2, 20)) << "but a hostile kingdom";

  int taken = 0;
  // Going through every roll gives the exact chance without sampling. The single rolls that follow
  // fix the edge: 19 attacks and 20 does not.
  for (int roll = 0; roll < MapCardDraws::kRollRange; ++roll)
    taken += MapCardDraws::AttackTaken(rule, 30, roll);
  EXPECT_EQ(taken, 20) << "boost -50 and relation 30: rolls below 20";
  EXPECT_TRUE(MapCardDraws::AttackTaken(rule, 30, 19));
  EXPECT_FALSE(MapCardDraws::AttackTaken(rule, 30, 20));
  EXPECT_TRUE(MapCardDraws::AttackTaken(forced, 30, 99));
}

TEST_F(MapCards, AnAttackWaitsForTheDelayAndResetsIt) {
  // The content for up to five lands: relation below 30, more than 8 foreign cards.
  Own(2);
  // The delays and relations below are chosen around these three values. If the content changes,
  // the test stops here instead of failing later for no visible reason.
  ASSERT_EQ(Actions().GetEnemyAttackKingdomRelation(), 30);
  ASSERT_EQ(Actions().GetEnemyAttackEventDelay(), 8);
  ASSERT_EQ(Actions().GetEnemyAttackRelationBoost(), -60);
  Rival(4, KingdomFamily::IRONVALE, 30);
  Border(2, 4);
  Actions().SelectedLand = &Tile(4);
  // Far above the delay of 8, so only the relation can hold the attack back. The loop repeats the
  // call because an attack also depends on a roll.
  Game().Map->MapAttackDelay = 50;
  for (int i = 0; i < 100; ++i) {
    Actions().SelectMapAction();
    ASSERT_EQ(Actions().SelectedAction->TYPE, ActionType::MAP) << "relation at the limit: no attack";
  }

  // Relation 10: taken on rolls below 30, once more than 8 foreign cards passed.
  Game().Map->SetKingdomRelation(KingdomFamily::IRONVALE, 10);
  Game().Map->MapAttackDelay = 8;
  Actions().SelectMapAction();
  EXPECT_EQ(Actions().SelectedAction->TYPE, ActionType::MAP) << "the delay itself is not enough";
  EXPECT_EQ(Game().Map->MapAttackDelay, 9);
  int cards = 0;
  // The delay is now 9, so each call may bring the attack. The limit of 200 ends the loop if none
  // ever comes, and the ASSERT after it reports that.
  while (Actions().SelectedAction->TYPE != ActionType::ENEMY_ATTACK && cards < 200) {
    Actions().SelectMapAction();
    ++cards;
  }
  ASSERT_EQ(Actions().SelectedAction->TYPE, ActionType::ENEMY_ATTACK);
  EXPECT_EQ(Actions().EnemyChosenLand.Get(), &Tile(2));
  EXPECT_EQ(Game().Map->MapAttackDelay, 0) << "after an attack the delay builds up again";
  Actions().SelectMapAction();
  EXPECT_EQ(Actions().SelectedAction->TYPE, ActionType::MAP);
  EXPECT_EQ(Game().Map->MapAttackDelay, 1);
}

TEST_F(MapCards, AKingdomBorderingOnlyLandOneOrTheCapitalNeverAttacks) {
  // With the delay and the roll out of the way and the relation at 0, only the lack of a land to
  // attack can prevent it.
  GameSettingsSO::Setting()->showOnlyMapAttackAction = true;
  Own(38);
  Rival(4, KingdomFamily::IRONVALE, 0);
  Border(4, 1);
  Border(4, 38);
  Actions().SelectedLand = &Tile(4);
  EXPECT_FALSE(Actions().HasDeradurNeighbour());
  for (int i = 0; i < 50; ++i) {
    Actions().SelectMapAction();
    ASSERT_EQ(Actions().SelectedAction->TYPE, ActionType::MAP);
  }
  EXPECT_EQ(Actions().EnemyChosenLand.Get(), nullptr);
}

TEST_F(MapCards, WhenEveryBorderingLandIsShieldedARegularForeignCardComes) {
  GameSettingsSO::Setting()->showOnlyMapAttackAction = true;
  Own(2);
  Own(3);
  Rival(4, KingdomFamily::IRONVALE, 0);
  Border(4, 2);
  Border(4, 3);
  LandRecord(2).IsShielded = true;
  LandRecord(3).IsShielded = true;
  ChangeState(GameStates::MAP_VIEW);
  Actions().SelectedLand = &Tile(4);
  // Kept to show that an attack given up for want of a target uses up no attack card.
  const std::size_t attacks = Actions().MapAttackList.size();
  Game().Map->MapAttackDelay = 3;
  Actions().SelectMapAction();
  EXPECT_TRUE(InList(Actions().MapActionList, Actions().SelectedAction));
  EXPECT_EQ(Actions().EnemyChosenLand.Get(), nullptr);
  EXPECT_EQ(Game().Map->MapAttackDelay, 4) << "a regular foreign card, counted as one";
  EXPECT_EQ(Actions().MapAttackList.size(), attacks);

  // Land 2 comes first among the neighbours of land 4 but is still shielded, so the choice has to
  // pass over it to land 3.
  LandRecord(3).IsShielded = false;
  Actions().SelectMapAction();
  EXPECT_EQ(Actions().SelectedAction->TYPE, ActionType::ENEMY_ATTACK);
  EXPECT_EQ(Actions().EnemyChosenLand.Get(), &Tile(3)) << "the first unshielded border";
}

TEST_F(MapCards, AnEmptyCardListSkipsTheCardAndEndsTheSequence) {
  Game().MapActionCount = 2;
  ChangeState(GameStates::MAP_VIEW);
  Actions().MapOwnerActionList.clear();
  EXPECT_FALSE(NextMapCard());
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error, "owner map cards gave no card"));
  EXPECT_FALSE(Held()) << "no flow stays held";
  EXPECT_LT(Actions().MapTimeCounter(), Actions().EventRaiseThreshold());

  // An attack with no attack card: no attack starts and the delay stays.
  w_.Logs().Clear();
  GameSettingsSO::Setting()->showOnlyMapAttackAction = true;
  Own(2);
  Rival(4, KingdomFamily::IRONVALE, 0);
  Border(2, 4);
  Actions().MapAttackList.clear();
  // Makes the next card a foreign one; on the owner's turn the empty attack list would not be
  // reached.
  Actions()._ownEvent = false;
  Game().Map->MapAttackDelay = 5;
  EXPECT_FALSE(NextMapCard());
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error, "foreign map cards gave no card"));
  EXPECT_FALSE(Held());
  EXPECT_EQ(Actions().EnemyChosenLand.Get(), nullptr);
  // Neither raised to 6, as by a regular foreign card, nor set to 0, as by an attack.
  EXPECT_EQ(Game().Map->MapAttackDelay, 5);
  EXPECT_FALSE(*GlobalVariables::isAttackAction);
}

TEST_F(MapCards, AForcedAttackOpensAtOnceInTheMapViewOnly) {
  Own(2);
  // Relation 80 and delay 2 would both rule out an attack by the ordinary rules, so the one that
  // opens can only come from the forced call.
  Rival(4, KingdomFamily::IRONVALE, 80);
  Border(2, 4);
  Game().Map->MapAttackDelay = 2;
  Actions().ForceEnemyAttackEvent();
  EXPECT_EQ(Actions().SelectedLand.Get(), nullptr) << "the family view";
  EXPECT_EQ(Game().Map->MapAttackDelay, 2);

  ChangeState(GameStates::MAP_VIEW);
  // With the timer at zero, the card that opens cannot be one the interval brought.
  Actions().SetMapTimeCounter(0);
  Actions().ForceEnemyAttackEvent();
  EXPECT_EQ(Actions().SelectedLand.Get(), &Tile(4));
  EXPECT_EQ(Actions().SelectedAction->TYPE, ActionType::ENEMY_ATTACK);
  EXPECT_EQ(Actions().EnemyChosenLand.Get(), &Tile(2));
  EXPECT_EQ(Game().Map->MapAttackDelay, 0);
  EXPECT_TRUE(w_.Until([&] { return Open(); }, 3));
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

}  // namespace
