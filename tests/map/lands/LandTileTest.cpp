// The land tile in the game scene: the owner change with its counters,
// conquest resources and order of steps, the landlord marker, the colours and
// scale, the far city's record, the focus effect and the city pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "core/save/GameProgressData.h"
#include "map/lands/LandCityVisualUI.h"
#include "map/lands/LandColorController.h"
#include "map/lands/LandParticleEffectHandler.h"
#include "presentation/popup/PopUpManager.h"
#include "tests/map/lands/MapFixture.h"

namespace {

using map_test::MapTest;

// Follows a land tile through changes of owner and checks the save record, the map's counters and
// the published events together. ChangeLandOwner takes the new family, a flag that leaves the
// resources alone and a flag that multiplies the reward; it sets the marker first, then the
// record, then the label and the tile's own event. Expected amounts are worked out from the
// content's factors through FloatValue, so new balance figures do not break the tests, but the key
// must exist because the row is used unchecked. Other tests cover colours, the far city, city
// pictures and the choice of target.
float FloatValue(const std::string& key) {
  return DataManager::RegisteredInstance()->GetFloatData(key)->Value;
}

// A win on free land scales money and population by the FreeLand factors of the map's level and
// moves four things by one conquest: the free-land counter, the win counter, the progress count
// and LastCapturedLand. The rewarded counters start at 2 and 1, so that a reset would be seen.
TEST_F(MapTest, TakingAFreeLandOnLevelTwoScalesItByTheLevelsFreeLandFactors) {
  Own(2, KingdomFamily::FREE_LAND);
  Map().CurrentLandLevel = LandLevel::Level2;  // the map's level counts, not the land's own
  LandData& land = Record(2);
  land.MoneyDouble = 1000;
  land.PopulationDouble = 500;
  land.RewardedNeeded = 2;
  land.RewardedCollected = 1;
  const int wins = Map().LandWinCount, freeTaken = Map().FreeLandOwnerCounter;
  const int conquered = Game().progressData->lands_conquered;
  Tile(2).ChangeLandOwner(KingdomFamily::DERADUR, false, false);
  // The float factor is widened before the product, the same way the tile does it, to keep the
  // rounding equal.
  const double money = 1000 * static_cast<double>(FloatValue("FreeLandMoney_2"));
  const double population = 500 * static_cast<double>(FloatValue("FreeLandPopulation_2"));
  EXPECT_DOUBLE_EQ(land.MoneyDouble, money);
  EXPECT_DOUBLE_EQ(land.PopulationDouble, population);
  EXPECT_EQ(Map().FreeLandOwnerCounter, freeTaken + 1);
  EXPECT_EQ(Map().LandWinCount, wins + 1);
  EXPECT_TRUE(land.IsCapturedOnce);
  EXPECT_EQ(Lands().LastCapturedLand.Get(), &Tile(2));
  EXPECT_EQ(Game().progressData->lands_conquered, conquered + 1);
  EXPECT_EQ(land.Family, KingdomFamily::DERADUR);
  EXPECT_EQ(land.RewardedNeeded, 2) << "the player's land keeps its counters";
  ASSERT_EQ(publisher_->collects.size(), 1u);
  // The hook hears the new figures times the factor once more, cut to whole numbers.
  EXPECT_EQ(publisher_->collects[0].triggeredBy, "land_conquered");
  EXPECT_EQ(publisher_->collects[0].coin, static_cast<int>(money * FloatValue("FreeLandMoney_2")));
  EXPECT_EQ(publisher_->collects[0].population,
            static_cast<int>(population * FloatValue("FreeLandPopulation_2")));
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

// Rival land uses the EnemyLand factors and does not touch the free-land counter. With the skip
// flag, wins, losses and IsCapturedOnce still move, while money, population and the progress count
// stay as they were.
TEST_F(MapTest, TakingARivalLandUsesTheEnemyFactorsAndTheSkipFlagKeepsOnlyTheCounters) {
  Own(9, KingdomFamily::ARLON);
  LandData& land = Record(9);
  land.MoneyDouble = 1000;
  land.PopulationDouble = 500;
  land.AttackChanceIncrease = 20;
  const int freeTaken = Map().FreeLandOwnerCounter;
  Tile(9).ChangeLandOwner(KingdomFamily::DERADUR, false, false);
  EXPECT_DOUBLE_EQ(land.MoneyDouble, 1000 * static_cast<double>(FloatValue("EnemyLandMoney_1")));
  // The scaled population has a floor of 10, so the expected value needs the same floor in case
  // the content's factor is small.
  EXPECT_DOUBLE_EQ(land.PopulationDouble,
                   std::max(10.0, 500 * static_cast<double>(FloatValue("EnemyLandPopulation_1"))));
  EXPECT_EQ(Map().FreeLandOwnerCounter, freeTaken);
  EXPECT_EQ(land.AttackChanceIncrease, 0);

  // Lost and won again with the resources left alone: only the counters move.
  const int wins = Map().LandWinCount, losses = Map().LandLoseCount;
  const int conquered = Game().progressData->lands_conquered;
  // Odd figures that no scaling would land on by chance, so an unwanted change shows.
  land.MoneyDouble = 777;
  land.PopulationDouble = 333;
  Tile(9).ChangeLandOwner(KingdomFamily::SUN, true, false);
  EXPECT_EQ(Map().LandLoseCount, losses + 1);
  EXPECT_EQ(land.RewardedNeeded, 1);
  EXPECT_EQ(land.RewardedCollected, 0);
  // Lowered so that the win below has to set it again; it was already true from the first
  // conquest.
  land.IsCapturedOnce = false;
  Tile(9).ChangeLandOwner(KingdomFamily::DERADUR, true, false);
  EXPECT_EQ(Map().LandWinCount, wins + 1);
  EXPECT_TRUE(land.IsCapturedOnce);
  EXPECT_EQ(land.MoneyDouble, 777);
  EXPECT_EQ(land.PopulationDouble, 333);
  EXPECT_EQ(Game().progressData->lands_conquered, conquered);

  // Released to free land, the land keeps its rewarded counters.
  land.RewardedNeeded = 4;
  land.RewardedCollected = 3;
  Tile(9).ChangeLandOwner(KingdomFamily::FREE_LAND, true, false);
  EXPECT_EQ(land.RewardedNeeded, 4);
  EXPECT_EQ(land.RewardedCollected, 3);
  // Giving a land up to nobody also counts as a loss, the second one after SUN's capture.
  EXPECT_EQ(Map().LandLoseCount, losses + 2);
}

// The gains are random, so ranges are checked. The capital gains 35 to 49, going from 30 to
// between 65 and 79, and the player's other lands gain 15 to 27. Land 1 starts at 90, where even
// the least gain passes 100, so its capped result is certain.
TEST_F(MapTest, TakingTheCapitalCheersEveryPlayerLand) {
  Own(2, KingdomFamily::DERADUR);
  Own(9, KingdomFamily::DERADUR);
  Own(38, KingdomFamily::BRIGHTWIND);
  Record(1).Happiness = 90;
  Record(2).Happiness = 20;
  Record(9).Happiness = 40;
  Record(38).Happiness = 30;
  Tile(38).ChangeLandOwner(KingdomFamily::DERADUR, false, false);
  EXPECT_GE(Record(38).Happiness, 30 + 35);
  EXPECT_LE(Record(38).Happiness, 30 + 49);
  EXPECT_EQ(Record(1).Happiness, 100) << "capped";
  EXPECT_GE(Record(2).Happiness, 20 + 15);
  EXPECT_LE(Record(2).Happiness, 20 + 27);
  EXPECT_GE(Record(9).Happiness, 40 + 15);
  EXPECT_LE(Record(9).Happiness, 40 + 27);
}

// Pins the order of an owner change, which listeners depend on: a handler of the first warning
// still reads the old owner from the record but already sees the marker of the new one. A handler
// that needs the new owner from the record has to wait for OnLandOwnerChanged.
TEST_F(MapTest, AnOwnerChangeEndsWithTheLandlordTheRepaintTheRecordTheLabelAndTheTilesEvent) {
  Own(10, KingdomFamily::ARLON);
  Record(1).LandOwner = nullptr;
  std::vector<std::string> steps;
  KingdomFamily savedAtWarning = KingdomFamily::DERADUR;
  bool markedAtWarning = false;
  const auto warning = ILand::OnWarningChange->Add(std::function<void()>([&] {
    // Takes the state at the first warning; the second comes after the record has changed and
    // would overwrite it.
    if (steps.empty()) {
      savedAtWarning = Record(10).Family;
      markedAtWarning = Tile(10).IsWarningShown();
    }
    steps.push_back("warning");
  }));
  LandData::OnLandOwnerChanged->Add(std::function<void(std::int32_t)>(
      [&](std::int32_t id) { steps.push_back("record " + std::to_string(id)); }));
  Tile(10).OnLandChange.Add(std::function<void()>([&] { steps.push_back("tile"); }));
  Tile(10).ChangeLandOwner(KingdomFamily::DERADUR, false, false);
  // The label's crown refresh checks the marker of the landlord-less land once more.
  EXPECT_EQ(steps, (std::vector<std::string>{"warning", "record 10", "warning", "tile"}));
  EXPECT_EQ(savedAtWarning, KingdomFamily::ARLON) << "the marker is set before the record takes the owner";
  EXPECT_TRUE(markedAtWarning) << "and follows the tile's new owner";
  EXPECT_EQ(Record(1).LandOwner, FamilyTreeManager::RegisteredInstance()->GetKingNodeData())
      << "the king is the main land's landlord";
  EXPECT_EQ(Tile(10).PreviousKingdomFamily(), KingdomFamily::ARLON);
  // The event is shared by all tiles and the handler holds references to locals of this test, so
  // it has to go before they do.
  ILand::OnWarningChange->Remove(warning);
}

// Land 1 is the main land, 38 the capital and 10 a rival's, so none of them shows the marker; 2
// and 9 are plain player lands without a landlord.
TEST_F(MapTest, TheMarkerShowsOnAPlayerLandWithoutLandlordOnly) {
  for (int id : {2, 38, 9}) Own(id, KingdomFamily::DERADUR);
  Own(10, KingdomFamily::ARLON);
  struct Case {
    int land;
    bool shown;
  } cases[] = {{1, false}, {38, false}, {10, false}, {2, true}, {9, true}};
  for (const Case& c : cases) {
    Tile(c.land).SetWarning();
    EXPECT_EQ(Tile(c.land).IsWarningShown(), c.shown) << c.land;
  }
  // The marker depends on LandOwner, which a rewarded landlord leaves null. While one is running,
  // the marker is hidden by scaling it to 0, so both states can exist side by side.
  Record(2).hasRVLandLord = true;
  Tile(2).SetWarning();
  EXPECT_TRUE(Tile(2).IsWarningShown()) << "a rewarded landlord leaves the marker";
  Record(2).LandOwner = FamilyTreeManager::RegisteredInstance()->GetKingNodeData();
  Tile(2).SetWarning();
  EXPECT_FALSE(Tile(2).IsWarningShown());

  // The player's lands are drawn larger and without border.
  Tile(9).UpdateVisuals();
  Tile(10).UpdateVisuals();
  EXPECT_FLOAT_EQ(Tile(9).GetTransform().LocalScale().x, 1.03f);
  EXPECT_FALSE(Tile(9)._border->Enabled());
  EXPECT_FLOAT_EQ(Tile(10).GetTransform().LocalScale().x, 1);
  EXPECT_TRUE(Tile(10)._border->Enabled());
  const LandColorController& colors = *LandColorController::RegisteredInstance();
  EXPECT_EQ(Tile(10)._mainSprite->GetColor(), colors.GetBackgroundColor(KingdomFamily::ARLON));
  EXPECT_EQ(Tile(10)._border->GetColor(), colors.GetBorderColor(KingdomFamily::ARLON));
  // White is the answer for a kingdom without an entry, so this shows that the equal colours above
  // came from the table.
  EXPECT_NE(colors.GetBackgroundColor(KingdomFamily::ARLON), eng::Color::White());
}

// Both calls have to stop before they change anything: the marker, the family and the event count
// stay as they were, and each call logs one error.
TEST_F(MapTest, ATileWithoutARecordIsReportedAndLeftAsItIs) {
  Land& tile = Tile(12);
  Map().LandList->erase(
      std::remove(Map().LandList->begin(), Map().LandList->end(), Map().GetSelectedLandData(12)),
      Map().LandList->end());
  tile.SetLandID(12);  // drops the kept record
  // Switched on by hand, because a call that went on without the record might switch it off.
  tile._warningObject->SetActive(true);
  int warnings = 0;
  const auto s = ILand::OnWarningChange->Add(std::function<void()>([&] { ++warnings; }));
  // Drops whatever the setup logged, so that the count of 2 belongs to the two calls below.
  w_.Logs().Clear();
  tile.SetWarning();
  tile.ChangeLandOwner(KingdomFamily::DERADUR, false, false);
  EXPECT_TRUE(tile.IsWarningShown());
  EXPECT_EQ(warnings, 0);
  EXPECT_NE(tile.KingdomFamily(), KingdomFamily::DERADUR);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "Land 12 has no saved record"), 2) << w_.Logs().Dump();
  ILand::OnWarningChange->Remove(s);
}

