/*
 * Plays a particle effect on each pull and, when its last particle has finished, pushes the object
 * back to the pool of itemType.
 */
#include "core/pooling/PoolItemObject.h"

#include "core/pooling/PoolingManager.h"

using Wrenfall::PoolingPlugin::PoolingManager;

void PoolItemObject::OnCreate() {
  _particle = eng::Ref<eng::UiParticleEmitter>(GetComponentInChildren<eng::UiParticleEmitter>(true));
}

eng::SceneObject* PoolItemObject::PullFromPool() {
  if (eng::UiParticleEmitter* particle = _particle.Get()) {
    particle->Play();
    _return.Listen(particle->OnLastParticleFinished, [this] { OnParticleFinish(); });
  }
  return nullptr;
}

void PoolItemObject::PushToPool() {
  // Clear also resets the subscribed flag, without which the next pull would attach no listener.
  if (eng::UiParticleEmitter* particle = _particle.Get()) _return.Clear(particle->OnLastParticleFinished);
  Owner().SetActive(false);
}

void PoolItemObject::OnParticleFinish() {
  if (PoolingManager* pools = PoolingManager::Instance()) pools->Push(itemType, Owner());
}
