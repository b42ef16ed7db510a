#pragma once
// The crop of a slot. Each time its object is shown it grows from
// _initialScale to _finalScale at the farm's Speed x _growSpeedRatio scale
// units a second, on plain frame time (the village time speed does not
// apply); grown, it raises OnHarvestTime once and drops its listeners. The
// harvest frees its slot and pays the farm's earning into the player's first
// land, with the income texts over the crop.
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "presentation/labels/TycoonTextHandler.h"

class CropCreator;
class Farm;

class CropHandler : public eng::Component {
 public:
  static constexpr const char* kBoostColor = "#BF36F3";

  eng::Ref<CropCreator> _creator;
  float _growSpeedRatio = 0.1f;
  eng::Vec3 _initialScale{1, 0, 1};
  eng::Vec3 _finalScale{1, 1, 1};
  eng::Vec3 _textOffset{0, 12, 0};
  eng::Ref<Farm> _farm;
  std::optional<TycoonTextHandler> _tycoonTextHandler;
  std::optional<TycoonTextHandler> _tycoonAdditionTextHandler;
  eng::Event<> OnHarvestTime;

  // Finds the slot among its parents when none is set, the farm, and makes the texts.
  void OnCreate() override;
  void OnEnable() override { StartGrowth(); }
  void OnDisable() override;

  void StartGrowth();
  void Harvest();
};