// A repeated kingdom keeps its first entry and gives a warning, while a bad row is an error and is
// left out. The two errors are ATLANTIS, which is no known family, and MOON, whose background has
// two parts where three are needed.
TEST(LandColors, AKingdomListedTwiceKeepsItsFirstColour) {
  eng::testing::TestWorld w;
  eng::SceneObject& o = w.NewScene().CreateObject("LandColorController");
  // Kept inactive so that the controller does not start before the table has been parsed.
  o.SetActive(false);
  auto& colors = o.AddComponent<LandColorController>();
  colors.ParseTable(R"({"shadowColor": [10, 20, 30], "kingdoms": [
      {"family": "ARLON", "background": [255, 0, 0], "border": [0, 0, 0]},
      {"family": "SUN", "background": [0, 255, 0], "border": [0, 0, 0]},
      {"family": "ARLON", "background": [0, 0, 255], "border": [0, 0, 0]},
      {"family": "ATLANTIS", "background": [0, 0, 255], "border": [0, 0, 0]},
      {"family": "MOON", "background": [0, 0], "border": [0, 0, 0]}]})",
                    "colours.json");
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "colours.json"), 2) << w.Logs().Dump();
  o.SetActive(true);
  w.Frames(1);
  EXPECT_EQ(colors.GetBackgroundColor(KingdomFamily::ARLON), eng::Color::FromBytes(255, 0, 0));
  EXPECT_EQ(colors.GetBackgroundColor(KingdomFamily::SUN), eng::Color::FromBytes(0, 255, 0));
  // A dropped row ends like an unlisted kingdom: white, as for EMBER below.
  EXPECT_EQ(colors.GetBackgroundColor(KingdomFamily::MOON), eng::Color::White());
  EXPECT_EQ(colors.GetBorderColor(KingdomFamily::EMBER), eng::Color::White());
  EXPECT_EQ(colors.ShadowColor(), eng::Color::FromBytes(10, 20, 30));
  EXPECT_EQ(
      w.Logs().Count(eng::LogLevel::Warning,
                     "Duplicate KingdomFamily color definition for 'ARLON' in LandColorController. The first "
                     "entry will be used."),
      1)
      << w.Logs().Dump();
  EXPECT_EQ(ILandColorController::Current(), &colors);
}

