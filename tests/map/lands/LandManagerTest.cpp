// The land manager in the game scene: the map made from the template, shown
// only in the map view, the capital's id, the target and neighbour lists, the
// stage lock and the rival captures.
#include <gtest/gtest.h>

#include <set>

#include "core/data/DataManager.h"
#include "core/save/SaveLoadController.h"
#include "core/state/RemoteConfig.h"
#include "core/time/PlayTimeManager.h"
#include "court/actions/ActionManager.h"
#include "presentation/popup/PopUpManager.h"
#include "tests/map/lands/MapFixture.h"

namespace {

using map_test::MapTest;

// Drives the land manager from the making of its tiles to the rival captures. Tiles come from the
// map template and are bound to the save's records by id, so the target and neighbour lists follow
// whatever owners the records hold. A rival capture needs PlayTimeManager's CanLandTaken; a
// closing action card starts a two-second wait, after which the map view must still be shown and
// no transaction active. Stage and conquest figures follow the map's CurrentLandLevel. The
// capital's id is set from the remote config's control group when the loaded event is raised.
TEST(LandManagerCapital, TheCapitalIs16UntilTheSaveIsLoadedThenFollowsTheGroup) {
  eng::testing::TestWorld w;
  auto& lands = w.NewScene().CreateObject("LandManager").AddComponent<LandManager>();
  EXPECT_EQ(lands.CAPITAL_ID(), 16);
  w.Frames(1);
  auto& config = GlobalVariables::RemoteConfig.Get();
  config = std::make_shared<RemoteConfig>();
  // Group 2 comes first so that the following 38 proves a second load replaces the id, and does
  // not just keep the first one.
  for (const auto& [group, capital] : {std::pair{2, 60}, std::pair{0, 38}, std::pair{1, 38}}) {
    config->DefaultControlGroup = group;
    SaveLoadController::OnGameDataLoaded->Raise();
    EXPECT_EQ(lands.CAPITAL_ID(), capital) << "group " << group;
  }
  EXPECT_EQ(lands.LandTakenRewardMultiplier, 3);
  // config is a reference to the global pointer, so this empties the global for the tests that
  // follow.
  config.reset();
}

// The 88 tiles are in hierarchy order, so index i holds land i + 1. The far city has id -1 and is
// kept apart from them, which is why it is reached through LastLand.
TEST_F(MapTest, TheTemplateMakesOneTilePerLandShownOnlyInTheMapView) {
  const auto& tiles = Lands().Tiles();
  ASSERT_EQ(tiles.size(), 88u);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    Land& tile = *tiles[i].Get();
    EXPECT_EQ(tile.LandID(), static_cast<int>(i) + 1) << "hierarchy order";
    EXPECT_EQ(tile.KingdomFamily(), Record(tile.LandID()).Family) << "bound to its record";
  }
  EXPECT_EQ(Lands().CAPITAL_ID(), 38);
  EXPECT_EQ(Map().KingdomKingDictionary->size(), 60u) << "the kings are made at the manager's start";
  ASSERT_NE(Lands().LastLand(), nullptr);
  EXPECT_EQ(Lands().LastLand()->LandID(), -1);
  EXPECT_FALSE(Lands().LastLand()->Owner().ActiveSelf()) << "the far city hides itself";
  EXPECT_TRUE(Lands().GetLandList(KingdomFamily::DRIFT).empty());
  ASSERT_NE(Lands().Map(), nullptr);
  EXPECT_FALSE(Lands().Map()->ActiveSelf()) << "hidden in the family view";
  EXPECT_EQ(Tile(1).NeighbourLandList().size(), 2u);

