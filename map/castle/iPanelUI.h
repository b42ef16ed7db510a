/*
 * Declares a panel whose Init switches each building's row on or off by the economy data's flags,
 * shows the panel and rebuilds its layout.
 */
#pragma once
// The castle page's information panel: one row per building the land's
// curves offer.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "map/castle/iUpgradeDetail.h"

class LandEconomySO;

class iPanelUI : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> panelObject;
  eng::Ref<iUpgradeDetail> TownHall;
  eng::Ref<iUpgradeDetail> Barracks;
  eng::Ref<iUpgradeDetail> Mines;
  eng::Ref<iUpgradeDetail> Fortress;
  eng::Ref<iUpgradeDetail> Farm;
  eng::Ref<eng::RectTransform> layoutParent;

  void Init(const LandEconomySO& economy);
  void SetActive(bool active);
  // Leaves the panel as it is until the delay has run out in scaled time.
  void SetActive(bool active, float delay);
  void OnClick_Close();
};
