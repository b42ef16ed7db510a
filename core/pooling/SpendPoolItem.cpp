/*
 * Plays a spend burst on each pull and pushes the object back when the emitter raises OnFinished,
 * to the pool that the derived class names.
 */
#include "core/pooling/SpendPoolItem.h"

#include "core/pooling/PoolingManager.h"

using Wrenfall::PoolingPlugin::PoolingManager;

void SpendPoolItem::OnCreate() {
  _particle = eng::Ref<eng::UiParticleEmitter>(GetComponentInChildren<eng::UiParticleEmitter>(true));
}

eng::SceneObject* SpendPoolItem::PullFromPool() {
  if (eng::UiParticleEmitter* particle = _particle.Get()) {
    particle->Play();
    // Does nothing when a listener is already attached, as after the pull made at creation.
    _return.Listen(particle->OnFinished, [this] { OnParticleFinish(); });
  }
  return nullptr;
}

void SpendPoolItem::PushToPool() {
  if (eng::UiParticleEmitter* particle = _particle.Get()) _return.Clear(particle->OnFinished);
  Owner().SetActive(false);
}

void SpendPoolItem::OnParticleFinish() {
  if (PoolingManager* pools = PoolingManager::Instance()) pools->Push(PoolType(), Owner());
}
