// The map view's widgets in the game scene: the conquest bar, the kingdom
// leaderboard, the pause control, the zoom slider's tutorial lock and the
// dice-board lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "core/data/SpreadsheetContainer.h"
#include "core/neighbours/IMapTimeHandler.h"
#include "core/neighbours/IMapTutorialManager.h"
#include "core/save/TutorialData.h"
#include "core/util/KingdomFamilyExtensions.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/DeviceServices.h"
#include "engine/testing/UiActions.h"
#include "engine/ui/Slider.h"
#include "map/hud/CountryCardHandler.h"
#include "presentation/popup/PopUpManager.h"
#include "tests/map/lands/MapFixture.h"

namespace {

using map_test::MapTest;

// Drives the map's HUD in a running scene. Owners, levels and populations go into the land
// records; then an owner change on a tile, a level change, a press, a touch or a raised event
// makes the widgets react, and the checks read their texts and states. The set-up gives land 1 to
// DERADUR, the player's family, and leaves lands 2 to 88 free, so a test's count of owned lands
// starts at one. Pointer input gets a frame to take effect before it is checked.
class MapHudTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // The loop frees land 1 as well, so the player's land has to be given after it, not before.
    for (int id = 1; id <= 88; ++id) Own(id, KingdomFamily::FREE_LAND);
    Own(1, KingdomFamily::DERADUR);
  }
  const MapHudObjects& Hud() { return map_->hud; }
  std::string BarText() { return Hud().bar->fillText->Text(); }
  float BarFill() { return Hud().bar->fillBar->FillAmount(); }
  std::string LockText() { return Hud().diceLock->unlockText->Text(); }
  // The leaderboard's rows as "rank name total".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    eng::SceneObject& content = *Hud().leaderboard->leaderboardContent.Get();
    for (eng::Transform* child : content.GetTransform().Children()) {
      // Hidden children and children without a card are passed over, so the result holds just the
      // visible rows, in the order of the content's children.
      if (!child->Owner().ActiveSelf()) continue;
      const auto* card = child->Owner().GetComponent<CountryCardHandler>();
      if (!card) continue;
      rows.push_back(card->countryRank->Text() + " " + card->countryNameText->Text() + " " +
                     card->countryPopulationText->Text());
    }
    return rows;
  }
  eng::testing::UiActions ui_{w_.Driver()};
};