TEST_F(MapTest, TheShippedColourTableColoursEveryKingdom) {
  EXPECT_EQ(LandColorController::RegisteredInstance()->_kingdomColorList.size(), 60u);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Warning, "Duplicate KingdomFamily"), 0);
}

// The far city has no saved record, so GetLandData makes a new one on each call. Money written to
// the first copy is gone in the second, which holds level 3's 100000 again. Code that changes the
// figures has to keep working on the pointer it was given.
TEST_F(MapTest, TheFarCityIsBuiltAfreshOnEveryReadFromTheMapLevel) {
  Land& far = *Lands().LastLand();
  Map().CurrentLandLevel = LandLevel::Level3;
  const save::Ptr<LandData> first = far.GetLandData();
  first->MoneyDouble = 1;
  const save::Ptr<LandData> second = far.GetLandData();
  EXPECT_NE(first, second);
  EXPECT_EQ(second->LandID, -1);
  EXPECT_EQ(second->MoneyDouble, 100000);
  EXPECT_EQ(second->PopulationDouble, 80000);
  EXPECT_EQ(second->Family, KingdomFamily::DRIFT);
  EXPECT_EQ(second->Price, 10000);
  EXPECT_EQ(second->RewardedNeeded, 10);
  EXPECT_EQ(second->LandType, LandType::City);
  EXPECT_EQ(second->Happiness, 100);
  struct Stock {
    LandLevel level;
    double money, population;
  } stocks[] = {{LandLevel::Level1, 10000, 8000},
                {LandLevel::Level2, 50000, 20000},
                {LandLevel::Level4, 800000, 600000},
                {LandLevel::Level6, 800000, 600000}};
  // The stock grows with the map level up to level 4; level 6 gives the same 800000 and 600000.
  for (const Stock& s : stocks) {
    Map().CurrentLandLevel = s.level;
    EXPECT_EQ(far.GetLandData()->MoneyDouble, s.money);
    EXPECT_EQ(far.GetLandData()->PopulationDouble, s.population);
  }
  for (const ILand* land : Lands().LandList()) EXPECT_NE(land->LandID(), -1);
  EXPECT_EQ(Map().GetSelectedLandData(-1), nullptr) << "not a saved land";
}