  ChangeState(GameStates::MAP_VIEW);
  EXPECT_TRUE(Lands().Map()->ActiveSelf());
  ChangeState(GameStates::TREE_VIEW);
  EXPECT_FALSE(Lands().Map()->ActiveSelf());
  ChangeState(GameStates::TYCOON);
  EXPECT_FALSE(Lands().Map()->ActiveSelf());
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(MapTest, HostileListsWalkThePlayersLandsAndListEachNeighbourOnce) {
  // The player holds 1 and 3; 2 borders both. 9 is free, 4 is BRIGHTWIND's,
  // 11 lies beyond the opened stage.
  for (int id = 1; id <= 16; ++id) Own(id, KingdomFamily::FREE_LAND);
  Own(1, KingdomFamily::DERADUR);
  Own(3, KingdomFamily::DERADUR);
  Own(2, KingdomFamily::ARLON);
  Own(4, KingdomFamily::BRIGHTWIND);
  Own(11, KingdomFamily::SUN);
  // The map is at level 1, so a level 2 land is left out even though it borders land 3.
  Record(11).Level = LandLevel::Level2;
  // The walk follows the player's lands in order. Land 1 gives 2 and 9; land 3 gives 2 again,
  // which is dropped, and then 4. Taking out the free land 9 leaves 2 and 4, and the valid list
  // leaves out BRIGHTWIND's land 4 as well.
  EXPECT_EQ(Ids(Lands().GetHostileNeighborLands()), (std::vector<int>{2, 4}));
  EXPECT_EQ(Ids(Lands().GetHostileNeighborLandsFreeLandIncluded()), (std::vector<int>{2, 9, 4}));
  EXPECT_EQ(Ids(Lands().GetValidNeighboringLands()), (std::vector<int>{2}));
  EXPECT_TRUE(Lands().IsNeighbourToOurKingdom(&Tile(9)));
  EXPECT_FALSE(Lands().IsNeighbourToOurKingdom(&Tile(12)));
  EXPECT_EQ(Ids(Lands().GetOurLands()), (std::vector<int>{1, 3}));
  EXPECT_EQ(Lands().GetLastOwnedLand()->LandID(), 3);
  // 88 lands less the player's two.
  EXPECT_EQ(Lands().GetRemainingLandList(KingdomFamily::DERADUR).size(), 86u);
  EXPECT_EQ(Lands().GetRemainingExceptFreeLandLandList(KingdomFamily::DERADUR).size(),
            86u - Lands().GetLandList(KingdomFamily::FREE_LAND).size());
  EXPECT_EQ(Lands().GetLandFromLandData(&Record(9)), &Tile(9));

  // Surrounded by its own lands only, the player has no target.
  OwnAll(KingdomFamily::DERADUR);
  EXPECT_TRUE(Lands().GetHostileNeighborLandsFreeLandIncluded().empty());
  EXPECT_TRUE(Lands().GetValidNeighboringLands().empty());
  // With no candidate, both pickers return the player's own family, so a caller must treat DERADUR
  // as no target.
  EXPECT_EQ(Lands().GetWeakestDeradurNeighbour(), KingdomFamily::DERADUR);
  EXPECT_EQ(Lands().GetRandomDeradurNeighbour(), KingdomFamily::DERADUR);
}

TEST_F(MapTest, TheWeakestAndTheRandomNeighbourComeFromTheValidNeighbours) {
  for (int id = 1; id <= 16; ++id) Own(id, KingdomFamily::FREE_LAND);
  Own(1, KingdomFamily::DERADUR);
  Own(2, KingdomFamily::ARLON);
  Own(9, KingdomFamily::SUN);
  Own(10, KingdomFamily::DREADMIRE);  // never a target, however weak
  Record(10).PopulationDouble = 11;
  Record(2).PopulationDouble = 5000;
  Record(9).PopulationDouble = 4000;
  // Clears the other lands of these two kingdoms, so that land 2 alone makes up ARLON and land 9
  // alone makes up SUN, and the populations set above decide the comparison.
  for (int id = 17; id <= 88; ++id)
    if (Record(id).Family == KingdomFamily::ARLON || Record(id).Family == KingdomFamily::SUN)
      Own(id, KingdomFamily::IRONHOLLOW);
  EXPECT_EQ(Lands().GetWeakestDeradurNeighbour(), KingdomFamily::SUN);
  Record(9).PopulationDouble = 5000;
  EXPECT_EQ(Lands().GetWeakestDeradurNeighbour(), KingdomFamily::ARLON) << "a tie: the first in list order";
  std::set<KingdomFamily> drawn;
  // If the two are drawn evenly, the chance that 60 draws miss one of them is 2 in 2^60, so the
  // check does not depend on the seed.
  for (int i = 0; i < 60; ++i) drawn.insert(Lands().GetRandomDeradurNeighbour());
  EXPECT_EQ(drawn, (std::set<KingdomFamily>{KingdomFamily::ARLON, KingdomFamily::SUN}));
}

// Sets up one possible capture: ARLON on land 5 against SUN on land 6. The rest is free or the
// player's, apart from SUN's lands 70 and 80, which bring it to the limit and add to its strength.
// Kingdoms are compared by their whole population, so SUN counts 1000 + 100 + 100 = 1200 against
// ARLON's 5000. CardClosed stands for the player closing an action card, which is what starts the
// wait.
class RivalCaptureTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // Stage 1 only: ARLON (land 5) may attack; SUN (land 6) holds exactly
    // the most lands a rival may hold and still attack (3 for one player land).
    for (int id = 1; id <= 88; ++id) Own(id, KingdomFamily::FREE_LAND);
    Own(1, KingdomFamily::DERADUR);
    Own(4, KingdomFamily::DERADUR);
    Own(5, KingdomFamily::ARLON);
    Own(6, KingdomFamily::SUN);
    Own(70, KingdomFamily::SUN);
    Own(80, KingdomFamily::SUN);
    Own(7, KingdomFamily::DERADUR);
    for (int id = 1; id <= 88; ++id) Record(id).PopulationDouble = 100;
    Record(5).PopulationDouble = 5000;
    Record(6).PopulationDouble = 1000;
    Record(4).PopulationDouble = 10;  // the player's land: never taken
    // No decision card of the map view comes in between.
    ActionManager::RegisteredInstance()->SetEnabled(false);
    ChangeState(GameStates::MAP_VIEW);
    w_.Seconds(0.2);
  }
  PlayTimeManager& Timer() { return *PlayTimeManager::RegisteredInstance(); }
  void CardClosed() { ActionManager::OnActionPopUpClosed->Raise(); }
};