TEST_F(MapHudTest, TheBarCountsOwnedLandsOutOfTheOpenOnesAndFollowsOwnerAndLevelChanges) {
  ChangeState(GameStates::MAP_VIEW);
  // Four lands of the first stage belong to the second: 12 open lands.
  for (int id = 13; id <= 16; ++id) Record(id).Level = LandLevel::Level2;
  Own(5, KingdomFamily::DERADUR);
  // Lands 1, 5 and 9 are now the player's. With 13 to 16 moved to the second level, 12 of the
  // first 16 lands stay open, so the bar reads 3/12 and fills to 0.25.
  Tile(9).ChangeLandOwner(KingdomFamily::DERADUR, true, false);
  EXPECT_EQ(BarText(), "3/12") << "the owner change refreshed the bar";
  EXPECT_FLOAT_EQ(BarFill(), 0.25f);

  // A player land above the level still counts as owned.
  Own(40, KingdomFamily::DERADUR);
  Map().SetCurrentLandLevel(LandLevel::Level2);
  // Open means at or below the current level, so first-level lands still count at Level2. The
  // number is taken from the records because it depends on the map's content.
  const int open = [&] {
    int n = 0;
    for (const auto& land : *Map().LandList) n += static_cast<int>(land->Level) <= 2;
    return n;
  }();
  EXPECT_EQ(BarText(), "4/" + std::to_string(open));

  // No land open: 0, never a division by zero.
  for (const auto& land : *Map().LandList) land->Level = LandLevel::Level3;
  // The levels were written straight into the records; setting the current level makes the bar
  // count again. Lands 1, 5, 9 and 40 are still owned, hence 4 over 0.
  Map().SetCurrentLandLevel(LandLevel::Level1);
  EXPECT_EQ(BarText(), "4/0");
  EXPECT_FLOAT_EQ(BarFill(), 0);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(MapHudTest, TheLeaderboardListsEveryOwnerOfTheOpenLandsLargestFirst) {
  ChangeState(GameStates::MAP_VIEW);
  // Open lands 1..16: the player 1 and 2, ARLON 3 and 4, SUN 5 (ties ARLON), FREE_LAND the rest.
  for (int id = 1; id <= 88; ++id) Record(id).SetPopulation(10);
  Own(2, KingdomFamily::DERADUR);
  Own(3, KingdomFamily::ARLON);
  Own(4, KingdomFamily::ARLON);
  Own(5, KingdomFamily::SUN);
  Own(60, KingdomFamily::IRONHOLLOW);  // a locked land: left out
  Record(1).SetPopulation(1000.9);
  Record(2).SetPopulation(500.9);  // each land truncated before adding: 1500, not 1501
  // Truncated one by one, 300.5 and 200.5 give 300 + 200 = 500, which ties with SUN's 500.2 cut to
  // 500. Added first, they would give 501 and there would be no tie.
  Record(3).SetPopulation(300.5);
  Record(4).SetPopulation(200.5);
  Record(5).SetPopulation(500.2);
  // Large enough to put IRONHOLLOW first if the locked land were counted by mistake.
  Record(60).SetPopulation(1e6);
  ASSERT_TRUE(ui_.Press(*w_.Find<eng::Button>("MapViewCanvas/LeaderboardButton"))) << w_.Snapshot().text;
  ASSERT_TRUE(Hud().leaderboard->leaderboard->ActiveSelf());
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 4u) << w_.Snapshot().text;
  EXPECT_EQ(rows[0], "1 " + KingdomFamilyExtensions::GetDisplayName(KingdomFamily::DERADUR) + " 1.5K");
  EXPECT_EQ(rows[1], "2 " + KingdomFamilyExtensions::GetDisplayName(KingdomFamily::ARLON) + " 500");
  EXPECT_EQ(rows[2], "3 " + KingdomFamilyExtensions::GetDisplayName(KingdomFamily::SUN) + " 500")
      << "equal totals keep the order of their first land";
  EXPECT_EQ(rows[3], "4 " + KingdomFamilyExtensions::GetDisplayName(KingdomFamily::FREE_LAND) + " 110");

  // Opened again, the rows are made afresh.
  Hud().leaderboard->OnCloseButtonClicked();
  // SUN's single land now outweighs the player's 1500, so the order has to change as well as the
  // figure.
  Record(5).SetPopulation(5000);
  Hud().leaderboard->OnLeaderboardButtonClicked();
  w_.Frames(1);
  // Four rows again, not eight: the rows of the first opening must not stay beside the new ones.
  ASSERT_EQ(Rows().size(), 4u);
  EXPECT_EQ(Rows()[0], "1 " + KingdomFamilyExtensions::GetDisplayName(KingdomFamily::SUN) + " 5K");
}

TEST_F(MapHudTest, AKingdomBeyondTheIntegerRangeShowsTheLargestTotalNotAWrappedOne) {
  for (int id = 1; id <= 16; ++id) Own(id, KingdomFamily::DERADUR);
  // One land's 2e9 still fits a 32-bit int, but two already make 4e9 and all sixteen 3.2e10, so
  // the sum must be held at 2147483647. The totals are read without opening the panel.
  for (int id = 1; id <= 16; ++id) Record(id).SetPopulation(2e9);
  const auto rows = MapLeaderboardHandler::Totals();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].total, 2147483647);
}

TEST_F(MapHudTest, TheLeaderboardDoesNotOpenOverAPopUp) {
  ChangeState(GameStates::MAP_VIEW);
  // The flag belongs to the class and not to the leaderboard, so it is put back as soon as the
  // call has returned.
  PopUpManager::IsTransactionActive = true;
  Hud().leaderboard->OnLeaderboardButtonClicked();
  PopUpManager::IsTransactionActive = false;
  EXPECT_FALSE(Hud().leaderboard->leaderboard->ActiveSelf());
}

