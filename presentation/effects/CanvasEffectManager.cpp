/*
 * Shows currency flying across the screen. LandTakenEffect hands its three flights to the animator
 * found at creation, while RaiseMoneyEffect builds its own coins, each with two chained tweens: a
 * scatter, then a flight to the counter. The callbacks hold references they check again, since
 * coin, counter or animator may vanish meanwhile.
 */
#include "presentation/effects/CanvasEffectManager.h"

#include <memory>

#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tw.h"

namespace {

constexpr int kBurstPunchVibrato = 10;
constexpr float kBurstPunchElasticity = 1;
constexpr float kPopulationDelay = 0.25f;
constexpr float kDiceDelay = 0.5f;

bool IsTycoonActive() {
  // Game data or its tutorial part may be absent; that counts as the main layout.
  const auto& game = GlobalVariables::GameData.Get();
  return game && game->Tutorial && game->Tutorial->IsTycoonActive;
}

// The flight that a land-taken effect starts later, if the animator is still there.
void Later(float delay, eng::Ref<CurrencyFlyAnimator> animator,
           void (CurrencyFlyAnimator::*fly)(eng::Vec2, int, CurrencyFlyAnimator::Done), eng::Vec2 start) {
  eng::tw::DelayedCall(
      delay,
      [animator, fly, start] {
        // The count 0 asks for the animator's default number of icons, and the empty callback
        // means nobody is told of the end.
        if (CurrencyFlyAnimator* a = animator.Get()) (a->*fly)(start, 0, {});
      },
      eng::TimeMode::Scaled);
}

}  // namespace

void CanvasEffectManager::OnCreate() {
  Singleton<CanvasEffectManager>::OnCreate();
  // A duplicate stops here, without an animator.
  if (IsDuplicate()) return;
  _currencyFlyAnimator = eng::Ref<::CurrencyFlyAnimator>(Owner().GetComponent<::CurrencyFlyAnimator>());
}

void CanvasEffectManager::LandTakenEffect() {
  ::CurrencyFlyAnimator* animator = _currencyFlyAnimator.Get();
  if (!animator) return;
  animator->FlyMoney({200, 0}, 0);
  const eng::Ref<::CurrencyFlyAnimator> ref(animator);
  Later(kPopulationDelay, ref, &::CurrencyFlyAnimator::FlyPopulation, {-200, 0});
  Later(kDiceDelay, ref, &::CurrencyFlyAnimator::FlyDice, {0, -200});
}

void CanvasEffectManager::RaiseMoneyEffect(IMissionCompleteState* mission, eng::Vec3 position, int reward) {
  eng::Transform* destination = IsTycoonActive() ? _tycoonMoneyEndTransform.Get() : _moneyEndTransform.Get();
  if (!destination || !_moneyPrefab) {
    eng::Log::Error("CanvasEffectManager: the mission coin burst needs its coin template and money counter",
                    this);
    return;
  }
  const eng::Ref<eng::Transform> end(destination);
  // The + 1 makes _maxParticles itself reachable: 5 and 8 give 5 to 8 coins.
  const int count = Utility::GetRandomInt(_minParticles, _maxParticles + 1);
  for (int i = 0; i < count; ++i) {
    eng::SceneObject& coin = eng::Instantiate(*_moneyPrefab, _moneyParent.Get());
    eng::Transform& t = coin.GetTransform();
    t.SetPosition(position);
    t.SetAsLastSibling();
    const bool isFirst = i == 0;
    const eng::Vec2 r = eng::Random::InsideUnitCircle();
    // With range 250, a coin from x = 100 and r.x = 0.5 scatters to x = 225; z is set to 0.
    const eng::Vec3 scatter{position.x + r.x * range, position.y + r.y * range, 0};
    const float duration = Utility::GetRandomFloat(moveSpeedLow, moveSpeedHigh);
    const eng::Ref<eng::SceneObject> ref(&coin);
    // Copied so that the callbacks need not touch this manager, which may be gone by then.
    const float endDuration = endmoveSpeed, punch = _punchScaleAmount, punchDuration = _punchScaleDuration;
    eng::tw::Move(t, scatter, duration)
        .SetEase(eng::Ease::OutCubic)
        .OnComplete([ref, end, endDuration, punch, punchDuration, isFirst, mission, reward] {
          eng::SceneObject* c = ref.Get();
          eng::Transform* e = end.Get();
          if (!c) return;
          // With the counter gone there is no second flight, so the coin is removed here.
          if (!e) {
            eng::Destroy(*c);
            return;
          }
          // The counter's place when the coin turns towards it.
          eng::tw::Move(c->GetTransform(), e->Position(), endDuration)
              .SetEase(eng::Ease::Linear)
              .OnComplete([ref, end, punch, punchDuration, isFirst, mission, reward] {
                // Coins arrive close together; one landing while the counter is still tweening
                // adds no second punch on top.
                if (eng::Transform* counter = end.Get(); counter && !eng::tw::IsTweening(*counter))
                  eng::tw::PunchScale(*counter, {punch, punch, punch}, punchDuration, kBurstPunchVibrato,
                                      kBurstPunchElasticity);
                // Scatter times are random, so the first coin created need not be the first to
                // land. The mission pointer is just passed along, not dereferenced here.
                if (isFirst) OnMoneyReached->Raise(mission, reward);
                if (eng::SceneObject* c = ref.Get()) eng::Destroy(*c);
              });
        });
  }
}
