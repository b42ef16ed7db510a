/*
 * Shows the building widgets that the selected land's economy data offers, and a detail view for
 * the one held in SelectedBuilding. Setup must run first: it fills the widget list and records the
 * scales to which the pop-in on enable grows them. Init points the detail view at a widget, and
 * the upgrade button then charges that widget's cost and raises its level. The land is looked up
 * through the map's registered panel whenever it is needed.
 */
#include "map/castle/PanelUI.h"

#include <fmt/format.h>

#include "core/save/ResourceData.h"
#include "core/util/Utility.h"
#include "engine/tween/Tw.h"
#include "map/castle/BuildingPanels.h"
#include "map/economy/LandEconomy.h"
#include "map/economy/LandEconomySO.h"
#include "map/landlord/LandOwner.h"
#include "map/lands/Land.h"
#include "map/panel/LandCanvasHandler.h"

namespace {

Land* PanelLand() {
  const LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance();
  return panel ? panel->GetSelectedLand() : nullptr;
}

}  // namespace

void PanelUI::Setup() {
  // SetActiveBuildings matches this list with its flags by index, so both orders must change
  // together: index 2 is Mines here and hasIncomeUpgrade there.
  _allBuildings = {TownHall, Barracks, Mines, Fortress, Farm};
  for (const auto& ref : _allBuildings)
    if (MainCastle::BuildingBase* building = ref.Get()) {
      // Has to be read while the widget is at its full size; a scale taken during a pop-in would
      // become the size that later pop-ins end at.
      _originalScales[building] = building->Owner().GetTransform().LocalScale();
      building->Owner().SetActive(false);
    }
  // A second Setup must not add the listener again, or one press would pay and upgrade twice.
  if (!_bound)
    if (eng::Button* button = upgradeButton.Get()) {
      _bound = true;
      button->OnClick.AddListener<&PanelUI::OnUpgradeButtonPressed>(this);
    }
}

void PanelUI::OnDestroy() {
  if (eng::Button* button = upgradeButton.Get(); button && _bound)
    button->OnClick.RemoveListener<&PanelUI::OnUpgradeButtonPressed>(this);
}

void PanelUI::OnEnable() {
  SetActiveBuildings();
}

void PanelUI::SetLandData() {
  InitBuildings();
}

void PanelUI::InitBuildings() {
  for (const auto& ref : _allBuildings)
    if (MainCastle::BuildingBase* building = ref.Get()) building->Init(false);
  if (LandOwner* slot = selectedLandOwner.Get()) slot->SelectedLand = PanelLand();
}

void PanelUI::SetActiveBuildings() {
  Land* land = PanelLand();
  LandEconomy* economyOf = land ? land->GetComponent<LandEconomy>() : nullptr;
  const LandEconomySO* economy = economyOf ? economyOf->economyData().get() : nullptr;
  // Without a land or its economy data the widgets stay as they are.
  if (!economy) return;
  const bool available[] = {economy->hasLandUpgrade, economy->hasAttackUpgrade, economy->hasIncomeUpgrade,
                            economy->hasDefenceUpgrade, economy->hasPopulationUpgrade};
  int shown = 0;
  for (std::size_t i = 0; i < _allBuildings.size(); ++i) {
    MainCastle::BuildingBase* building = _allBuildings[i].Get();
    if (!building) continue;
    eng::Transform& t = building->Owner().GetTransform();
    // Stops a pop-in still running from an earlier enable, which would otherwise go on writing the
    // scale that is reset below.
    eng::tw::Kill(t);
    if (!available[i]) {
      building->Owner().SetActive(false);
      continue;
    }
    building->Owner().SetActive(true);
    // Zero from the start, so a widget waiting for its delay is not seen at full size first.
    t.SetLocalScale({0, 0, 0});
    // The delay counts the widgets shown, not the list index, so those left out make no gap: with
    // only TownHall and Mines offered, they start at 0 s and 0.075 s, not 0.15 s.
    eng::tw::Scale(t, _originalScales[building], kPopInTime)
        .SetEase(eng::Ease::OutBack)
        .SetDelay(kPopInDelay * static_cast<float>(shown));
    ++shown;
  }
}

void PanelUI::Init(MainCastle::BuildingBase* building) {
  if (!building) return;
  // Must come before UpdatePanelAfterUpgrade, which takes its widget from this field and not from
  // a parameter.
  SelectedBuilding = building;
  SetTitle(building->GetPanelText());
  SetDetail(building->GetDetailText());
  SetDetailInfo(building->GetDetailInfoText());
  SetPanelImage(building->GetSprite());
  UpdatePanelAfterUpgrade();
  InitBuildings();
  SetPanelActive(true);
}

