#pragma once
// A pooled particle effect: plays its particles when handed out and goes
// back to its pool by itself when they have finished. It is readied (and
// played) once when it is created and again each time it is handed out; its
// return-to-pool listener is held once per object (ParticleReturn), so a
// finished effect is pushed exactly once. `Base` is the component base of the
// concrete item; the item names its pool and the finish signal it waits for.
#include "core/pooling/IPoolingItem.h"
#include "core/pooling/ParticleReturn.h"
#include "core/pooling/PoolingItemTypes.h"
#include "core/pooling/PoolingManager.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/UiParticleEmitter.h"

template <class Base>
class ParticlePoolItem : public Base, public Wrenfall::PoolingPlugin::IPoolingItem {
 public:
  void Reset() override {}
  void PushToPool() override {
    if (eng::UiParticleEmitter* particle = _particle.Get()) _return.Clear(FinishSignal(*particle));
    this->Owner().SetActive(false);
  }
  eng::SceneObject* PullFromPool() override {
    if (eng::UiParticleEmitter* particle = _particle.Get()) {
      particle->Play();
      _return.Listen(FinishSignal(*particle), [this] { OnParticleFinish(); });
    }
    return nullptr;
  }
  void OnInstantiate() override {}
  void OnDestroyItem() override {}
  void OnCreate() override {
    _particle =
        eng::Ref<eng::UiParticleEmitter>(this->template GetComponentInChildren<eng::UiParticleEmitter>(true));
  }

  void OnParticleFinish() {
    if (auto* pools = Wrenfall::PoolingPlugin::PoolingManager::Instance())
      pools->Push(PoolType(), this->Owner());
  }

 protected:
  virtual Wrenfall::PoolingPlugin::PoolingItemTypes PoolType() const = 0;
  virtual eng::SceneEvent<>& FinishSignal(eng::UiParticleEmitter& particle) const = 0;

 private:
  eng::Ref<eng::UiParticleEmitter> _particle;
  ParticleReturn _return;
};
