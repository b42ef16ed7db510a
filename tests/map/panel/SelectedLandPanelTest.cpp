// The selected-land panel: what it shows for a free land, a rival kingdom's
// land and the player's own, the chance texts and the raw chance behind
// them, the increase-chance steps, the rewarded completions, the attack
// tutorial and the conquest pop-up's claim button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "core/neighbours/IMapTutorialManager.h"
#include "core/neighbours/IRaidManager.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/NodeData.h"
#include "core/save/TutorialData.h"
#include "core/state/RemoteConfig.h"
#include "core/util/KingdomFamilyExtensions.h"
#include "court/family/Character.h"
#include "court/portraits/IconGenerator.h"
#include "map/attack/LandAttackController.h"
#include "map/attack/LandTakenRewardHandler.h"
#include "map/lands/LandParticleEffectHandler.h"
#include "map/panel/LandCanvasTutorial.h"
#include "map/panel/LandInfoAttack.h"
#include "map/panel/LandInfoDetail.h"
#include "map/panel/LandInfoEnemy.h"
#include "map/panel/LandRaidHandler.h"
#include "map/panel/LandTakenButtonHandler.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraParentController.h"
#include "tests/map/panel/LandPanelsRig.h"

namespace {

using map_test::LandPanelsTest;

// Registered for one test so that the panel finds a map tutorial in progress. Only the query is
// overridden, because the panel's reaction is tested and not any tutorial step.
class RunningTutorial : public IMapTutorialManager {
 public:
  bool IsTutorialActive() const override { return true; }
};

class TutorialHand : public ITycoonTutorialManager {
 public:
  // Holds the address of the transform passed in and does not own it. The test compares it by
  // identity with the attack button's transform, so an equal position elsewhere would not pass.
  const eng::Transform* target = nullptr;
  int closed = 0;
  bool BypassTutorial() const override { return false; }
  void ActivateHand(eng::Transform& t) override { target = &t; }
  void CloseHand() override { ++closed; }
};

// Reads a tuning number from the registered DataManager, so the expectations follow the game's
// content instead of repeating its figures. The entry is dereferenced at once, so the key must
// exist.
int Content(const std::string& key) {
  return DataManager::RegisteredInstance()->GetIntData(key)->Value;
}

// Gives the controller the panel itself uses, so the chances computed in a test share the panel's
// open or closed state and its ally bonus.
LandAttackController& Attack(LandCanvasHandler& panel) {
  return *panel.landAttackController.Get();
}

// Opens the same land twice, first with too little money and then with exactly the price, so the
// buy button is checked on both sides of its limit. The two views are offered even while the money
// falls short.
TEST_F(LandPanelsTest, AnAdjacentFreeLandShowsItsPriceAndTheViewsToBuyIt) {
  Open(2);
  LandCanvasHandler& p = Panel();
  EXPECT_EQ(TextOf(p._kingdomNameText), "FREE LAND");
  EXPECT_EQ(TextOf(p._landInfoAttack->_chanceTextBtn), "$15.9K");
  EXPECT_EQ(TextOf(p._landInfoAttack->_attackTextBtn), "Buy");
  EXPECT_EQ(p._attackButtonImage->GetSprite(), p._greenAttackButton);
  EXPECT_TRUE(Shown(p._cashIcon));
  EXPECT_FALSE(p._attackButton->Interactable()) << "10K does not pay 15.9K";
  EXPECT_TRUE(Shown(p._freelandBuyButton));
  // Views collected over views needed. Nothing has been watched yet, and this land asks for two.
  EXPECT_EQ(TextOf(p._freelandBuyText), "<color=yellow>0/2</color>");
  EXPECT_FALSE(Shown(p._attackIncreaseChanceButton));
  EXPECT_FALSE(Shown(p._neighbourNote));
  EXPECT_FALSE(Shown(p._diplomacyButton));
  EXPECT_FALSE(Shown(p._landInfoEnemy));
  EXPECT_TRUE(Shown(p._assignPanel));
  EXPECT_FALSE(p._assignEmptyButton->Interactable());
  EXPECT_TRUE(Shown(p._removeButton));
  EXPECT_FALSE(Shown(p._warningObject));
  EXPECT_TRUE(Shown(p._landInfoDetail->_landPopulationUI));
  EXPECT_FALSE(Shown(p._landInfoDetail->_totalKingdomPopulationObject));
  EXPECT_EQ(TextOf(p._landInfoDetail->_incomeText), "10.6K");
  EXPECT_EQ(TextOf(p._landInfoDetail->_happinessText), "50");
  EXPECT_FALSE(Shown(p._landInfoDetail->_incomePerSecText));
  // A free land gets the lower panel; a rival's land and the player's own use 1100 in the tests
  // below.
  EXPECT_EQ(p.panelTransform->SizeDelta().y, 1050);

  // The price shown as $15.9K is 15900, so this purse leaves nothing over. The comparison has to
  // include equality: a strict "more than" would keep the button disabled here.
  Record(1).MoneyDouble = 15900;
  Open(2);
  EXPECT_TRUE(p._attackButton->Interactable()) << "the price is exactly affordable";
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(LandPanelsTest, ALandThatDoesNotBorderTheKingdomCannotBeTakenAndOffersNoViews) {
  // A million in the purse rules out money as the reason for the disabled button, which leaves the
  // missing border as the cause.
  Record(1).MoneyDouble = 1e6;
  for (const int id : {3, 7}) {
    SCOPED_TRACE(id);
    Open(id);
    EXPECT_TRUE(Shown(Panel()._attackButton));
    EXPECT_FALSE(Panel()._attackButton->Interactable());
    EXPECT_TRUE(Shown(Panel()._neighbourNote));
    EXPECT_FALSE(Shown(Panel()._freelandBuyButton));
    EXPECT_FALSE(Shown(Panel()._attackIncreaseChanceButton));
    EXPECT_FALSE(Shown(Panel()._landInfoEnemy));
  }
  // The loop ends on land 7, which Emberfall holds, so the title still showing is that kingdom's
  // name and not the free-land caption.
  EXPECT_EQ(TextOf(Panel()._kingdomNameText),
            KingdomFamilyExtensions::GetDisplayName(KingdomFamily::EMBERFALL));
}

// Uses land 9 as the reachable rival land. Compared with a free land, the button changes its
// caption and sprite, loses the cash icon and no longer depends on the purse, while the views
// raise the chance instead of paying for the land.
TEST_F(LandPanelsTest, ARivalLandShowsItsKingTheChanceAndDiplomacy) {
  Open(9);
  LandCanvasHandler& p = Panel();
  EXPECT_EQ(TextOf(p._kingdomNameText), KingdomFamilyExtensions::GetDisplayName(KingdomFamily::EMBERFALL));
  EXPECT_EQ(TextOf(p._landInfoAttack->_attackTextBtn), "Attack");
  EXPECT_EQ(p._attackButtonImage->GetSprite(), p._blueAttackButton);
  EXPECT_FALSE(Shown(p._cashIcon));
  EXPECT_TRUE(p._attackButton->Interactable());
  EXPECT_TRUE(Shown(p._attackIncreaseChanceButton));
  EXPECT_FALSE(Shown(p._freelandBuyButton));
  EXPECT_TRUE(Shown(p._diplomacyButton));
  EXPECT_TRUE(p.CanDoDiplomacy());
  EXPECT_FALSE(Shown(p._assignPanel));
  EXPECT_EQ(p.panelTransform->SizeDelta().y, 1100);

  // Searches the kingdom-to-king pairs for Emberfall. Both returns need the same type, hence the
  // explicit empty pointer at the end. The result is dereferenced straight away, so the dictionary
  // must have an entry for this kingdom.
  const CharacterData& king = *[&] {
    for (const auto& [kingdom, k] : *Map().KingdomKingDictionary)
      if (kingdom == KingdomFamily::EMBERFALL) return k;
    return save::Ptr<CharacterData>{};
  }();
  LandInfoEnemy& enemy = *p._landInfoEnemy.Get();
  EXPECT_TRUE(Shown(p._landInfoEnemy));
  const std::string name = king.Name.value_or("");
  // The panel shows the first word of the name: "Aldric Stone" would appear as "Aldric". For a
  // name without a space find returns npos, and substr then yields the whole name.
  EXPECT_EQ(TextOf(enemy._enemyName), name.substr(0, name.find(' ')));
  EXPECT_EQ(TextOf(enemy._enemyAge), "");
  const auto portrait = IconGenerator::RegisteredInstance()->GetIconByIndex(king.IconIndex, king.IsMale);
  ASSERT_NE(portrait, nullptr);
  EXPECT_EQ(enemy._enemyIcon->GetSprite(), portrait->OldSprite) << "the old-age portrait";
  EXPECT_EQ(TextOf(enemy._enemyIQ), std::to_string(king.Stat->IQPower));
  EXPECT_EQ(TextOf(enemy._enemyInfluence), std::to_string(king.Stat->InfluencePower));
  EXPECT_EQ(TextOf(enemy._enemyMilitary), std::to_string(king.Stat->MilitaryPower));

  // Emberfall holds lands 7 and 9: its total with the land's own row.
  LandInfoDetail& detail = *p._landInfoDetail.Get();
  EXPECT_FALSE(Shown(detail._landPopulationUI));
  EXPECT_TRUE(Shown(detail._totalKingdomPopulationObject));
  EXPECT_TRUE(Shown(detail._landPopulationObject));
  EXPECT_EQ(TextOf(detail._kingdomPopulationText),
            Utility::FormatCash(Map().GetTotalPopulation(KingdomFamily::EMBERFALL)));
  // Giving land 7 away leaves Emberfall with land 9 alone, so the kingdom total and the land's own
  // number are the same. The panel is opened again before the row is checked.
  Own(7, KingdomFamily::IRONVALE);
  Open(9);
  EXPECT_FALSE(Shown(detail._landPopulationObject)) << "a single land has no row of its own";
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

// Puts the same land 9 under each fixed kingdom in turn. Its place on the map stays the same as in
// the rival test, so the missing diplomacy and views come from the owner and not from the border.
TEST_F(LandPanelsTest, TheFixedKingdomsCanBeAttackedButOfferNeitherDiplomacyNorViews) {
  for (const KingdomFamily fixed : {KingdomFamily::BRIGHTWIND, KingdomFamily::DREADMIRE}) {
    SCOPED_TRACE(KingdomFamilyName(fixed));
    Own(9, fixed);
    Open(9);
    EXPECT_TRUE(Panel()._attackButton->Interactable());
    EXPECT_FALSE(Shown(Panel()._diplomacyButton));
    EXPECT_FALSE(Panel().CanDoDiplomacy());
    EXPECT_FALSE(Shown(Panel()._attackIncreaseChanceButton));
  }
}

TEST_F(LandPanelsTest, ThePlayersLandsShowTheirLandlordWarningAndOnlyLandOneKeepsNoRemoveButton) {
  // Clearing the landlord brings up the warning. Land 1 is the exception for the remove button: it
  // stays hidden here, while land 2 shows it below.
  Record(1).LandOwner = nullptr;
  Open(1);
  LandCanvasHandler& p = Panel();
  EXPECT_EQ(TextOf(p._kingdomNameText), Game().Family->KingdomName.value_or(""));
  EXPECT_FALSE(Shown(p._attackButton));
  EXPECT_FALSE(Shown(p._neighbourNote));
  EXPECT_TRUE(p._assignEmptyButton->Interactable());
  EXPECT_FALSE(Shown(p._removeButton));
  EXPECT_TRUE(Shown(p._warningObject));
  EXPECT_EQ(p.panelTransform->SizeDelta().y, 1100);
  Own(2, KingdomFamily::DERADUR);
  // The first family member becomes land 2's landlord, which is the opposite case to land 1 above:
  // the warning goes and the remove button appears.
  Record(2).LandOwner = Game().Family->Nodes->front();
  Open(2);
  EXPECT_TRUE(Shown(p._removeButton));
  EXPECT_FALSE(Shown(p._warningObject));
  EXPECT_TRUE(Shown(p._landRaidHandler->_levelArea));
  EXPECT_FALSE(Shown(p._landRaidHandler->_raidButtonObject)) << "hidden under the layout in use";
}

TEST_F(LandPanelsTest, BothRewardedButtonsHideWhileAMapTutorialRuns) {
  RunningTutorial tutorial;
  // The registry is given the address of a local object, so the matching Unregister has to run
  // before the test returns. The checks in between use EXPECT, which carries on after a failure
  // and so still reaches it.
  IMapTutorialManager::Register(&tutorial);
  Open(2);
  EXPECT_FALSE(Shown(Panel()._freelandBuyButton));
  Open(9);
  EXPECT_FALSE(Shown(Panel()._attackIncreaseChanceButton));
  // The attack itself stays possible during the tutorial; just the rewarded views are held back.
  EXPECT_TRUE(Panel()._attackButton->Interactable());
  IMapTutorialManager::Unregister(&tutorial);
}

// Plays four complete runs of views on one land. A run pays out on its last view, after which the
// count starts again at zero with the next run's length.
TEST_F(LandPanelsTest, TheViewsNeededRunOneTwoThreeThreeAndEachRunAddsTheTiersChance) {
  LandData& land = Record(9);
  // With nothing needed and nothing collected the land is at the start of the sequence. Opening
  // the panel sets the first run to one view, which is the first entry in the list checked at the
  // end.
  land.RewardedNeeded = 0;
  land.RewardedCollected = 0;
  Open(9);
  std::vector<int> needed;
  int added = 0;
  for (int run = 0; run < 4; ++run) {
    needed.push_back(land.RewardedNeeded);
    EXPECT_EQ(TextOf(Panel()._attackIncreaseChanceText),
              "<color=yellow>0/" + std::to_string(land.RewardedNeeded) + "</color>");
    // The run's length is copied into the counter once, because the last completion already
    // changes RewardedNeeded for the next run. Testing against the live field would upset the
    // count.
    for (int view = land.RewardedNeeded; view > 0; --view) {
      const int before = land.AttackChanceIncrease;
      // Read before the completion call, so the amount compared is the one on offer while the view
      // was watched, even if the panel picks another tier afterwards.
      const int chance = Panel().CurrentAttackChance;
      Panel().OnIncreaseChanceViewCompleted();
      if (view == 1) {
        EXPECT_EQ(land.AttackChanceIncrease, before + chance);
        added += chance;
      } else {
        EXPECT_EQ(land.AttackChanceIncrease, before) << "not before the run's last view";
      }
    }
  }
  EXPECT_EQ(needed, (std::vector<int>{1, 2, 3, 3}));
  EXPECT_EQ(land.AttackChanceIncrease, added);
  // 1 + 2 + 3 + 3 = 9: the lifetime total keeps growing while the count of the current run is
  // reset.
  EXPECT_EQ(land.totalRewardedCollected, 9);
}

// Checks both parts of the content key: the word High, Middle or Low comes from the chance against
// the kingdom, and the number at the end from the map's level. A good chance gets the High entry,
// a poor one the Low entry.
TEST_F(LandPanelsTest, TheIncreaseChanceTierFollowsTheKingdomChanceAndTheMapLevel) {
  LandData& land = Record(9);
  struct Case {
    double enemyPopulation;
    LandLevel level;
    const char* key;
  };
  // The player's 5K people against Emberfall's: the tier by the chance against the whole kingdom.
  const Case cases[] = {
      {100, LandLevel::Level1, "IncreaseChanceHigh_1"},
      {1e6, LandLevel::Level1, "IncreaseChanceLow_1"},
      {1e6, LandLevel::Level2, "IncreaseChanceLow_2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Population and map level are both set before Open, so the opening works with the values of
    // this case. All cases write to the same record, each replacing the one before.
    land.PopulationDouble = c.enemyPopulation;
    Map().CurrentLandLevel = c.level;
    Open(9);
    EXPECT_EQ(Panel().CurrentAttackChance, Content(c.key));
    EXPECT_EQ(TextOf(Panel()._increaseChanceText),
              "+" + std::to_string(Content(c.key)) + "% \n" + Panel()._chanceSO->Text);
  }
  // Between 25 and 50: the middle tier.
  Map().CurrentLandLevel = LandLevel::Level1;
  // Solves for the population that brings the whole kingdom to twice the player's, a chance of
  // about one third before bonuses. With 5000 people for the player and 1000 on land 7, land 9
  // gets 10000 - 1000 = 9000, and 5000 / 15000 is 33%.
  const double player = ResourceData::GetTotalPopulation(KingdomFamily::DERADUR);
  land.PopulationDouble =
      player * 2 - Map().GetTotalPopulation(KingdomFamily::EMBERFALL) + land.PopulationDouble;
  Open(9);
  const float k = Attack(Panel()).GetChanceVersusKingdom(Tile(9));
  // Confirms that the bonuses have not pushed the chance out of the middle band. ASSERT stops the
  // test here, so a bad setup is not mistaken for a wrong tier.
  ASSERT_GE(k, 25);
  ASSERT_LE(k, 50);
  EXPECT_EQ(Panel().CurrentAttackChance, Content("IncreaseChanceMiddle_1"));
}

TEST_F(LandPanelsTest, ChancesAreShownWithoutDecimalsInGreenFromFifty) {
  struct Case {
    float chance;
    const char* text;
  };
  // The colour follows the raw chance and the number the rounded one, so 49.6 reads %50 in red
  // while a true 50 is green. Halves round up: 50.5 becomes 51, where rounding to even would give
  // 50.
  const Case cases[] = {
      {50, "<color=#1BF106>%50</color>"},    {49.6f, "<color=#EF1A1A>%50</color>"},
      {49.4f, "<color=#EF1A1A>%49</color>"}, {50.5f, "<color=#1BF106>%51</color>"},
      {0, "<color=#EF1A1A>%0</color>"},      {100, "<color=#1BF106>%100</color>"},
  };
  for (const Case& c : cases) EXPECT_EQ(LandCanvasHandler::FormatChance(c.chance), c.text) << c.chance;
}

TEST_F(LandPanelsTest, TheChanceLineShowsOneValueUnlessKingdomAndLandDifferByOneOrMore) {
  const std::string word = Panel()._chanceTextSO->Text + " ";
  // Builds the expected line from the live chances at the moment of the call, kingdom first and
  // land second. It must be called after Open, because an open panel adds the bonus of the
  // surrounding lands to both values.
  const auto expected = [&](bool both) {
    const float k = Attack(Panel()).GetChanceVersusKingdom(Tile(9));
    const float l = Attack(Panel()).GetChanceVersusLand(Tile(9));
    return word + LandCanvasHandler::FormatChance(k) +
           (both ? " - " + LandCanvasHandler::FormatChance(l) : "");
  };
  // Land 7 holds many people: the whole kingdom is much harder to beat.
  Record(7).PopulationDouble = 50000;
  Open(9);
  EXPECT_EQ(TextOf(Panel()._landInfoAttack->_chanceTextBtn), expected(true));
  EXPECT_EQ(TextOf(Panel()._landInfoAttack->_chanceTextPanel), "(no label)") << "the panel copy is not built";
  // Land 7 holds a handful: the two chances lie within 1.
  Record(7).PopulationDouble = 10;
  Open(9);
  // Makes sure the setup really brings the two chances within 1 of each other; otherwise the
  // single value expected next would test nothing.
  ASSERT_LT(std::abs(Attack(Panel()).GetChanceVersusKingdom(Tile(9)) -
                     Attack(Panel()).GetChanceVersusLand(Tile(9))),
            1);
  EXPECT_EQ(TextOf(Panel()._landInfoAttack->_chanceTextBtn), expected(false));
  // A single land: one value, however large its people.
  Record(9).PopulationDouble = 50000;
  // Without land 7 the kingdom is land 9 alone, so both chances are computed from the same
  // population and their difference is zero.
  Own(7, KingdomFamily::IRONVALE);
  Open(9);
  EXPECT_EQ(TextOf(Panel()._landInfoAttack->_chanceTextBtn), expected(false));
}

// Builds the chance up term by term with numbers that can be followed by hand: the share of the
// two populations, the king, the land's gathered views, the general percentage, the surrounding
// lands and the ally. The sum is then pushed past both ends.
TEST_F(LandPanelsTest, TheRawChanceWeighsPopulationsTheKingAndEveryBonus) {
  Character& king = *FamilyTreeManager::RegisteredInstance()->GetKingCharacter();
  king.MilitaryPower = 60;
  Record(1).PopulationDouble = 3000;
  Record(1).Attack = 16;
  Record(9).PopulationDouble = 1000;
  Record(9).AttackChanceIncrease = 5;
  Game().Resource->AttackChancePercentageIncrease = 2.5f;
  LandAttackController& attack = Attack(Panel());
  // The player's side counts 3000 people plus 6 for a king of military power 60, against 1000 on
  // the land: 3006 / 4006 is about 75.04%. The bonuses of 5 and 2.5 are added to the percentage
  // afterwards, giving about 82.54.
  const double base = (3000 + 6.0) / (1000 + 3000 + 6.0) * 100;
  // Closed panel: no castle bonus.
  EXPECT_NEAR(attack.GetChanceVersusLand(Tile(9)), base + 5 + 2.5, 1e-3);
  EXPECT_FLOAT_EQ(attack.GetLandBuffBonus(Tile(9)), 0);
  // Open: the mean attack bonus of the player's lands around it (land 1 alone: sqrt 16).
  Open(9);
  EXPECT_FLOAT_EQ(attack.GetLandBuffBonus(Tile(9)), 4);
  // Set after the opening, so the ally's 3 points join the 4 from the neighbouring land: 75.04 + 5
  // + 2.5 + 4 + 3 is about 89.54.
  Panel().SetAllyIncreaseChance(3);
  EXPECT_NEAR(attack.GetChanceVersusLand(Tile(9)), base + 5 + 2.5 + 4 + 3, 1e-3);
  const double kingdom = Map().GetTotalPopulation(KingdomFamily::EMBERFALL);
  // The same sum with the population of the whole kingdom in place of the land's 1000. The bonuses
  // are identical in both formulas.
  EXPECT_NEAR(attack.GetChanceVersusKingdom(Tile(9)), (3006.0 / (kingdom + 3006) * 100) + 5 + 2.5 + 4 + 3,
              1e-3);
  EXPECT_NEAR(Panel().GetKingdomChancePossibility(Tile(9)), attack.GetChanceVersusKingdom(Tile(9)), 1e-6);
  // The result is held between 0 and 100. With 500 the sum is near 585 and gives 100; with -500 it
  // is near -416 and gives 0.
  Record(9).AttackChanceIncrease = 500;
  EXPECT_FLOAT_EQ(attack.GetChanceVersusLand(Tile(9)), 100);
  Record(9).AttackChanceIncrease = -500;
  EXPECT_FLOAT_EQ(attack.GetChanceVersusLand(Tile(9)), 0);
  // A free land is always met alone.
  EXPECT_DOUBLE_EQ(attack.GetEnemyTotalPopulation(Tile(2), true), Record(2).GetPopulation());
}

// Land 2 needs two views. The first moves just the counters; the second changes the owner, closes
// the panel and sends one event, leaving the purse and the count of bought lands as they were.
TEST_F(LandPanelsTest, TheLastViewOnAFreeLandHandsItOverWithoutMoney) {
  LandData& land = Record(2);
  const double money = Record(1).MoneyDouble;
  const int bought = Game().LandBought;
  Open(2);
  Panel().OnFreeLandViewCompleted();
  EXPECT_EQ(land.RewardedCollected, 1);
  EXPECT_EQ(land.totalRewardedCollected, 1);
  EXPECT_EQ(TextOf(Panel()._freelandBuyText), "<color=yellow>1/2</color>");
  EXPECT_EQ(land.Family, KingdomFamily::FREE_LAND);
  EXPECT_TRUE(publisher_->landActions.empty());

  Panel().OnFreeLandViewCompleted();
  EXPECT_EQ(land.Family, KingdomFamily::DERADUR);
  // The run's count returns to zero with the handover, while the lifetime total stays at 2 and is
  // the figure reported as total_rv_watch.
  EXPECT_EQ(land.RewardedCollected, 0);
  EXPECT_EQ(land.totalRewardedCollected, 2);
  EXPECT_FALSE(Panel().IsCanvasActive());
  EXPECT_DOUBLE_EQ(Record(1).MoneyDouble, money) << "no money is taken";
  EXPECT_EQ(Game().LandBought, bought);
  // ASSERT rather than EXPECT, because the next line reads element 0 and an empty list would make
  // that invalid.
  ASSERT_EQ(publisher_->landActions.size(), 1u);
  const LandActionEventData& sent = publisher_->landActions[0];
  EXPECT_EQ(sent.land_id, "2");
  EXPECT_EQ(sent.land_action, "buy");
  EXPECT_EQ(sent.triggered_by, "buy");
  EXPECT_EQ(sent.land_type, "Village");
  EXPECT_EQ(sent.result, 1);
  // A free land cannot be lost, so both chances are reported as 100 with a successful result.
  EXPECT_EQ(sent.attack_chance_before, 100);
  EXPECT_EQ(sent.attack_chance_after, 100);
  EXPECT_EQ(sent.total_rv_watch, 2);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

// Separates two conditions: a land that is no village uses the tutorial up, while the overlay also
// needs land 2 and a player with a single land. The flag can therefore be spent without anything
// having been shown.
TEST_F(LandPanelsTest, TheAttackTutorialIsUsedUpByTheFirstLandThatIsNoVillage) {
  TutorialData& tutorial = *Game().Tutorial;
  eng::SceneObject& overlay = *Panel()._landCanvasTutorial->_tutorialObject.Get();
  Open(2);  // a village
  EXPECT_FALSE(tutorial.MapAttackTutorialCompleted);
  Record(9).LandType = LandType::City;
  Open(9);
  EXPECT_TRUE(tutorial.MapAttackTutorialCompleted) << "used up, though the land is not land 2";
  EXPECT_FALSE(overlay.ActiveSelf());

  // The flag is cleared by hand for a second try, and land 2 becomes a castle, because as a
  // village it would leave the tutorial waiting as in the first opening.
  tutorial.MapAttackTutorialCompleted = false;
  Record(2).LandType = LandType::Castle;
  TutorialHand hand;
  ITycoonTutorialManager::Register(&hand);
  Open(2);
  EXPECT_TRUE(overlay.ActiveSelf()) << "one land owned and land 2";
  EXPECT_EQ(hand.target, &Panel()._attackButton->Owner().GetTransform())
      << "the hand points at the attack button";
  Panel().CloseTutorial();
  EXPECT_FALSE(overlay.ActiveSelf());
  EXPECT_EQ(hand.closed, 1);
  ITycoonTutorialManager::Unregister(&hand);
  Open(2);
  EXPECT_FALSE(overlay.ActiveSelf()) << "once per save";

  // Third try, now with land 3 owned as well. The flag is spent again, though the overlay stays
  // hidden.
  tutorial.MapAttackTutorialCompleted = false;
  Own(3, KingdomFamily::DERADUR);
  Open(2);
  EXPECT_TRUE(tutorial.MapAttackTutorialCompleted);
  EXPECT_FALSE(overlay.ActiveSelf()) << "no hand with two lands owned";
}

TEST_F(LandPanelsTest, TheClaimButtonClosesThePopUpPlaysTheEffectsGrantsTheDiceThenAnnouncesTheLand) {
  LandTakenRewardHandler& popUp = map_->panels.landTaken;
  // The three listeners below write into the same log that receives the dice and ad entries, so
  // one list shows the order across all the objects involved.
  std::vector<std::string>& steps = log_.steps;
  // The event is static and the listener captures a local reference, so the returned handle is
  // kept and the listener removed before the test ends. The same holds for the two below.
  const auto closed = LandTakenRewardHandler::LandTakenPopUpClosed->Add(
      [&](int id) { steps.push_back("closed " + std::to_string(id)); });
  const auto confetti =
      LandParticleEffectHandler::OnLandTaken->Add([&](eng::Transform&) { steps.push_back("confetti"); });
  const auto claimed = LandTakenButtonHandler::onRewardClaimed->Add(
      [&](int id) { steps.push_back("claimed " + std::to_string(id)); });
  // Land 1 has a castle for the confetti.
  Panel().SetSelectedLand(&Tile(1));
  popUp.ActivateLandTaken(&Tile(1));
  eng::Button& claim = *map_->panels.landTakenClaim.GetComponent<eng::Button>();
  claim.OnClick.Invoke();
  EXPECT_EQ(steps, (std::vector<std::string>{"closed 1", "confetti", "dice", "ad land_buy", "claimed 1"}));
  EXPECT_EQ(popUp.CurrentLand(), nullptr);

  steps.clear();
  // One rewarded view on record is enough to drop the ad step; the other four keep their order.
  Record(1).totalRewardedCollected = 1;
  popUp.ActivateLandTaken(&Tile(1));
  claim.OnClick.Invoke();
  EXPECT_EQ(steps, (std::vector<std::string>{"closed 1", "confetti", "dice", "claimed 1"}))
      << "no interstitial after a rewarded view";
  LandTakenRewardHandler::LandTakenPopUpClosed->Remove(closed);
  LandParticleEffectHandler::OnLandTaken->Remove(confetti);
  LandTakenButtonHandler::onRewardClaimed->Remove(claimed);
}

}  // namespace

namespace {

// Changing count tells nobody by itself. The test raises OnRaidCountChanged afterwards, which is
// what makes an open panel read the number again.
class CountedRaids : public IRaidManager {
 public:
  int count = 0;
  int RaidCount() const override { return count; }
};

TEST_F(LandPanelsTest, OpeningMovesTheCameraOntoTheLandAndANewLandlordRefreshesTheOpenPanel) {
  eng::Transform& rig = CameraManager::Instance()->CameraParentController->GetTransform();
  // Taken before the panel opens, because the final height is measured from where the camera
  // stood.
  const float height = rig.Position().y;
  Open(9);
  w_.Seconds(0.15);
  // A loose check halfway through the move: the camera must be no farther from the land along x
  // than the map's origin is. The small margin keeps the strict comparison true for a land at x =
  // 0.
  EXPECT_LT(std::abs(rig.Position().x - Tile(9).GetTransform().Position().x),
            std::abs(Tile(9).GetTransform().Position().x) + 1e-3f);
  // 0.15 + 0.2 = 0.35 s, just past the 0.3 s the move takes, so the camera should have come to
  // rest.
  w_.Seconds(0.2);
  EXPECT_NEAR(rig.Position().x, Tile(9).GetTransform().Position().x, 1e-3);
  EXPECT_NEAR(rig.Position().z, Tile(9).GetTransform().Position().z, 1e-3);
  EXPECT_NEAR(rig.Position().y, height + 25, 1e-3) << "in 0.3 s, 25 above";

  // The record is changed without opening the panel again, so a new label can come only from the
  // event raised next.
  Record(9).Happiness = 77;
  NodeData::OnNewLandAssigned->Raise();
  EXPECT_EQ(TextOf(Panel()._landInfoDetail->_happinessText), "77");
  Panel().CloseCanvas();
  Record(9).Happiness = 12;
  NodeData::OnNewLandAssigned->Raise();
  EXPECT_EQ(TextOf(Panel()._landInfoDetail->_happinessText), "77") << "a closed panel is left alone";
}

TEST_F(LandPanelsTest, TheRaidButtonFollowsTheBoardsRaidCount) {
  CountedRaids raids;
  IRaidManager::Register(&raids);
  LandRaidHandler& raid = *Panel()._landRaidHandler.Get();
  Open(9);  // it follows the count while the panel is open
  raids.count = 2;
  IRaidManager::OnRaidCountChanged->Raise();
  EXPECT_EQ(TextOf(raid._raidButtonText), "Raid (2)");
  EXPECT_TRUE(raid._raidButton->Interactable());
  raids.count = 0;
  IRaidManager::OnRaidCountChanged->Raise();
  EXPECT_EQ(TextOf(raid._raidButtonText), "Raid (0)");
  EXPECT_FALSE(raid._raidButton->Interactable());
  Panel().CloseCanvas();
  raids.count = 5;
  IRaidManager::OnRaidCountChanged->Raise();
  EXPECT_EQ(TextOf(raid._raidButtonText), "Raid (0)") << "not while closed";
  // Under a third layout the raid button shows on a rival's land, outside tutorials.
  GlobalVariables::RemoteConfig.Get()->DefaultControlTest = 2;
  Open(9);
  EXPECT_TRUE(Shown(raid._raidButtonObject));
  EXPECT_EQ(TextOf(raid._raidButtonText), "Raid (5)") << "refreshed when opened";
  EXPECT_FALSE(Shown(raid._levelArea));
  // The config is global and can outlive the test, so the layout is left at 1 and not at 2.
  GlobalVariables::RemoteConfig.Get()->DefaultControlTest = 1;
  IRaidManager::Unregister(&raids);
}

}  // namespace
