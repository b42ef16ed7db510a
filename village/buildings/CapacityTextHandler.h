#pragma once
// The stored amount and the capacity over a building, "<stored> / <capacity>",
// the stored amount coloured red once the store is at least 80 % full (or
// holds nothing at all: no capacity), orange from 50 %, green below. It
// follows its own building's stored-amount, capacity and expansion events,
// and writes once more a frame after start, when the building has worked out
// its statistics.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextLabel.h"

class UpgradeableBuilding;

class CapacityTextHandler : public eng::Component {
 public:
  static constexpr const char* kNoBuilding = "CapacityTextHandler: Building is null. Cannot update text.";

  // When not set, the nearest building among the parents, found when created.
  eng::Ref<UpgradeableBuilding> Building;
  // The number format of both figures.
  std::string _textFormat = "F0";

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void UpdateText();
  // The colour tag for that stored amount and capacity.
  static const char* ColorTag(double stored, double capacity);

 private:
  void OnBuildingEvent(UpgradeableBuilding* building);
  std::string Format(double value) const;

  eng::Ref<eng::TextLabel> _capacityText;
  eng::Tween _lateUpdate;
  bool subscribed_ = false;
};