// Rewrites only what depends on the level or the money: level, cost, button state and detail info.
// The title, description and image are left to Init.
void PanelUI::UpdatePanelAfterUpgrade() {
  MainCastle::BuildingBase* building = SelectedBuilding.Get();
  if (!building) return;
  SetLevelText(building->buildingLevel);
  _SetUpgradeCostText();
  _SetUpgradeInteractable();
  SetDetailInfo(building->GetDetailInfoText());
}

void PanelUI::OnUpgradeButtonPressed() {
  MainCastle::BuildingBase* building = SelectedBuilding.Get();
  // Checked again at the press, because the button's state dates from the last refresh and follows
  // CanUpgrade alone. Both checks come before any money is taken.
  if (!building || !building->CanUpgrade() || building->CheckMaxLevelReached()) return;
  // Charged before the level rises, so the price paid is the one in force when the button was
  // pressed.
  _DeductMoney(building->GetUpgradeCost());
  building->IncreaseLevel();
}

void PanelUI::_DeductMoney(float cost) {
  ResourceData::DeductMoneyAmountProportionally(KingdomFamily::DERADUR, cost);
}

void PanelUI::_SetUpgradeCostText() {
  const MainCastle::BuildingBase* building = SelectedBuilding.Get();
  if (eng::TextLabel* label = upgradeCostText.Get(); label && building)
    label->SetText(Utility::FormatCash(building->GetUpgradeCost()));
}

void PanelUI::_SetUpgradeInteractable() {
  const MainCastle::BuildingBase* building = SelectedBuilding.Get();
  if (eng::Button* button = upgradeButton.Get(); button && building)
    button->SetInteractable(building->CanUpgrade());
}

void PanelUI::SetTitle(const eng::AssetRef<TextSO>& text) {
  if (eng::TextLabel* label = titleText.Get(); label && text) label->SetText(text->Text);
}

void PanelUI::SetDetail(const eng::AssetRef<TextSO>& text) {
  if (eng::TextLabel* label = detailText.Get(); label && text) label->SetText(text->Text);
}

void PanelUI::SetDetailInfo(const std::string& text) {
  if (eng::TextLabel* label = detailInfoText.Get(); label && !text.empty()) label->SetText(text);
}

void PanelUI::SetPanelImage(const eng::AssetRef<eng::Sprite>& sprite) {
  if (eng::Image* image = panelImage.Get()) {
    image->SetSprite(sprite);
    // Switched off for a widget without a sprite, and on again for the next one that has one.
    image->SetEnabled(static_cast<bool>(sprite));
  }
}

void PanelUI::SetPanelActive(bool active) {
  if (eng::SceneObject* panel = panelObject.Get()) panel->SetActive(active);
}

void PanelUI::SetLevelText(int current) {
  eng::TextLabel* label = levelText.Get();
  if (!label || !levelTextSO) return;
  // The next level is simply the current one plus one, coloured by a rich text tag: a caption of
  // "Level" with current = 3 reads "Level  3  >  4", the 4 in orange.
  label->SetText(
      fmt::format("{0}  {1}  >  <color=orange>{2}</color>", levelTextSO->Text, current, current + 1));
}

int PanelUI::GetTownHallLevel() const {
  const MainCastle::BuildingBase* hall = TownHall.Get();
  return hall ? hall->GetLevel() : 0;
}

// Null both when the slot is empty and when it holds another kind of building, so callers have to
// check; the four getters below work the same way.
MainCastle::FarmPanel* PanelUI::GetFarmPanel() const {
  return dynamic_cast<MainCastle::FarmPanel*>(Farm.Get());
}
MainCastle::BarracksPanel* PanelUI::GetBarracksPanel() const {
  return dynamic_cast<MainCastle::BarracksPanel*>(Barracks.Get());
}
MainCastle::FortressPanel* PanelUI::GetFortressPanel() const {
  return dynamic_cast<MainCastle::FortressPanel*>(Fortress.Get());
}
MainCastle::MinePanel* PanelUI::GetMinesPanel() const {
  return dynamic_cast<MainCastle::MinePanel*>(Mines.Get());
}
MainCastle::TownHallPanel* PanelUI::GetTownHallPanel() const {
  return dynamic_cast<MainCastle::TownHallPanel*>(TownHall.Get());
}

LandOwner* PanelUI::GetSelectedLandOwner() const {
  return selectedLandOwner.Get();
}
