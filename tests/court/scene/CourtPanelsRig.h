#pragma once
// The game scene of the dynasty tests with what the court's panels need
// around them: a recorder in place of the analytics hub, a member's
// per-second sources as the village will put them on its object, view
// switches and presses the way a player makes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/neighbours/IEventManager.h"
#include "core/neighbours/IIncomeGenerator.h"
#include "core/neighbours/IPopulationGenerator.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "engine/scene/Component.h"
#include "engine/testing/UiActions.h"
#include "engine/ui/Button.h"
#include "tests/court/family/DynastyFixture.h"

namespace court_panels_test {

// The analytics calls of the court, in order.
class RecordedEvents : public IEventManager {
 public:
  std::vector<std::string> sent;
  void GenderEvent() override { sent.push_back("GenderSelection"); }
  void SendMinisterEvent(const std::string& ministerType) override {
    sent.push_back("Ministers " + ministerType);
  }
  void SendProgressionEvent(ProgressionTypes, int) override {}
};

// A member's income and population sources as the village puts them on its
// object: setting the value stores it plus the minister addition.
class IncomeSource : public eng::Component, public IIncomeGenerator {
 public:
  int income = 0, addition = 0;
  int Income() const override { return income; }
  void SetIncome(int value) override { income = value + addition; }
  int MinisterAddition() const override { return addition; }
  void SetMinisterAddition(int value) override { addition = value; }
};

class PopulationSource : public eng::Component, public IPopulationGenerator {
 public:
  int population = 0, addition = 0;
  int Population() const override { return population; }
  void SetPopulation(int value) override { population = value + addition; }
  int MinisterAddition() const override { return addition; }
  void SetMinisterAddition(int value) override { addition = value; }
};

class CourtPanelsTest : public dynasty_test::DynastyTest {
 protected:
  void SetUp() override {
    DynastyTest::SetUp();
    IEventManager::Register(&events_);
  }
  void TearDown() override {
    IEventManager::Unregister(&events_);
    *GlobalVariables::PrestigeLevel = 1;
  }
  // A new dynasty as the first-run choice founds it, with the choice put away.
  void FoundDynasty(bool isMale) {
    Tree().GameStart(isMale);
    Court().family.genderSelection.CloseGenderSelectionCanvas();
  }
  // Quits and loads the game again; the recorder stays the analytics hub.
  void ReloadGame() {
    w_.Restart(60);
    IEventManager::Register(&events_);
    Boot();
  }
  void To(GameStates state) {
    GameStateManager::Instance()->ChangeState(state);
    w_.Frames(2);
  }
  // A press at the button's middle, as a player's tap; fails the test when it cannot be reached.
  void Press(eng::Selectable* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(ui_.Press(*widget));
    w_.Frames(1);
  }
  template <class T = eng::Button>
  T* Widget(const std::string& path) {
    return w_.Find<T>(path);
  }

  RecordedEvents events_;
  eng::testing::UiActions ui_{w_.Driver()};
};

}  // namespace court_panels_test