// The effect raises the global transaction flag, which also holds back rival captures, so it must
// come down by itself. The checks at 0.8 s and 0.9 s catch both an early and a late release.
TEST_F(MapTest, TheFocusEffectHoldsTheMapForLessThanASecond) {
  Land& tile = Tile(1);
  tile.FocusAndPlayEffect(tile.GetEffectTransform());
  EXPECT_TRUE(*PopUpManager::IsTransactionActive);
  w_.Seconds(0.8);
  EXPECT_TRUE(*PopUpManager::IsTransactionActive);
  w_.Seconds(0.1);
  EXPECT_FALSE(*PopUpManager::IsTransactionActive);
}

// The upgrade count is the sum of the four levels: 1 + 1 + 1 + 1 = 4 shows the town, and 9 + 1 + 1
// + 1 = 12 reaches the borough. The picture and its effect are played on a change of tier, so a
// refresh within the same tier stays silent.
TEST_F(MapTest, ACityThatCrossesAnUpgradeTierSwapsItsPictureOnce) {
  int cityId = 0;
  // Takes the first city of the opening stage from the content, passing over the main land 1.
  for (int id = 2; id <= 16 && !cityId; ++id)
    if (Record(id).LandType == LandType::City) cityId = id;
  ASSERT_NE(cityId, 0);
  Own(cityId, KingdomFamily::DERADUR);
  Land& tile = Tile(cityId);
  auto* visuals = tile.GetComponent<LandCityVisualUI>();
  ASSERT_NE(visuals, nullptr);
  LandData& land = Record(cityId);
  land.AttackLevel = land.DefenceLevel = land.IncomeBoostLevel = land.PopulationBoostLevel = 1;
  std::vector<std::string> shown;
  visuals->OnVisualsUpdated.Add(std::function<void(eng::AssetRef<eng::Sprite>)>(
      [&](eng::AssetRef<eng::Sprite> s) { shown.push_back(s->Name()); }));
  visuals->RefreshVisuals();
  EXPECT_EQ(shown, (std::vector<std::string>{"City_Town"}));
  EXPECT_TRUE(visuals->cityObject->ActiveSelf());
  EXPECT_FALSE(visuals->propObject->ActiveSelf());
  EXPECT_TRUE(*PopUpManager::IsTransactionActive) << "with the focus effect";
  // Lets the first focus effect run out before the next refresh.
  w_.Seconds(1);
  visuals->RefreshVisuals();
  EXPECT_EQ(shown.size(), 1u) << "the same tier does not play again";
  land.IncomeBoostLevel = 9;  // 12 upgrades
  visuals->RefreshVisuals();
  EXPECT_EQ(shown, (std::vector<std::string>{"City_Town", "City_Borough"}));
  EXPECT_EQ(visuals->visualConfig->GetTierIndex(12), 1);
  EXPECT_EQ(visuals->visualConfig->GetTierIndex(3), 0);
  // Three upgrades give tier index 0 but no picture, so the index alone does not tell whether
  // there is one to show.
  EXPECT_EQ(visuals->visualConfig->GetSpriteForUpgradeCount(3), nullptr);

  // A land the player does not hold shows nothing new.
  Own(cityId, KingdomFamily::ARLON);
  // The count is now 33, well above 12, so it is the owner check that keeps the picture from
  // changing.
  land.IncomeBoostLevel = 30;
  visuals->RefreshVisuals();
  EXPECT_EQ(shown.size(), 2u);
}

