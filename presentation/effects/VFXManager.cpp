/*
 * Places and starts short effects on request. Bursts are pulled from the pools through Take, then
 * parented, positioned and switched on; nothing here hands them back. Confetti, the money message
 * and the hint reuse one scene object each, so earlier motion is stopped or the new request is
 * refused. While enabled, the manager also listens for money changes and tab closes, both of which
 * can close the hint.
 */
#include "presentation/effects/VFXManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TimeMode.h"

#include "core/pooling/PoolingManager.h"
#include "core/save/LandData.h"
#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tw.h"
#include "engine/ui/UiTweens.h"
#include "presentation/animation/UITabOpenerEffect.h"

using Wrenfall::PoolingPlugin::PoolingManager;

namespace {

// One idle object of the kind from the pools; null when there is none.
eng::SceneObject* Take(VFXManager::PoolingItemTypes kind) {
  // A missing pool manager and an empty pull both give null, so callers need a single check.
  PoolingManager* pools = PoolingManager::Instance();
  if (!pools) return nullptr;
  const auto& taken = pools->Pull(kind, 1);
  return taken.empty() ? nullptr : taken.front();
}

}  // namespace

void VFXManager::OnEnable() {
  // The flag keeps a repeated enable from subscribing twice, and lets OnDisable remove only what
  // was added.
  if (_listening) return;
  LandData::OnMoneyChanged->Add<&VFXManager::OnMoneyChanged>(this);
  UITabOpenerEffect::OnTabCloseClicked->Add<&VFXManager::CloseTapAndHold>(this);
  _listening = true;
}

void VFXManager::OnDisable() {
  if (!_listening) return;
  LandData::OnMoneyChanged->Remove<&VFXManager::OnMoneyChanged>(this);
  UITabOpenerEffect::OnTabCloseClicked->Remove<&VFXManager::CloseTapAndHold>(this);
  _listening = false;
}

// ---- pooled bursts ----

void VFXManager::ShowSpend(PoolingItemTypes kind, eng::Vec3 position) {
  eng::SceneObject* object = Take(kind);
  if (!object) return;
  eng::Transform& t = object->GetTransform();
  // The parent comes first: position and scale are then set under it, overwriting whatever the
  // object's last use left behind.
  t.SetParent(_upgradeParent.Get());
  t.SetPosition(position);
  t.SetLocalScale({1, 1, 1});
  object->SetActive(true);
}

void VFXManager::CreateMoneySpend(eng::Vec3 position) {
  ShowSpend(PoolingItemTypes::MONEY_SPEND, position);
}

void VFXManager::CreateGemSpend(eng::Vec3 position) {
  ShowSpend(PoolingItemTypes::GEM_SPEND, position);
}

eng::SceneObject* VFXManager::CreateMoneySpend(eng::Transform& parent, eng::Vec3 position,
                                               PoolingItemTypes kind) {
  eng::SceneObject* object = Take(kind);
  if (!object) {
    eng::Log::Warning("--- Pooled Object is null", this);
    return nullptr;
  }
  eng::Transform& t = object->GetTransform();
  t.SetParent(&parent);
  t.SetPosition(position);
  t.SetLocalScale(_coinscale);
  object->SetActive(true);
  return object;
}

void VFXManager::ShowCollectEffect(PoolingItemTypes kind, int itemCount, eng::Vec3 start,
                                   eng::Transform& target) {
  eng::SceneObject* object = Take(kind);
  if (!object) return;
  if (auto* particle = object->GetComponentInChildren<eng::UiParticleEmitter>(true)) {
    particle->rate = static_cast<float>(itemCount);
    // A target that is not a RectTransform leaves the attractor empty.
    particle->attractorTarget = eng::Ref<eng::RectTransform>(dynamic_cast<eng::RectTransform*>(&target));
  }
  eng::Transform& t = object->GetTransform();
  // With false the object keeps its local values instead of its world placement; start is then
  // read in the collect parent's space.
  t.SetParent(_collectParent.Get(), false);
  t.SetLocalPosition(start);
  // Switched on last, so the burst is first seen with its rate, target and place already set.
  object->SetActive(true);
}

