/*
 * Opens the information panel with a row for each upgrade the economy data offers, and closes it
 * at once or after a delay.
 */
#include "map/castle/iPanelUI.h"

#include "engine/tween/Tw.h"
#include "engine/ui/LayoutGroup.h"
#include "map/economy/LandEconomySO.h"

void iPanelUI::Init(const LandEconomySO& economy) {
  const auto row = [](const eng::Ref<iUpgradeDetail>& detail, bool active) {
    if (iUpgradeDetail* d = detail.Get()) d->Init(active);
  };
  row(TownHall, economy.hasLandUpgrade);
  row(Barracks, economy.hasAttackUpgrade);
  row(Mines, economy.hasIncomeUpgrade);
  row(Fortress, economy.hasDefenceUpgrade);
  row(Farm, economy.hasPopulationUpgrade);
  SetActive(true);
  // Comes last, so the layout is worked out from the final set of rows with the panel already
  // switched on.
  if (eng::RectTransform* layout = layoutParent.Get()) eng::RebuildLayouts(*layout);
}

void iPanelUI::SetActive(bool active) {
  if (eng::SceneObject* panel = panelObject.Get()) panel->SetActive(active);
}

void iPanelUI::SetActive(bool active, float delay) {
  // Copied so that the callback resolves the panel when the delay ends and copes with its being
  // gone.
  const eng::Ref<eng::SceneObject> panel = panelObject;
  eng::tw::After(
      *this, delay,
      [panel, active] {
        if (eng::SceneObject* p = panel.Get()) p->SetActive(active);
      },
      eng::TimeMode::Scaled);
}

void iPanelUI::OnClick_Close() {
  SetActive(false);
}
