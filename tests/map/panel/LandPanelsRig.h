#pragma once
// The map's game scene with the land panels, on a new game: helpers tap the
// tiles, read the panels' widgets, and recording stand-ins of the dice
// board's waiting action, the conquest dice and the interstitials.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/neighbours/IDiceRollCounter.h"
#include "core/neighbours/IInterstitialAdsManager.h"
#include "core/neighbours/ISpinTransactionManager.h"
#include "engine/ui/TextLabel.h"
#include "map/panel/LandCanvasHandler.h"
#include "map/panel/LandClickBehaviour.h"
#include "map/panel/LandPanelHandler.h"
#include "tests/map/lands/MapFixture.h"

namespace map_test {

// The dice board's action that waits for a target land.
class WaitingAction : public ISpinTransactionManager {
 public:
  SpinActionType action = SpinActionType::DEFAULT;
  std::vector<int> targets;
  SpinActionType CurrentActionType() const override { return action; }
  void SelectLandForAction(ILand& land) override { targets.push_back(land.LandID()); }
};

// The conquest dice and the interstitials, written into one list of steps.
class StepLog : public IDiceRollCounter, public IInterstitialAdsManager {
 public:
  std::vector<std::string> steps;
  void AddCount(int, bool) override {}
  int RollCount() override { return 0; }
  void AddLandConquerSpin() override { steps.push_back("dice"); }
  void TryWatchInterstitialAd(const std::string& placement) override { steps.push_back("ad " + placement); }
};

class LandPanelsTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    ISpinTransactionManager::Register(&spin_);
    IDiceRollCounter::Register(&log_);
    IInterstitialAdsManager::Register(&log_);
  }
  void TearDown() override {
    ISpinTransactionManager::Unregister(&spin_);
    IDiceRollCounter::Unregister(&log_);
    IInterstitialAdsManager::Unregister(&log_);
  }

  LandCanvasHandler& Panel() { return map_->panels.canvas; }
  LandPanelHandler& Castle() { return map_->panels.castle; }
  void Tap(int id) { Tile(id).GetComponent<LandClickBehaviour>()->OnClick(); }
  void InMap() { ChangeState(GameStates::MAP_VIEW); }
  // The land opened on the selected-land panel, as a tap in the map view does.
  void Open(int id) {
    Panel().CloseCanvas();
    Panel().ActivateCanvas(Tile(id));
  }

  template <class T>
  static bool Shown(const eng::Ref<T>& ref) {
    const T* o = ref.Get();
    if constexpr (std::is_same_v<T, eng::SceneObject>)
      return o && o->ActiveInHierarchy();
    else
      return o && o->Owner().ActiveInHierarchy();
  }
  static std::string TextOf(const eng::Ref<eng::TextLabel>& label) {
    return label.Get() ? label->Text() : std::string("(no label)");
  }

  WaitingAction spin_;
  StepLog log_;
};

}  // namespace map_test