TEST_F(MapHudTest, HoldingOnTheMapPausesItsTimerUntilTheButtonTurnsHoldingOff) {
  ChangeState(GameStates::MAP_VIEW);
  w_.Seconds(1);
  MapTimeHandler& time = *Hud().time;
  ASSERT_EQ(IMapTimeHandler::Current(), &time);
  eng::InputFeed& feed = w_.Device().Feed();
  // A point of the map with no widget over it.
  const eng::Vec2 map{540, 1500};
  feed.PointerDown(map);
  w_.Frames(1);
  EXPECT_TRUE(time.ManualTimeStop());
  EXPECT_EQ(time.Icon->GetSprite(), time.StopIcon);
  // Further frames with the finger still down must keep the pause, not toggle it.
  w_.Frames(5);
  EXPECT_TRUE(time.ManualTimeStop()) << "held";
  feed.PointerUp(map);
  w_.Frames(1);
  EXPECT_FALSE(time.ManualTimeStop());
  EXPECT_EQ(time.Icon->GetSprite(), time.PlayIcon);

  // The pause button pauses; holding then does nothing until the map view is entered again.
  ASSERT_TRUE(ui_.Press(*w_.Find<eng::Button>("MapViewCanvas/PauseButton")));
  EXPECT_TRUE(time.ManualTimeStop());
  // ButtonUsed tells a pause by button from a pause by holding. While it is set, the touch and
  // release below must leave the pause as it is, though the same release resumed the timer above.
  EXPECT_TRUE(time.ButtonUsed);
  feed.PointerDown(map);
  w_.Frames(1);
  feed.PointerUp(map);
  w_.Frames(1);
  EXPECT_TRUE(time.ManualTimeStop()) << "lifting a finger does not resume a paused button";
  // Leaving the map view and coming back clears both the pause and ButtonUsed, which hands control
  // back to holding.
  ChangeState(GameStates::TREE_VIEW);
  ChangeState(GameStates::MAP_VIEW);
  w_.Seconds(1);
  EXPECT_FALSE(time.ManualTimeStop());
  EXPECT_FALSE(time.ButtonUsed);
  feed.PointerDown(map);
  w_.Frames(1);
  EXPECT_TRUE(time.ManualTimeStop()) << "holding works again";
  feed.PointerUp(map);
  w_.Frames(1);
}

TEST_F(MapHudTest, HoldingOverTheInterfaceOrUnderAPopUpDoesNotPause) {
  ChangeState(GameStates::MAP_VIEW);
  w_.Seconds(1);
  MapTimeHandler& time = *Hud().time;
  eng::InputFeed& feed = w_.Device().Feed();
  // The centre of the bar is a point covered by a widget, so the touch belongs to the interface
  // and not to the map.
  const eng::Vec2 bar = eng::testing::UiActions::CenterOf(*w_.Find<eng::SceneObject>("MapViewCanvas/MapBar"));
  feed.PointerDown(bar);
  w_.Frames(1);
  EXPECT_FALSE(time.ManualTimeStop());
  feed.PointerUp(bar);
  w_.Frames(1);
  PopUpManager::IsTransactionActive = true;
  feed.PointerDown({540, 1500});
  w_.Frames(1);
  // No frame runs between clearing the flag and the check, so the result comes from the frame in
  // which the pop-up counted as open.
  PopUpManager::IsTransactionActive = false;
  EXPECT_FALSE(time.ManualTimeStop());
  feed.PointerUp({540, 1500});
  w_.Frames(1);
}

TEST_F(MapHudTest, TheZoomSliderHoldsStillWhileAMapTutorialRuns) {
  ChangeState(GameStates::MAP_VIEW);
  ASSERT_NE(Hud().zoom, nullptr);
  eng::Slider& slider = *Hud().zoom->_mapSlider.Get();
  // Each tutorial has its own pair of events, and each pair must lock and release the slider by
  // itself. The check after an end event also proves that the next round starts unlocked.
  const struct {
    eng::ProcessStatic<eng::Event<>>& start;
    eng::ProcessStatic<eng::Event<>>& end;
  } tutorials[] = {
      {IMapTutorialManager::OnMapTutorialStart, IMapTutorialManager::OnMapTutorialEnd},
      {IMapTutorialManager::OnBrightwindMoveTutorialStart, IMapTutorialManager::OnBrightwindMoveTutorialEnd},
      {IMapTutorialManager::OnMapAttackTutorialStart, IMapTutorialManager::OnMapAttackTutorialEnd},
  };
  for (const auto& tutorial : tutorials) {
    tutorial.start->Raise();
    EXPECT_FALSE(slider.Interactable());
    tutorial.end->Raise();
    EXPECT_TRUE(slider.Interactable());
  }
}

