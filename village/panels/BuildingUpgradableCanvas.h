#pragma once
// The bouncing arrow over a village building with an upgrade the player can
// pay for: shown while the village runs and the price of the first layer's
// Earning, Speed or Capacity level (the kinds the building has) is covered
// by the kingdom's money; never for a building without layers or a house
// short of water. Checked at start and at every money change of any land.
#include "core/data/BuildingUpgradeType.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class UpgradeableBuilding;

class BuildingUpgradableCanvas : public eng::Component {
 public:
  eng::Ref<eng::RectTransform> _arrowRect;
  eng::Vec3 _startScale{1.2f, 1.2f, 1.2f};
  eng::Vec3 _endScale{1, 1, 1};
  float _moveDuration = 0.4f;
  float _scaleDuration = 0.4f;
  eng::Ease _moveEase = eng::Ease::OutQuad;
  eng::Ease _scaleEase = eng::Ease::OutQuad;
  float _targetY = 20;
  float _loopDelay = 0.3f;

  void OnStart() override;
  void OnDestroy() override;
  void OnEnable() override;

  void CheckForAffordableUpgrades();
  bool CanAffordUpgrade(BuildingUpgradeType type, int index) const;
  void SetCanvasActive(bool value);
  void StartArrowAnimation();
  UpgradeableBuilding* Building() const { return _upgradeableBuilding.Get(); }

 private:
  UpgradeableBuilding* FindUpgradeableBuildingInParents() const;

  eng::Ref<UpgradeableBuilding> _upgradeableBuilding;
  eng::Sequence _animationSequence;
  bool subscribed_ = false;
};
