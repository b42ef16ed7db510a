// What a decision card's result does to the kingdom: map results, lost
// wars, dice, family cuts and member results.
#include <gtest/gtest.h>

#include "core/save/DiceBoardData.h"
#include "core/save/TutorialData.h"
#include "engine/ui/Image.h"
#include "tests/court/actions/CardFixture.h"

namespace card_test {
namespace {

// Puts made-up results on cards and answers them as a player would, then compares the land
// records, the family, the saved records and the services with their state before. A result takes
// effect through Show and Answer, and Ok closes its page before the next card is shown.
class OutcomeEffects : public CardTest {
 protected:
  // A map card whose one answer has the result.
  void AnswerMapCard(const eng::AssetRef<OutcomeSO>& outcome, ILand* land) {
    // The land has to be selected before the card is answered, because the result is applied
    // around it. A null land is a case of its own.
    Actions().SelectedLand = land;
    Show(MakeCard(ActionType::MAP, "Border", "News", {MakeAnswer("Go", outcome)}), &King());
    Answer(0);
    Ok();
  }
  // A copy of the money of lands 1 to 6, so that one comparison shows whether any of them changed.
  std::map<int, double> Monies() {
    std::map<int, double> out;
    for (int id = 1; id <= 6; ++id) out[id] = LandRecord(id).GetMoney();
    return out;
  }
};

TEST_F(OutcomeEffects, AMapCardsResultGoesToTheLandsNearItsLand) {
  auto gift = MakeOutcome("Gold and cheer.");
  gift->IncomeChange = 1000;
  gift->HappinessChange = 5;
  gift->RelationChange = 5;
  const auto before = Monies();
  const int happiness = LandRecord(1).Happiness;
  AnswerMapCard(gift, nullptr);
  EXPECT_EQ(Monies(), before) << "without a land nothing applies";
  EXPECT_EQ(LandRecord(1).Happiness, happiness) << "not even happiness";

  Own(2);
  // Land 3 comes first in the list but is free land, so the money must pass over it and go to land
  // 2.
  Tile(4).neighbours = {&Tile(3), &Tile(2)};
  AnswerMapCard(gift, &Tile(4));
  EXPECT_GT(LandRecord(2).GetMoney(), before.at(2)) << "the first player land next to it";
  EXPECT_EQ(LandRecord(1).GetMoney(), before.at(1));
  EXPECT_EQ(LandRecord(1).Happiness, happiness + 5) << "every player land";
  // Land 4 belongs to this kingdom, so the change of 5 goes to its relation.
  EXPECT_EQ(Game().Map->GetKingdomRelation(KingdomFamily::IRONVALE), 55);

  // With no player land next to the card's land, the money falls back to land 1.
  AnswerMapCard(gift, &Tile(5));  // no player land beside it
  EXPECT_GT(LandRecord(1).GetMoney(), before.at(1)) << "land 1";

  // Copied before both cards, since neither free land nor the player's own land has a foreign
  // kingdom whose relation could change.
  const auto relations = *Game().Map->KingdomRelationDictionary;
  AnswerMapCard(gift, &Tile(3));  // free land
  AnswerMapCard(gift, &Tile(1));  // the player's own
  EXPECT_EQ(*Game().Map->KingdomRelationDictionary, relations);
}

TEST_F(OutcomeEffects, ALostWarTakesThirteenPercentInSinglePrecision) {
  // As a float, 0.13 is slightly too small, about 0.129999995. A loss of 1000 times that is
  // 129.999995, which cut to a whole number is 129 and not 130; 10000 gives 1299 in the same way.
  // Reckoning with a double 0.13 would change both figures.
  for (auto [money, lost] : {std::pair{1000.0, 129.0}, std::pair{10000.0, 1299.0}}) {
    LandRecord(1).MoneyDouble = money;
    Actions().RaiseKingAction(Card("ACT_ATTACK_FAILED"));
    w_.Frames(1);
    EXPECT_DOUBLE_EQ(LandRecord(1).GetMoney(), money - lost) << money;
    // The loss is written into the card's own outcome as a negative income. The second round shows
    // that it is worked out anew from the current money and not kept from the first.
    EXPECT_DOUBLE_EQ(Card("ACT_ATTACK_FAILED")->SelectedOutcome->IncomeChange, -lost);
    Ok();
  }
}

TEST_F(OutcomeEffects, DiceComeOnlyForAPositiveRoll) {
  Game().Tutorial->IsDiceRollActive = true;  // dice fly only once the dice board is open
  const auto flying = [this] {
    std::vector<eng::RectTransform*> icons;
    // Icons already marked for destruction can still be found, so they are left out; otherwise
    // landed dice would count as flying.
    for (eng::Image* image : w_.FindAll<eng::Image>(false))
      if (image->Owner().Name() == "Dice" && !image->Owner().IsDestroyPending())
        icons.push_back(static_cast<eng::RectTransform*>(&image->GetTransform()));
    return icons;
  };
  for (int dice : {0, -2, 3}) {
    auto roll = MakeOutcome("Dice!");
    roll->DiceRoll_High = dice;
    // Emptied in each round, so that the list holds only what this roll has earned.
    Services().dice.clear();
    const int earned = Game().boardData->rollEarnedTypeCount;
    Show(MakeCard(ActionType::DICE, "Dice", "Roll", {MakeAnswer("Roll", roll)}), &King());
    Answer(0);
    const auto icons = flying();
    if (dice > 0) {
      EXPECT_EQ(Services().dice, (std::vector<std::pair<std::string, int>>{{"Event", dice}}));
      // The count goes up once for the card, not once for each die: three dice still add 1.
      EXPECT_EQ(Game().boardData->rollEarnedTypeCount, earned + 1);
      ASSERT_EQ(icons.size(), static_cast<std::size_t>(dice)) << "one icon a die";
      for (eng::RectTransform* icon : icons) {
        EXPECT_NEAR(icon->AnchoredPosition().x, 0, 30) << "from below the centre";
        EXPECT_NEAR(icon->AnchoredPosition().y, -200, 30);
      }
      w_.Seconds(1.2);
      EXPECT_TRUE(flying().empty()) << "landed in the dice button";
    } else {
      EXPECT_TRUE(icons.empty()) << dice;
      EXPECT_TRUE(Services().dice.empty()) << dice;
      EXPECT_EQ(Game().boardData->rollEarnedTypeCount, earned);
    }
    Ok();
  }
}

TEST_F(OutcomeEffects, AFamilyCutRemovesTheBranchOnlyWhenRefused) {
  const std::size_t family = Tree().FamilyList().size();
  Show(Card("ACT_FAMILY_CUT"), &MemberRef(3));
  Answer(0);  // buy their loyalty
  EXPECT_EQ(Tree().FamilyList().size(), family);
  Ok();
  AddChild(MemberRef(3), 1);
  Show(Card("ACT_FAMILY_CUT"), &MemberRef(3));
  Answer(1);  // let them go: the member, its spouse and its child
  // The added child made the family one larger, and three people leave: family + 1 - 3 = family -
  // 2.
  EXPECT_EQ(Tree().FamilyList().size(), family - 2);
  EXPECT_EQ(NodeOf(3), nullptr);
  EXPECT_EQ(Saves().GetNodeDataById(3), nullptr);
  EXPECT_EQ(Saves().GetNodeDataById(6), nullptr) << "the spouse leaves too";
  // The parent's saved record must drop the id as well, or it would name a child that no longer
  // has a record.
  const auto& children = *Saves().GetNodeDataById(1)->Children;
  EXPECT_EQ(std::count(children.begin(), children.end(), 3), 0);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

// Land 1's per-second figures count the living family on it and nobody else:
// not the dead, not a refused spouse, not a cut branch, not the records a
// birth hands on only for their values.
TEST_F(OutcomeEffects, TheFirstLandsFiguresFollowTheLivingFamilyThroughRemovals) {
  // Adds up the figures of the living people assigned to land 1 and compares them with what the
  // land reports once its base and its increases are taken off. It is run after each step, so a
  // failure names the step that broke the match.
  const auto expectLivingFamilyOnLandOne = [&](const char* step) {
    SCOPED_TRACE(step);
    LandData& land = LandRecord(1);
    int income = 0, population = 0;
    for (const save::Ptr<NodeData>& r : Records())
      if (!r->Character->IsDead && r->AssignedLand.get() == &land) {
        income += r->Resource->IncomePerSeconds;
        population += r->Resource->PopulationPerSeconds;
      }
    EXPECT_EQ(land.GetLandIncomePerSec() - land.BaseIncomePerSec - land.IncomePerSecIncrease, income);
    EXPECT_EQ(land.GetLandPopulationPerSec() - land.BasePopulationPerSec - land.PopulationPerSecIncrease,
              population);
    // The sums alone would miss a leftover person whose figures are zero, so each entry in the
    // land's own list is checked too.
    for (const save::Ptr<NodeData>& person : *land.LandPeopleList) {
      EXPECT_NE(std::find(Records().begin(), Records().end(), person), Records().end())
          << person->ID << " is not of the family";
      EXPECT_FALSE(person->Character->IsDead) << person->ID;
    }
  };
  expectLivingFamilyOnLandOne("a new dynasty");
  Show(Card("ACT_BIRTH"), &MemberRef(3));
  Answer(0);
  Ok();
  expectLivingFamilyOnLandOne("a birth");
  Show(Card("ACT_DEATH"), &MemberRef(4));
  Answer(0);
  Ok();
  ASSERT_TRUE(MemberRef(4).IsDead);
  expectLivingFamilyOnLandOne("a death");
  // The spouse has to exist before the marriage card is shown, so that a refusal has someone to
  // remove.
  Tree().CreateSpouse(MemberRef(5), -1);
  Show(Card("ACT_MARRIAGE"), &MemberRef(5));
  Answer(1);  // refused: the spouse leaves
  w_.Seconds(0.2);
  Ok();
  expectLivingFamilyOnLandOne("a refused spouse");
  Show(Card("ACT_FAMILY_CUT"), &MemberRef(3));
  Answer(1);  // the branch goes
  Ok();
  // Makes sure the cut took place; without it the check that follows would prove nothing about a
  // removed branch.
  ASSERT_EQ(NodeOf(3), nullptr);
  expectLivingFamilyOnLandOne("a cut branch");
  // The figures must also come out right when they are built up from the saved data.
  Reload();
  expectLivingFamilyOnLandOne("after a reload");
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(OutcomeEffects, AMembersResultReachesItsSourcesStatsAndTitle) {
  Character& member = MemberRef(5);
  NodeData& record = *Saves().GetNodeDataById(5);
  const int income = record.Resource->IncomePerSeconds;
  const int iq = member.IQPower;
  auto result = MakeOutcome("Well done.");
  result->GeneratorIncomeChange = 3;
  // More than the whole range, so the power ends at 100 whatever value the member started with.
  result->IQPowerChange = 200;
  result->IncreaseTitle = true;
  const int title = member.GetTitle();
  Show(MakeCard(ActionType::IQ, "Study", "Learn", {MakeAnswer("Yes", result)}), &member);
  Answer(0);
  EXPECT_EQ(record.Resource->IncomePerSeconds, income + 3);
  EXPECT_EQ(member.IQPower, 100) << "kept within 0..100 (was " << iq << ")";
  // One step up, but not past 6: a member already at 6 stays there.
  EXPECT_EQ(member.GetTitle(), std::min(title + 1, 6));
  EXPECT_TRUE(Shown(Actions()._persecArea));
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

}  // namespace
}  // namespace card_test