TEST_F(MapHudTest, TheDiceLockCountsTheMissingLandsAndUnlocksFromTheRequiredCount) {
  ChangeState(GameStates::MAP_VIEW);
  UnlockDiceBoard& lock = *Hud().diceLock;
  EXPECT_TRUE(lock.abLock->ActiveSelf());
  EXPECT_FALSE(lock.controlLock->ActiveSelf());
  EXPECT_EQ(lock.GetRequiredCount(), 6) << "the content's UnlockDiceboardCount";
  int unlocks = 0;
  lock.onUnlock.AddListener([&] { ++unlocks; });
  const struct {
    int owned;
    std::string text;
  } cases[] = {
      {4, "Conquer 2 more lands to open the dice board"},
      {5, "Conquer 1 more land to open the dice board"},
      {6, "Conquer 0 more land to open the dice board"},
      {7, "Conquer -1 more land to open the dice board"},
  };
  for (const auto& c : cases) {
    // Land 1 is the player's from the set-up, so filling 2 up to the wanted number makes the count
    // exactly that number.
    for (int id = 2; id <= c.owned; ++id) Own(id, KingdomFamily::DERADUR);
    // Land 1 already belongs to the player, so the count does not change; the call is there to
    // make the lock check again.
    Tile(1).ChangeLandOwner(KingdomFamily::DERADUR, true, false);
    EXPECT_EQ(LockText(), c.text) << c.owned;
    EXPECT_EQ(lock.ownedLandCount, c.owned);
  }
  // With six required, the rounds with 6 and 7 lands each unlock once. Writing owners with Own
  // runs no check, or the count would be higher.
  EXPECT_EQ(unlocks, 2) << "every check from none missing on";
  EXPECT_TRUE(Game().Tutorial->CanDiceRollActived);
}

TEST_F(MapHudTest, TheUnlockLeavesAnActiveDiceBoardAloneAndTheCountFollowsTheContent) {
  ChangeState(GameStates::MAP_VIEW);
  UnlockDiceBoard& lock = *Hud().diceLock;
  // With the dice roll already active, OnUnlock must not set CanDiceRollActived again.
  Game().Tutorial->IsDiceRollActive = true;
  Game().Tutorial->CanDiceRollActived = false;
  lock.OnUnlock();
  EXPECT_FALSE(Game().Tutorial->CanDiceRollActived);

  // A copy of the content whose count is 3, reloaded; then one without the row.
  DataManager& data = *DataManager::Instance();
  auto content = std::make_shared<SpreadsheetContainer>();
  content->content = data.Data->Content();
  auto& rows = content->content.IntValue;
  // The copied list still shares its entries with the loaded content, so the entry found here is
  // replaced by its own copy before 3 is written into it.
  const auto row =
      std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r->Id == "UnlockDiceboardCount"; });
  ASSERT_NE(row, rows.end());
  *row = std::make_shared<ContainerIntData>(**row);
  (*row)->Value = 3;
  data.Data = content;
  for (int id = 2; id <= 3; ++id) Own(id, KingdomFamily::DERADUR);
  DataManager::OnEconomyLoaded->Raise();
  EXPECT_EQ(LockText(), "Conquer 0 more land to open the dice board") << "checked again on a reload";
  EXPECT_EQ(lock.requireCount, 3);
  // The data manager holds this same container, so the row is gone for it too at the next reload.
  rows.erase(row);
  // Without the row the count falls back on this field: 10 required less the 3 owned lands leaves
  // 7.
  lock.requireCount = 10;
  DataManager::OnEconomyLoaded->Raise();
  EXPECT_EQ(lock.GetRequiredCount(), 10);
  EXPECT_EQ(LockText(), "Conquer 7 more lands to open the dice board");
}

}  // namespace