// ---- single effects ----

void VFXManager::Blink(eng::Image* image) {
  if (!image || eng::tw::IsTweening(image->GetTransform())) return;
  // Each loop is one way, so an even count ends on the original colour. The default 6 loops of
  // 0.22 s make three blinks in 1.32 s.
  eng::tw::Color(*image, _blinkColor, _blinkDuration).SetLoops(_blinkLoops, eng::LoopType::Yoyo);
}

void VFXManager::PlayConfetti(eng::Vec3 position) {
  eng::UiParticleEmitter* confetti = confettiParticle.Get();
  if (!confetti) return;
  confetti->Stop();
  confetti->GetTransform().SetPosition(position);
  confetti->Play();
}

void VFXManager::ActivateNoMoreMoney(eng::Transform& origin) {
  eng::TextLabel* label = noMoreMoneyText.Get();
  if (!label) {
    eng::Log::Error("NoMoreMoneyText is not assigned in the Inspector!", this);
    return;
  }
  eng::Transform& t = label->GetTransform();
  // The running sequence has the label as its target and must end before the restart, or two rises
  // would fight over the position.
  eng::tw::Kill(*label);
  eng::tw::Kill(t);
  t.SetPosition(origin.Position());
  label->Owner().SetActive(true);
  // A fade cut short leaves the label partly transparent, so only alpha is reset and the colour
  // itself is kept.
  eng::Color reset = label->GetColor();
  reset.a = 1;
  label->SetColor(reset);

  eng::Ref<eng::TextLabel> ref(label);
  eng::Sequence rise = eng::tw::NewSequence();
  rise.Append(eng::tw::MoveLocalY(t, t.LocalPosition().y + kNoMoreMoneyRise, kNoMoreMoneyDuration)
                  .SetEase(eng::Ease::OutCubic));
  // Starts at 0.6 s and lasts 0.6 s, so the fade ends together with the 1.2 s rise.
  rise.Insert(
      kNoMoreMoneyFadeDelay,
      eng::tw::Fade(*label, 0, kNoMoreMoneyDuration - kNoMoreMoneyFadeDelay).SetEase(eng::Ease::InQuad));
  rise.SetTarget(*label);
  rise.OnComplete([ref, reset] {
    if (eng::TextLabel* l = ref.Get()) {
      l->Owner().SetActive(false);
      l->SetColor(reset);
    }
  });
}

// ---- the tap-and-hold hint ----

bool VFXManager::IsTapAndHoldShown() const {
  const eng::SceneObject* hint = _tapAndHoldObject.Get();
  return hint && hint->ActiveSelf();
}

void VFXManager::ActivateTapAndHoldObject(IBaseUpgradeButton& button, eng::Vec3 position) {
  eng::SceneObject* hint = _tapAndHoldObject.Get();
  if (!hint || hint->ActiveSelf()) return;
  _tapAndHoldTargetButton = eng::Ref<IBaseUpgradeButton>(&button);
  hint->GetTransform().SetPosition({position.x, position.y, 0});
  hint->SetActive(true);
  // A close left over from an earlier hint must not cut this one short.
  _tapAndHoldClose.Kill();
  _tapAndHoldClose = eng::tw::After(
      *this, kTapAndHoldTime, [this] { CloseTapAndHold(); }, eng::TimeMode::Scaled);
}

void VFXManager::CloseTapAndHold() {
  if (!IsTapAndHoldShown()) return;
  // Dropping the button makes later money changes do nothing until another hint is shown.
  _tapAndHoldTargetButton = eng::Ref<IBaseUpgradeButton>();
  _tapAndHoldObject->SetActive(false);
}

void VFXManager::OnMoneyChanged() {
  const IBaseUpgradeButton* button = _tapAndHoldTargetButton.Get();
  // Closes the hint once its button can no longer be paid for; an empty reference, with no hint
  // open, is ignored.
  if (button && !button->IsAffordable()) CloseTapAndHold();
}