// GetPlayerLand walks the neighbours in the order of the borders file. For land 10 that is 9 and
// then 2 among the player's lands: a shield on 9 moves the choice to 2, and lifting it brings 9
// back. With no fitting neighbour the result is null, which callers have to expect.
TEST_F(MapTest, TheEnemysTargetIsTheFirstUnshieldedPlayerNeighbourBesidesTheMainLandAndTheCapital) {
  // Land 10 borders 9, 11, 2 and 18; land 30 borders the capital 38.
  for (int id : {9, 11, 2, 18}) Own(id, KingdomFamily::ARLON);
  EXPECT_EQ(Tile(10).GetPlayerLand(), nullptr);
  Own(9, KingdomFamily::DERADUR);
  Own(2, KingdomFamily::DERADUR);
  Record(9).IsShielded = true;
  EXPECT_EQ(Tile(10).GetPlayerLand(), &Tile(2));
  Record(9).IsShielded = false;
  EXPECT_EQ(Tile(10).GetPlayerLand(), &Tile(9));
  // Land 9 borders 10, 1 and 17.
  for (int id : {9, 10, 17}) Own(id, KingdomFamily::ARLON);
  EXPECT_EQ(Tile(9).GetPlayerLand(), nullptr) << "land 1 is never the target";
  // Gives the listed neighbours of land 30 to a rival, so that the capital is the one player land
  // left to choose.
  for (int id : {29, 31, 22, 38}) Own(id, KingdomFamily::ARLON);
  Own(38, KingdomFamily::DERADUR);
  EXPECT_EQ(Tile(30).GetPlayerLand(), nullptr) << "nor is the capital";
  EXPECT_TRUE(Tile(10).CheckIsNeighbour(&Tile(18)));
  EXPECT_FALSE(Tile(10).CheckIsNeighbour(&Tile(12)));
  // Land 9 went to ARLON above, so it is the first match. Despite the name, the choice here
  // follows the neighbour order.
  EXPECT_EQ(Tile(10).GetRandomNeigbour(KingdomFamily::ARLON), &Tile(9)) << "the first in neighbour order";
}