// Closing a card without CanLandTaken does nothing, even after 3 s. Once it is set, the next close
// starts the wait, and the checks at 1.9 s and 2.1 s close in on the two seconds. The flag is
// cleared by the capture itself, so a single due time gives a single capture.
TEST_F(RivalCaptureTest, ACaptureRunsTwoSecondsAfterTheNextCardClosesAndClearsTheTimer) {
  ASSERT_EQ(Map().GetTotalLandInt(), 1);
  const int limit = DataManager::RegisteredInstance()->GetIntData("EnemyMaxLandAmount_1")->Value;
  // SUN's three lands equal the limit, so this also shows that the limit itself is still allowed.
  ASSERT_EQ(Map().GetKingdomTotalLandCount(KingdomFamily::SUN), limit) << "SUN holds exactly the limit";
  CardClosed();
  w_.Seconds(3);
  EXPECT_EQ(Record(6).Family, KingdomFamily::SUN) << "nothing is due yet";

  Timer().CanLandTaken = true;
  CardClosed();
  w_.Seconds(1.9);
  EXPECT_EQ(Record(6).Family, KingdomFamily::SUN) << "not before 2 s";
  w_.Seconds(0.2);
  EXPECT_EQ(Record(6).Family, KingdomFamily::ARLON);
  EXPECT_EQ(Tile(6).KingdomFamily(), KingdomFamily::ARLON);
  // The factor is a float widened to double. Multiplying by a plain 0.55 would give a slightly
  // different number and fail the exact comparison.
  EXPECT_EQ(Record(6).PopulationDouble, 1000 * static_cast<double>(0.55f));
  EXPECT_EQ(Record(6).RewardedNeeded, 1);
  EXPECT_FALSE(Timer().CanLandTaken);
  EXPECT_EQ(Record(4).Family, KingdomFamily::DERADUR) << "the weaker player land stays the player's";
  EXPECT_EQ(Record(13).Family, KingdomFamily::FREE_LAND) << "free lands are never taken";
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

// A blocked capture is put off and not lost: CanLandTaken stays set, and a later card close tries
// again. The first block comes from leaving the map view 0.5 s into the wait, the second from an
// active transaction.
TEST_F(RivalCaptureTest, TheCaptureWaitsForTheMapViewAndAClosedPopUp) {
  Timer().CanLandTaken = true;
  CardClosed();
  w_.Seconds(0.5);
  ChangeState(GameStates::TREE_VIEW);
  w_.Seconds(2);
  EXPECT_EQ(Record(6).Family, KingdomFamily::SUN) << "the family view is shown";
  EXPECT_TRUE(Timer().CanLandTaken);

  ChangeState(GameStates::MAP_VIEW);
  PopUpManager::IsTransactionActive = true;
  CardClosed();
  w_.Seconds(2.1);
  EXPECT_EQ(Record(6).Family, KingdomFamily::SUN) << "a flow holds the map";
  // This flag is global, so it has to be lowered before the last attempt can succeed.
  PopUpManager::IsTransactionActive = false;
  CardClosed();
  w_.Seconds(2.1);
  EXPECT_EQ(Record(6).Family, KingdomFamily::ARLON);
}

TEST_F(RivalCaptureTest, NoWeakerNeighbourKingdomMeansNoCaptureAndTheTimerStaysSet) {
  // SUN's sum becomes 4800 + 200 + 100 = 5100, just above ARLON's 5000, although land 6 alone is
  // still weaker. Comparing single lands would let the capture through.
  Record(6).PopulationDouble = 4800;
  Record(70).PopulationDouble = 200;  // SUN: 5100 against ARLON's 5000
  // Repeated because the capture is a random choice; one refusal could be luck.
  for (int i = 0; i < 20; ++i) {
    Timer().CanLandTaken = true;
    EXPECT_FALSE(Lands().SetRandomAICapture());
    EXPECT_TRUE(Timer().CanLandTaken);
  }
  EXPECT_EQ(Record(6).Family, KingdomFamily::SUN);
  Timer().CanLandTaken = false;
  // SUN now sums to 315, so ARLON is strong enough and the unset flag is all that stops the next
  // call.
  Record(6).PopulationDouble = 15;
  EXPECT_FALSE(Lands().SetRandomAICapture()) << "not due";
  Timer().CanLandTaken = true;
  EXPECT_TRUE(Lands().SetRandomAICapture());
  // 15 x 0.55 is 8.25, which is raised to the least population of 10.
  EXPECT_EQ(Record(6).PopulationDouble, 10) << "15 x 0.55 keeps the floor";
}

// Without the limit row the capture is refused, not run without a limit. CanLandTaken stays set,
// so the capture is still due once the row can be found again.
TEST_F(RivalCaptureTest, AMissingLandCountLimitIsReportedAndNothingIsCaptured) {
  auto row = DataManager::RegisteredInstance()->GetIntData("EnemyMaxLandAmount_1");
  ASSERT_NE(row, nullptr);
  row->Id = "EnemyMaxLandAmount_1_hidden";
  Timer().CanLandTaken = true;
  EXPECT_FALSE(Lands().SetRandomAICapture());
  row->Id = "EnemyMaxLandAmount_1";
  EXPECT_TRUE(Timer().CanLandTaken);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "EnemyMaxLandAmount_1"), 1) << w_.Logs().Dump();
}

