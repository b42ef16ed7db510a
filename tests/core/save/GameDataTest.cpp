/*
 * Checks the root game record: how it counts played cards, what a new game starts with, and how
 * its classes appear in the field tables used for saving. IncreaseActionCount raises the total,
 * asks GameStateQuery for the current view to choose a second counter, and on every fifth call
 * raises the balance ratios. The default tests compare a record from NewGame with one from the
 * parameterless constructor, which leaves most of the work to the reader and the migration. The
 * table tests go through ClassMap and need no game.
 */
#include <gtest/gtest.h>

#include "core/save/GameData.h"
#include "core/state/GameStateQuery.h"
#include "engine/serial/ClassMap.h"
#include "tests/core/save/SaveRecordsTestSupport.h"

namespace {

using View = GameStateQuery::View;

class GameDataTest : public SaveRecordsTest {};

TEST_F(GameDataTest, EveryFifthCardRaisesTheBalanceRatios) {
  auto game = NewGame();
  // DiplomacyBalanceRatio rises only while this flag is set, so it must be set before the first
  // card for both ratios to move together.
  game->Tutorial->IsMapActive = true;
  struct Step {
    int calls;
    float balance;
  };
  int done = 0;
  // The call counts are running totals on one game, with done carrying over between steps. Each
  // block of five adds 0.125, so 15 calls give 1 + 3 * 0.125 = 1.375, and the fourth call still
  // gives 1.
  for (const Step& s : {Step{4, 1.0f}, Step{5, 1.125f}, Step{10, 1.25f}, Step{15, 1.375f}}) {
    while (done < s.calls) {
      game->IncreaseActionCount();
      ++done;
    }
    EXPECT_EQ(game->ActionCount, s.calls);
    EXPECT_FLOAT_EQ(game->BalanceRatio, s.balance) << s.calls;
    EXPECT_FLOAT_EQ(game->DiplomacyBalanceRatio, s.balance) << s.calls;
  }
}

TEST_F(GameDataTest, DiplomacyRatioStaysWhileTheMapIsLocked) {
  auto game = NewGame();
  // Ten calls are two full blocks, so the balance ratio reaches 1.25 while the diplomacy ratio
  // keeps its starting value.
  for (int i = 0; i < 10; ++i) game->IncreaseActionCount();
  EXPECT_FLOAT_EQ(game->BalanceRatio, 1.25f);
  EXPECT_FLOAT_EQ(game->DiplomacyBalanceRatio, 1.0f);
}

TEST_F(GameDataTest, TheCurrentViewGetsTheCardCounted) {
  struct Case {
    View view;
    int tree, map, tycoon;
  };
  // In each row at most one of the three view counters goes up. View::Other leaves all three at 0,
  // though the card still counts in ActionCount.
  for (const Case& c : {Case{View::Map, 0, 1, 0}, Case{View::Tycoon, 0, 0, 1}, Case{View::Tree, 1, 0, 0},
                        Case{View::Other, 0, 0, 0}}) {
    auto game = NewGame();
    // The view is captured by value, so the source does not refer to a loop variable that is gone
    // after this pass. It has to be set before the card is counted.
    GameStateQuery::SetSource([v = c.view] { return v; });
    game->IncreaseActionCount();
    EXPECT_EQ(game->ActionCount, 1);
    EXPECT_EQ(game->TreeActionCount, c.tree);
    EXPECT_EQ(game->MapActionCount, c.map);
    EXPECT_EQ(game->TycoonActionCount, c.tycoon);
  }
}

TEST_F(GameDataTest, NewGameDefaults) {
  auto game = NewGame();
  EXPECT_EQ(game->ActionLevelStage, 1);
  EXPECT_EQ(game->KingCount, 1);
  EXPECT_EQ(game->FakeLevelNumber, 1);
  EXPECT_FLOAT_EQ(game->BalanceRatio, 1.0f);
  EXPECT_EQ(game->Time->CurrentDate, eng::DateTime(600, 1, 1));
  EXPECT_FLOAT_EQ(game->Time->TycoonEventRaiseTime, 120);
  EXPECT_FLOAT_EQ(game->Time->TYCOON_TREE_TIMER, 120);
  EXPECT_FLOAT_EQ(game->Time->TimeScale, 1);
  EXPECT_EQ(game->boardData->currentDice, -100);
  EXPECT_FLOAT_EQ(game->Settings->SoundVolume, 0.3f);
  EXPECT_FLOAT_EQ(game->Settings->MusicVolume, 0.3f);
  EXPECT_EQ(game->Settings->SoundLevel, 3);
  EXPECT_EQ(game->Settings->MusicLevel, 3);
  EXPECT_TRUE(game->Settings->Sounds);
  EXPECT_FLOAT_EQ(game->Settings->CameraMoveMax, 50);
  EXPECT_FLOAT_EQ(game->Settings->FreeCameraMoveFactorDefault, 2.5f);
  EXPECT_FLOAT_EQ(game->Settings->TargetCameraLookSpeedDefault, 15.0f);
  // The current angles and their defaults must be two objects. If they were shared, moving the
  // camera would change the defaults as well.
  EXPECT_NE(game->Settings->FreeCameraAngles, game->Settings->FreeCameraAnglesDefault);
  EXPECT_FLOAT_EQ(game->Settings->FreeCameraAnglesDefault->Z, 6);
  EXPECT_FALSE(game->Settings->RemoteLevelOrder.has_value());
  EXPECT_EQ(game->Minister->InteriorUnlockLimit, 5000);
  EXPECT_EQ(game->Minister->EconomyUnlockLimit, 50000);
  EXPECT_EQ(game->Minister->MilitaryUnlockLimit, 250000);
  EXPECT_EQ(game->Minister->DiplomacyUnlockLimit, 1000000);
  EXPECT_EQ(game->Minister->ReligionUnlockLimit, 5000000);
  EXPECT_EQ(game->Minister->Economy, nullptr);
  EXPECT_EQ(game->Family->KingdomName, "Deradur");
  EXPECT_EQ(game->Family->FamilyCutThreshold, 30);
  EXPECT_TRUE(game->Family->Nodes->empty());
  EXPECT_FALSE(game->Family->IsKingMale);
  EXPECT_FLOAT_EQ(game->Prestige->LAND_INCREASE, 0.15f);
  EXPECT_EQ(game->progressData->game_type, "tree");
  EXPECT_EQ(game->StoneOrder->ID, "");
  // Each order needs a record of its own, otherwise a change to the stone order would show up in
  // the food order. The same goes for the two offers below.
  EXPECT_NE(game->StoneOrder, game->FoodOrder);
  EXPECT_NE(game->purchaseOfferData, game->newbieOfferData);
  EXPECT_EQ(game->Tutorial->MapActiveLimit, 15000);
  EXPECT_EQ(game->Tutorial->AdministrativeActiveLimit, 10000);
  EXPECT_EQ(game->Tutorial->TycoonActiveLimit, 25000);
  EXPECT_EQ(game->Tutorial->MissionActionCountdown, 30);
  EXPECT_TRUE(game->Tutorial->CanTreeBackInfoActivate);
  EXPECT_EQ(game->Map->CurrentLandLevel, LandLevel::Level1);
  EXPECT_EQ(game->Map->MapAttackDelay, 1);
  // A new game has no land list yet, although the owner array already has its 50 entries. Code
  // that adds lands must create the list first.
  EXPECT_EQ(game->Map->LandList, nullptr);
  EXPECT_EQ(game->Map->LandOwnerArray->size(), 50u);
  // The relations leave out both DERADUR and FREE_LAND, and the diplomatic calls leave out
  // FREE_LAND alone, which explains 58 against 59.
  EXPECT_EQ(game->Map->KingdomRelationDictionary->size(), 58u);
  EXPECT_EQ(game->Map->KingdomDiplomaticCallDictionary->size(), 59u);
  EXPECT_EQ(game->Resource->LoanEndData, eng::DateTime());
  EXPECT_TRUE(game->IntegerValues->empty());
  EXPECT_TRUE(game->TimeValues->empty());
}

TEST_F(GameDataTest, NewGameRaisesTheFirstStageOnce) {
  std::vector<LandLevel> seen;
  // The handler is added before NewGame because the event is raised while the game is being built;
  // one added later would miss it.
  MapData::OnLandLevelChanged->Add([&](LandLevel l) { seen.push_back(l); });
  auto game = NewGame();
  EXPECT_EQ(seen, std::vector<LandLevel>{LandLevel::Level1});
  MapData bare;  // the reader and the migration build maps without an event
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(GameDataTest, ParameterlessRootHoldsOnlyTheMigrationDefaults) {
  GameData root;
  EXPECT_EQ(root.ActionLevelStage, 1);
  EXPECT_EQ(root.KingCount, 1);
  EXPECT_FLOAT_EQ(root.DiplomacyBalanceRatio, 1.0f);
  // A new game has 1 here. The difference matters because the migration copies this 0 into saves
  // that lack the field.
  EXPECT_EQ(root.FakeLevelNumber, 0);
  // Sub-records stay null in this constructor, whereas DecimalValues already exists.
  EXPECT_EQ(root.Time, nullptr);
  EXPECT_EQ(root.boardData, nullptr);
  ASSERT_NE(root.DecimalValues, nullptr);
  EXPECT_EQ(root.CurrentFieldNames, nullptr);
}

TEST_F(GameDataTest, DiceBoardBoolIsTwentyNinthOfThirtyTwo) {
  const auto& fields = eng::ClassMap<DiceBoardData>::Info().Fields();
  // The fatal check stops the test if the count is wrong, so the indexes below cannot run past the
  // end. Own fields take places 0 to 31 and the base fields 32 to 34, so index 28 is the
  // twenty-ninth field.
  ASSERT_EQ(fields.size(), 32u + 3u);  // own fields, then BaseData's three
  EXPECT_EQ(fields[28]->Name(), "isFirstFreeDiceClaim");
  EXPECT_EQ(fields[28]->Type().kind, eng::NetKind::Boolean);
  EXPECT_EQ(fields[32]->Name(), "CurrentFieldNames");
}

TEST_F(GameDataTest, FieldTablesUseTheSavedNetTypes) {
  const auto& yarv = eng::ClassMap<YarvDateTime>::Info().Fields();
  std::vector<std::string> names;
  for (const auto& f : yarv) names.push_back(f->Name());
  // The order is compared as well as the names, so moving a field in the table fails here.
  EXPECT_EQ(names, (std::vector<std::string>{"Second", "Minute", "Hour", "Day", "Month", "Year"}));
  const auto& land = eng::ClassMap<LandData>::Info();
  // The two enums are stored with different widths, Level as a byte and Family as a 32-bit
  // integer. Changing either underlying type changes the table entry.
  EXPECT_EQ(land.FindField("Level")->Type().underlying, eng::NetKind::Byte);
  EXPECT_EQ(land.FindField("Family")->Type().underlying, eng::NetKind::Int32);
  EXPECT_EQ(land.FindField("LandType")->Type().FullName(), "LandType");
  // Fields are looked up by their exact spelling, so tidying up this name would make the lookup
  // return null.
  EXPECT_NE(land.FindField("AIStealMoeny"), nullptr);
  EXPECT_NE(eng::ClassMap<ResourceData>::Info().FindField("LoanEndData"), nullptr);
  EXPECT_EQ(eng::ClassMap<TycoonOrderData>::Info().FindField("CurrentOrderState")->Type().underlying,
            eng::NetKind::Int32);
  EXPECT_EQ(eng::ClassMap<MissionHolder>::Info().FindField("State")->Type().FullName(), "MissionState");
  EXPECT_EQ(eng::ClassMap<MapData>::Info().FindField("LandArray")->Type().FullName(), "LandData[]");
  EXPECT_EQ(eng::ClassMap<GameData>::Info().FindField("DecimalValues")->Type().kind,
            eng::NetKind::Dictionary);
}

}  // namespace
