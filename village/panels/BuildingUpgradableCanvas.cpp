/*
 * Shows and hides its own object according to what the player can afford. OnStart finds the
 * building, makes a first check and subscribes to money changes, and each change repeats the
 * check. The subscription lasts until OnDestroy rather than ending when the object is hidden,
 * because a hidden object needs that event to show itself again. Each showing restarts the arrow
 * through OnEnable.
 */
#include "village/panels/BuildingUpgradableCanvas.h"

#include "core/save/GameData.h"
#include "core/save/KingdomFamily.h"
#include "core/save/LandData.h"
#include "core/save/ResourceData.h"
#include "core/save/TutorialData.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tw.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/House.h"
#include "village/buildings/UpgradeableBuilding.h"

// The search begins at this object itself and climbs, so the nearest building wins.
UpgradeableBuilding* BuildingUpgradableCanvas::FindUpgradeableBuildingInParents() const {
  for (const eng::Transform* t = &GetTransform(); t; t = t->Parent())
    if (auto* building = t->Owner().GetComponent<UpgradeableBuilding>()) return building;
  return nullptr;
}

void BuildingUpgradableCanvas::OnStart() {
  _upgradeableBuilding = FindUpgradeableBuildingInParents();
  CheckForAffordableUpgrades();
  LandData::OnMoneyChanged->Add<&BuildingUpgradableCanvas::CheckForAffordableUpgrades>(this);
  subscribed_ = true;
}

void BuildingUpgradableCanvas::OnDestroy() {
  // The flag keeps a component that never started from removing a listener it never added.
  if (subscribed_)
    LandData::OnMoneyChanged->Remove<&BuildingUpgradableCanvas::CheckForAffordableUpgrades>(this);
  _animationSequence.Kill();
}

void BuildingUpgradableCanvas::OnEnable() {
  StartArrowAnimation();
}

bool BuildingUpgradableCanvas::CanAffordUpgrade(BuildingUpgradeType type, int index) const {
  const UpgradeableBuilding* building = _upgradeableBuilding.Get();
  const BuildingManager* manager = BuildingManager::RegisteredInstance();
  if (index < 0 || !building || !manager) return false;
  // An exact match is enough: a price of 100 with 100 in hand counts as affordable.
  return manager->GetPrice(*building, type, index) <= ResourceData::GetTotalMoney(KingdomFamily::DERADUR);
}

void BuildingUpgradableCanvas::CheckForAffordableUpgrades() {
  const UpgradeableBuilding* building = _upgradeableBuilding.Get();
  const GameData* game = BaseBuilding::Game();
  if (!building || !game || !game->Tutorial || !game->Tutorial->IsTycoonActive) {
    SetCanvasActive(false);
    return;
  }
  if (const auto* house = dynamic_cast<const House*>(building); house && house->IsBlocked) {
    SetCanvasActive(false);
    return;
  }
  // The -1 for a building without layers makes each CanAffordUpgrade call return false before any
  // price is asked for.
  const int index = building->LayerNames.empty() ? -1 : 0;
  const bool affordable =
      (building->IsEarningActive && CanAffordUpgrade(BuildingUpgradeType::Earning, index)) ||
      (building->IsSpeedActive && CanAffordUpgrade(BuildingUpgradeType::Speed, index)) ||
      (building->IsCapacityActive && CanAffordUpgrade(BuildingUpgradeType::Capacity, index));
  SetCanvasActive(affordable);
}

void BuildingUpgradableCanvas::SetCanvasActive(bool value) {
  if (Owner().ActiveSelf() != value) Owner().SetActive(value);
}

void BuildingUpgradableCanvas::StartArrowAnimation() {
  eng::RectTransform* arrow = _arrowRect.Get();
  if (!arrow) return;
  // The old sequence and any other tween on the arrow end first, and the arrow returns to rest, so
  // repeated enabling neither stacks animations nor starts from a half-finished pose.
  _animationSequence.Kill();
  eng::tw::Kill(*arrow);
  arrow->SetAnchoredPosition({0, 0});
  arrow->SetLocalScale({1, 1, 1});
  // Each Join runs alongside the Append before it. With the default values the arrow rises and
  // grows for 0.4 s, sinks and shrinks for 0.4 s and waits 0.3 s, a loop of 1.1 s without end.
  eng::Sequence s = eng::tw::NewSequence();
  s.Append(eng::tw::AnchorPos(*arrow, {0, _targetY}, _moveDuration).SetEase(_moveEase));
  s.Join(eng::tw::Scale(*arrow, _startScale, _scaleDuration).SetEase(_scaleEase));
  s.Append(eng::tw::AnchorPos(*arrow, {0, 0}, _moveDuration).SetEase(_moveEase));
  s.Join(eng::tw::Scale(*arrow, _endScale, _scaleDuration).SetEase(_scaleEase));
  s.AppendInterval(_loopDelay);
  s.SetLoops(-1, eng::LoopType::Restart);
  _animationSequence = s;
  _animationSequence.Play();
}