// Level 1 opens lands up to 16, and level 3 reaches land 40 but not 61. A locked tile hides its
// props and canvas and takes the shadow colour, and all of that has to be undone when its stage
// opens.
TEST_F(MapTest, LandsAboveTheStageAreLockedAndFreedWhenTheStageOpens) {
  ChangeState(GameStates::MAP_VIEW);
  w_.Seconds(1.2);
  EXPECT_FALSE(Tile(16).IsLocked());
  EXPECT_TRUE(Tile(17).IsLocked());
  EXPECT_TRUE(Tile(88).IsLocked());
  const Land& locked = Tile(40);
  EXPECT_FALSE(locked._props->ActiveSelf());
  EXPECT_FALSE(locked._canvas->ActiveSelf());
  EXPECT_EQ(locked._mainSprite->GetColor(), LandColorController::RegisteredInstance()->ShadowColor());

  // The setter raises the level event, so the tiles unlock within this call and no frame is
  // needed.
  Map().SetCurrentLandLevel(LandLevel::Level3);
  EXPECT_FALSE(Tile(40).IsLocked());
  EXPECT_TRUE(Tile(40)._canvas->ActiveSelf());
  EXPECT_EQ(Tile(40)._mainSprite->GetColor(),
            LandColorController::RegisteredInstance()->GetBackgroundColor(Tile(40).KingdomFamily()));
  EXPECT_TRUE(Tile(61).IsLocked());

  // The lock pass also runs three frames after the map view is entered.
  ChangeState(GameStates::TREE_VIEW);
  Map().CurrentLandLevel = LandLevel::Level1;  // no event
  ChangeState(GameStates::MAP_VIEW);
  EXPECT_FALSE(Tile(40).IsLocked());
  // Writing the field raised no event, so land 40 stays open until this delayed pass reads the
  // level again.
  w_.Frames(3);
  EXPECT_TRUE(Tile(40).IsLocked());
}

