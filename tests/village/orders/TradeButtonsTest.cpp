// The village head-up display's trade buttons: hidden until their building is
// Unlocked, shown at the unlock, and opening the building's panel without the
// village tutorial's condition.
#include "village/panels/TradeButtonsHandler.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/SceneFunctions.h"
#include "tests/village/orders/TradeOrderFixture.h"
#include "village/buildings/UnlockStateHandler.h"

namespace {

// The tests start the village with chosen unlock flags in the save, bring up its display with
// ToVillage and compare the two trade buttons with the state of their buildings. A button can
// appear in two ways, through the unlock event while the display is up or from the saved flag when
// the display is shown, and each way has its own test. A press is followed through to the selected
// building and its open panel. The last test removes the component a press depends on and expects
// one error and no selection.
class TradeButtons : public village_test::TradeOrderTest {
 protected:
  TradeButtonsHandler& Handler() { return *eng::FindObjectOfType<TradeButtonsHandler>(); }
  // A visible button needs its parents active as well. The checks for a hidden button read its own
  // flag instead, so a closed parent cannot make them pass.
  bool Shown(const eng::Ref<eng::Button>& button) { return button->Owner().ActiveInHierarchy(); }
};

TEST_F(TradeButtons, EachButtonStaysHiddenUntilItsBuildingIsUnlocked) {
  // The edit runs after the fixture has marked the tutorial steps as completed, so it wins. The
  // second argument keeps the trade post locked.
  Start([](GameData& game) { game.Tutorial->TycoonStepsCompleted = false; }, false);
  ToVillage();
  EXPECT_FALSE(Handler()._stoneTradeButton->Owner().ActiveSelf());
  EXPECT_FALSE(Handler()._foodTradeButton->Owner().ActiveSelf());
  B("Tavern").UnlockBuilding();
  EXPECT_FALSE(Handler()._stoneTradeButton->Owner().ActiveSelf()) << "another building";
  B("TradePost").UnlockBuilding();
  EXPECT_TRUE(Shown(Handler()._stoneTradeButton)) << "shown at the unlock event";
  EXPECT_FALSE(Handler()._foodTradeButton->Owner().ActiveSelf());

  // The press runs the unlocked building's tap although the tutorial is not done.
  Handler()._stoneTradeButton->OnClick.Invoke();
  // The selection and the panel are read only after a second of world time, which leaves room for
  // the opening to play out.
  w_.Seconds(1);
  EXPECT_EQ(village_->buildingManager.SelectedBuilding(), &B("TradePost"));
  EXPECT_TRUE(panels_.host->_tradePostPanel->Owner().ActiveInHierarchy());
  // The order is still in its countdown, so the opened panel has to show the waiting part.
  EXPECT_TRUE(Stone().UITradeHandler->_waitingStatePanel->ActiveInHierarchy());
}

TEST_F(TradeButtons, AnUnlockedBuildingShowsItsButtonWhenTheDisplayIsShown) {
  // Start unlocks the trade post by default, so with this flag both buildings are unlocked before
  // the display appears and no unlock event is needed.
  Start([](GameData& game) { game.SetInt("FoodPostFoodPostUnlocked", 1); });
  ToVillage();
  EXPECT_TRUE(Shown(Handler()._stoneTradeButton));
  EXPECT_TRUE(Shown(Handler()._foodTradeButton));
}

TEST_F(TradeButtons, ABuildingWithoutItsUnlockedTapHandlerOpensNothing) {
  Start([](GameData& game) { game.SetInt("FoodPostFoodPostUnlocked", 1); });
  ToVillage();
  eng::Destroy(*B("FoodPost").GetComponentInChildren<UnlockStateHandler>(true));
  // The press comes a frame after the removal, so it meets a building whose handler is already
  // gone.
  w_.Frames(1);
  Handler().OnFoodTradeButtonClicked();
  w_.Seconds(1);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "UnlockStateHandler not found in FoodPost"), 1)
      << w_.Logs().Dump();
  // The failed press must stop before it selects the building, or the village would hold a
  // selection without an open panel.
  EXPECT_EQ(village_->buildingManager.SelectedBuilding(), nullptr);
}

}  // namespace