// The multiplier is applied to the stock and then once more to the amount published: 300 x 3 = 900
// is kept and 900 x 3 = 2700 is reported, and the population goes from 40 to 120 and 360.
TEST_F(MapTest, TheConquestRewardMultipliesTheLandsStockAndTheConfettiMarksTheCastle) {
  LandData& land = Record(2);
  land.MoneyDouble = 300;
  land.PopulationDouble = 40;
  Lands().LandTakenRewardMultiplier = 3;
  Tile(2).MultiplyTheReward();
  EXPECT_EQ(land.MoneyDouble, 900);
  EXPECT_EQ(land.PopulationDouble, 120);
  ASSERT_EQ(publisher_->collects.size(), 1u);
  EXPECT_EQ(publisher_->collects[0].coin, 2700);
  EXPECT_EQ(publisher_->collects[0].population, 360);

  Own(9, KingdomFamily::ARLON);
  // The resources are skipped here, so the one added event comes from the multiply flag.
  Tile(9).ChangeLandOwner(KingdomFamily::DERADUR, true, true);
  EXPECT_EQ(publisher_->collects.size(), 2u) << "the owner change multiplies when asked";

  std::vector<const eng::Transform*> confetti;
  LandParticleEffectHandler::OnLandTaken->Add(
      std::function<void(eng::Transform&)>([&](eng::Transform& t) { confetti.push_back(&t); }));
  ASSERT_TRUE(Tile(1)._castle);
  // Confetti is for the player's captures: a rival family raises no event, and the player's family
  // passes on the castle's transform, the same one GetEffectTransform returns.
  Tile(1).SetLandTakingEffect(KingdomFamily::ARLON);
  EXPECT_TRUE(confetti.empty());
  Tile(1).SetLandTakingEffect(KingdomFamily::DERADUR);
  ASSERT_EQ(confetti.size(), 1u);
  EXPECT_EQ(confetti[0], &Tile(1)._castle->GetTransform());
  EXPECT_EQ(&Tile(1).GetEffectTransform(), &Tile(1)._castle->GetTransform());
  Tile(2).SetLandTakingEffect(KingdomFamily::DERADUR);
  EXPECT_EQ(confetti.size(), 1u) << "no castle, no confetti";
}

}  // namespace