// The row's key is the factor's name with the level's number. Where no row exists, the getters
// return 1, which leaves a product unchanged, while SetLandTakenMultiplier keeps its last value.
TEST_F(MapTest, ConquestFactorsFollowTheMapLevelAndAMissingOneIsNeutral) {
  Map().CurrentLandLevel = LandLevel::Level2;
  EXPECT_FLOAT_EQ(Lands().GetFreeLandMoney(),
                  DataManager::RegisteredInstance()->GetFloatData("FreeLandMoney_2")->Value);
  EXPECT_FLOAT_EQ(Lands().GetEnemyLandPopulation(),
                  DataManager::RegisteredInstance()->GetFloatData("EnemyLandPopulation_2")->Value);
  Lands().SetLandTakenMultiplier();
  EXPECT_EQ(Lands().LandTakenRewardMultiplier,
            static_cast<float>(DataManager::RegisteredInstance()->GetIntData("ConquerMultiplier_2")->Value));
  const float kept = Lands().LandTakenRewardMultiplier;
  // No content row ends in _9, so the two getters and the setter below log one error each. The
  // closing quote in the searched text keeps longer numbers from matching.
  Map().CurrentLandLevel = static_cast<LandLevel>(9);
  EXPECT_EQ(Lands().GetFreeLandMoney(), 1);
  EXPECT_EQ(Lands().GetEnemyLandMoney(), 1);
  Lands().SetLandTakenMultiplier();
  EXPECT_EQ(Lands().LandTakenRewardMultiplier, kept);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "_9\""), 3) << w_.Logs().Dump();
}

// Opens the panel directly, then leaves it by its button. The click has to close the panel, raise
// OnForceKingUIClosed once and switch to the family view; the frame after it lets the state change
// take effect.
TEST_F(MapTest, TheForceKingPanelOpensOnTheKingsDeathAndLeadsToTheFamilyView) {
  ChangeState(GameStates::MAP_VIEW);
  int closed = 0;
  FamilyTreeManager::OnForceKingUIClosed->Add(std::function<void()>([&] { ++closed; }));
  EXPECT_FALSE(map_->map.forceKingPanel.ActiveSelf());
  Lands().ActivateForceKingUI();
  EXPECT_TRUE(map_->map.forceKingPanel.ActiveSelf());
  EXPECT_NE(w_.Snapshot().text.find("\"Choose the Heir\""), std::string::npos) << w_.Snapshot().text;
  auto* button = w_.Find<eng::Button>("ForceKingCanvas/ForceKingPanel/ChooseHeirButton");
  ASSERT_NE(button, nullptr);
  button->OnClick.Invoke();
  w_.Frames(1);
  EXPECT_EQ(GameStateManager::Instance()->GetCurrentGameState(), GameStates::TREE_VIEW);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(map_->map.forceKingPanel.ActiveSelf());

  Lands().LogTest();
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Info, "DefaultControlTest : 1")) << w_.Logs().Dump();
}

}  // namespace
