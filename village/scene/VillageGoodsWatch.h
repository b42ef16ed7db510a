#pragma once
// Keeps the head-up display's village goods in step with the buildings: an
// unlock, a capacity or expansion purchase of a building refreshes its good
// (the cookhouse's food, the watermill's and houses' water, which decides the
// water shortage), and every step of a building's look refreshes the water.
// It sits on the village object and follows while it is enabled.
//
//   village.finder.Owner().AddComponent<VillageGoodsWatch>().goods = &view.hud.goods;
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "presentation/hud/ResourcePanelTycoonUI.h"

class UpgradeableBuilding;

class VillageGoodsWatch : public eng::Component {
 public:
  eng::Ref<ResourcePanelTycoonUI> goods;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBuildingChanged(UpgradeableBuilding* building);
  void OnBuildViewUpgrade();

  std::vector<std::pair<eng::ProcessStatic<eng::Event<UpgradeableBuilding*>>*, eng::Subscription>> buildings_;
};
