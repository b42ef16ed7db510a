#pragma once
// A pooled spend burst: plays its particles when handed out and goes back to
// its pool by itself when the emission has finished.
#include "core/pooling/IPoolingItem.h"
#include "core/pooling/ParticleReturn.h"
#include "core/pooling/PoolingItemTypes.h"
#include "core/state/GameStateDependency.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiParticleEmitter.h"

class SpendPoolItem : public GameStateDependency, public Wrenfall::PoolingPlugin::IPoolingItem {
 public:
  void Reset() override {}
  void PushToPool() override;
  eng::SceneObject* PullFromPool() override;
  void OnInstantiate() override {}
  void OnDestroyItem() override {}
  void OnCreate() override;

  void OnParticleFinish();

 protected:
  virtual Wrenfall::PoolingPlugin::PoolingItemTypes PoolType() const = 0;

 private:
  eng::Ref<eng::UiParticleEmitter> _particle;
  ParticleReturn _return;
};
