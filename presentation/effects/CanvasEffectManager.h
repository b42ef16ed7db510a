#pragma once
// The scene's door to the flying currency (CurrencyFlyAnimator(), the
// animator on the same scene object), and two effects of its own: the coin
// burst of a completed mission and the triple flight after a land is taken.
// Like the flights, the burst only shows a reward; the mission card credits
// it itself.
#include "core/neighbours/IMissionCompleteState.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/res/Asset.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Transform.h"
#include "presentation/effects/CurrencyFlyAnimator.h"

class CanvasEffectManager : public Singleton<CanvasEffectManager> {
 public:
  // One burst coin.
  eng::AssetRef<eng::ObjectTemplate> _moneyPrefab;
  // Where burst coins are created.
  eng::Ref<eng::Transform> _moneyParent;
  // The money counter of the main and of the village layout.
  eng::Ref<eng::Transform> _moneyEndTransform;
  eng::Ref<eng::Transform> _tycoonMoneyEndTransform;
  float range = 250;
  float moveSpeedLow = 0.25f;
  float moveSpeedHigh = 0.35f;
  float endmoveSpeed = 0.5f;
  int _minParticles = 5;
  int _maxParticles = 8;
  float _punchScaleAmount = 0.15f;
  float _punchScaleDuration = 0.2f;

  // Raised when the first coin of a mission burst reaches the counter, with
  // the mission card and its reward.
  static inline eng::ProcessStatic<eng::Event<IMissionCompleteState*, int>> OnMoneyReached{};

  // Registers, then takes the animator of the same scene object.
  void OnCreate() override;

  // The flying-currency animator of the same scene object (null without one).
  ::CurrencyFlyAnimator* CurrencyFlyAnimator() const { return _currencyFlyAnimator.Get(); }

  // The mission coin burst: 5 to 8 coins (both included) spring from the
  // world position and fly into the money counter; OnMoneyReached is raised
  // exactly once, when the first coin created arrives.
  void RaiseMoneyEffect(IMissionCompleteState* mission, eng::Vec3 position, int reward);
  // Money icons at once from (200, 0), population 0.25 s later from
  // (-200, 0), dice 0.5 s later from (0, -200), the default count each.
  void LandTakenEffect();

 private:
  eng::Ref<::CurrencyFlyAnimator> _currencyFlyAnimator;
};
