#pragma once
// The land panels' game scene with the diplomacy page reachable: helpers make
// options, open a land's page, press a row and read the outcome; recording
// stand-ins of the income and population figures, the missions and the
// tutorial hand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/neighbours/IIncomeManager.h"
#include "core/neighbours/IMissionManager.h"
#include "core/neighbours/IPopulationManager.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "court/ui/ValueChangeHandler.h"
#include "map/diplomacy/DiplomacyHandler.h"
#include "map/diplomacy/DiplomacyOptionHandler.h"
#include "presentation/labels/StatLineHandler.h"
#include "tests/map/panel/LandPanelsRig.h"

namespace map_test {

// One object answers for both income and population, with figures a test sets directly and can
// change between presses.
class Figures : public IIncomeManager, public IPopulationManager {
 public:
  int income = 0, population = 0;
  int GetIncomePerSecond() const override { return income; }
  int GetPopulationPerSecond() const override { return population; }
};

// Only progress checks are counted; the other calls are accepted and do nothing.
class Missions : public IMissionManager {
 public:
  int checks = 0;
  void CheckMissionProgress(bool) override { ++checks; }
  void ActivateEventMission(const save::Ptr<ContainerMissionData>&) override {}
  void ActivateMissionTab() override {}
  IVillageBuilding* GetBuildingTargetType(const std::string&) override { return nullptr; }
  bool IsCurrentMissionShown() const override { return false; }
  void HighlightMissionTabs() override {}
};

// Writes hand and unmask calls into a single list together with the target's name, so a test can
// check their order across both kinds.
class Hand : public ITycoonTutorialManager {
 public:
  std::vector<std::string> steps;
  bool BypassTutorial() const override { return false; }
  void ActivateHand(eng::Transform& t) override { steps.push_back("hand " + t.Owner().Name()); }
  void CloseHand() override { steps.push_back("close hand"); }
  void ActivateUnmask(eng::Transform& t) override { steps.push_back("unmask " + t.Owner().Name()); }
  void CloseUnmask() override { steps.push_back("close unmask"); }
};

class DiplomacyTest : public LandPanelsTest {
 protected:
  void SetUp() override {
    LandPanelsTest::SetUp();
    // Registered once the base scene exists and before the map is entered, so the real services'
    // places are already filled when the map's code runs.
    IIncomeManager::Register(&figures_);
    IPopulationManager::Register(&figures_);
    IMissionManager::Register(&missions_);
    ITycoonTutorialManager::Register(&hand_);
    InMap();
    // Reads draw_ at the time of the call, so a test can change the draw between presses. The
    // requested range is ignored, so the test must choose a value that fits it.
    D().RandomRange = [this](int, int) { return draw_; };
  }
  void TearDown() override {
    IIncomeManager::Unregister(&figures_);
    IPopulationManager::Unregister(&figures_);
    IMissionManager::Unregister(&missions_);
    ITycoonTutorialManager::Unregister(&hand_);
    LandPanelsTest::TearDown();
  }

  DiplomacyHandler& D() { return *Panel().diplomacyHandler.Get(); }
  static ButtonAction Option(const std::string& key, const std::function<void(ButtonActionSO&)>& edit = {}) {
    auto data = std::make_shared<ButtonActionSO>(key);
    data->localizationKey = key;
    data->description = key;
    data->OutcomeText = "won over _";
    // Runs last, so the edit can override the defaults above; without one the option keeps them.
    if (edit) edit(*data);
    return ButtonAction{data};
  }
  void SetRelation(KingdomFamily kingdom, int relation) { Map().SetKingdomRelation(kingdom, relation); }
  // The player's only money and people are those of land 1.
  void SetPlayer(double money, double population = 1000) {
    Record(1).SetMoney(money);
    Record(1).SetPopulation(population);
  }
  // The land's panel and its diplomacy page.
  void OpenPage(int id) {
    // The page is reached through the open panel's button, so the land has to be opened first.
    Open(id);
    Panel().OnDiplomacyButtonPressed();
    w_.Frames(1);
  }
  // Both the list access and the press are by position; an index beyond the offered rows throws
  // instead of reading past the end.
  DiplomacyOptionHandler& Row(std::size_t i) { return *D().Options().at(i).Get(); }
  void Press(std::size_t i) {
    Row(i)._button->OnClick.Invoke();
    w_.Frames(1);
  }
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& row : D().Options()) keys.push_back(row->SelectedButton.Data->localizationKey);
    return keys;
  }
  // The outcome view's value and relation lines, as "<title> <value> <change>" in order.
  std::vector<std::string> OutcomeLines() {
    std::vector<std::string> lines;
    for (const eng::Transform* child : D()._descriptionArea->GetTransform().Children()) {
      const eng::SceneObject& row = child->Owner();
      // Hidden rows are skipped, so leftovers in the area do not show up as outcome lines.
      if (!row.ActiveSelf()) continue;
      // A value row without a description text still gets the separating space, so its line ends
      // in a blank that an expected string must include.
      if (const auto* value = row.GetComponent<ValueChangeHandler>())
        lines.push_back(TextOf(value->_titleText) + " " + TextOf(value->_valueText) + " " +
                        (value->_descriptionText.Get() ? value->_descriptionText->Text() : std::string()));
      if (const auto* stat = row.GetComponent<StatLineHandler>())
        lines.push_back("relation " + TextOf(stat->_statText) + " " + TextOf(stat->_changeText));
    }
    return lines;
  }

  Figures figures_;
  Missions missions_;
  Hand hand_;
  int draw_ = 0;
};

}  // namespace map_test
