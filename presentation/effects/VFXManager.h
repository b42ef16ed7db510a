#pragma once
// Short screen effects other parts of the game call: the money and gem spend
// bursts at a paid upgrade button (taken from the object pools, they return
// by themselves), collect bursts that fly to the head-up display, the blink
// of an image a hint points at, a confetti burst, the rising
// not-enough-money message and the "tap and hold" hint at an upgrade button
// that is tapped again and again. The message, the confetti and the hint are
// single objects: a new request restarts or moves them.
#include "core/neighbours/IBaseUpgradeButton.h"
#include "core/pooling/PoolingItemTypes.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiParticleEmitter.h"

class VFXManager : public Singleton<VFXManager> {
 public:
  using PoolingItemTypes = Wrenfall::PoolingPlugin::PoolingItemTypes;

  eng::Ref<eng::UiParticleEmitter> confettiParticle;
  eng::Ref<eng::TextLabel> noMoreMoneyText;
  eng::Ref<eng::Transform> _upgradeParent;
  eng::Ref<eng::Transform> _collectParent;
  eng::Ref<eng::SceneObject> _tapAndHoldObject;
  eng::Color _blinkColor{1, 0.585f, 0.202f, 1};
  float _blinkDuration = 0.22f;
  int _blinkLoops = 6;
  eng::Vec3 _coinscale{1, 1, 1};
  eng::Ref<IBaseUpgradeButton> _tapAndHoldTargetButton;

  // Message rise and fade.
  static constexpr float kNoMoreMoneyRise = 120;
  static constexpr float kNoMoreMoneyDuration = 1.2f;
  static constexpr float kNoMoreMoneyFadeDelay = 0.6f;
  static constexpr float kTapAndHoldTime = 2;

  // A spend burst under the upgrade parent at the world position.
  void CreateMoneySpend(eng::Vec3 position);
  void CreateGemSpend(eng::Vec3 position);
  // One object of the kind under the parent at the position with the coin
  // scale, shown; null (logged) when the pool gives none.
  eng::SceneObject* CreateMoneySpend(eng::Transform& parent, eng::Vec3 position, PoolingItemTypes kind);
  // A collect burst of `itemCount` particles flying to the target, from a
  // local start position under the collect parent.
  void ShowCollectEffect(PoolingItemTypes kind, int itemCount, eng::Vec3 start, eng::Transform& target);
  // Blinks the image orange and back, unless its transform is being tweened.
  void Blink(eng::Image* image);
  void PlayConfetti(eng::Vec3 position);
  // The not-enough-money message rises from the origin and fades out.
  void ActivateNoMoreMoney(eng::Transform& origin);
  // The hint at the button, closed 2 s later; ignored while one is shown.
  void ActivateTapAndHoldObject(IBaseUpgradeButton& button, eng::Vec3 position);
  void CloseTapAndHold();
  bool IsTapAndHoldShown() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowSpend(PoolingItemTypes kind, eng::Vec3 position);
  void OnMoneyChanged();

  eng::Tween _tapAndHoldClose;
  bool _listening = false;
};
