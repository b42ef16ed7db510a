/*
 * Grows a crop by tweening its scale, announces when it is ripe, and on harvest frees its slot,
 * pays the player and hides it. Growth takes its rate from the farm's Speed and the payment from
 * the farm's earning.
 */
#include "village/food/CropHandler.h"

#include "engine/scene/Transform.h"

#include "core/neighbours/IIncomeManager.h"
#include "engine/core/CompatMath.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tw.h"
#include "village/food/CropCreator.h"
#include "village/food/Farm.h"

void CropHandler::OnCreate() {
  if (!_creator) _creator = GetComponentInParent<CropCreator>();
  if (!_farm) _farm = eng::FindObjectOfType<Farm>(true);
  _tycoonTextHandler.emplace(0.9f, 12.0f, 0.4f);
  _tycoonAdditionTextHandler.emplace(0.9f, 12.0f, 0.4f);
}

void CropHandler::OnDisable() {
  // The tween's callbacks use this object and its transform, so it must not run on once the crop
  // is hidden.
  eng::tw::Kill(GetTransform());
}

void CropHandler::StartGrowth() {
  eng::Transform& t = GetTransform();
  t.SetLocalScale(_initialScale);
  const Farm* farm = _farm.Get();
  if (!farm) return;
  // Used as a speed, not a duration: a scale distance of 2 at a rate of 0.5 takes 4 s. A rate of
  // zero would never finish, so no tween is started.
  const float rate = static_cast<float>(farm->Speed) * _growSpeedRatio;
  if (rate <= 0) return;
  eng::tw::Kill(t);
  eng::tw::To<eng::Vec3>([&t] { return t.LocalScale(); }, [&t](eng::Vec3 s) { t.SetLocalScale(s); },
                         _finalScale, rate)
      .SetSpeedBased()
      .SetEase(eng::Ease::Linear)
      .SetTarget(t)
      .OnComplete([this] {
        OnHarvestTime.Raise();
        // Listeners are told once per growth and have to subscribe again for the next one.
        OnHarvestTime.RemoveAll();
      });
}

void CropHandler::Harvest() {
  if (CropCreator* creator = _creator.Get()) {
    creator->IsProducing = false;
    creator->IsAssigned = false;
  }
  const Farm* farm = _farm.Get();
  const int money = farm ? eng::CompatMath::ToInt(farm->GetEarning()) : 0;
  UpgradeableBuilding::PayFirstLand(money);
  const eng::Vec3 at = GetTransform().Position() + _textOffset;
  if (_tycoonTextHandler)
    _tycoonTextHandler->GenerateIncomeTextObject(at, {}, money, TycoonTextHandler::kMainColor);
  const IIncomeManager* income = IIncomeManager::Current();
  if (_tycoonAdditionTextHandler && income && income->GetIncomeBoost() > 1)
    _tycoonAdditionTextHandler->GenerateIncomeTextObject(at, {}, money, kBoostColor);
  // Comes last; switching the object off hides the crop until its slot starts production again.
  Owner().SetActive(false);
}
