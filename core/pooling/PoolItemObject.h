#pragma once
// A pooled particle effect of any kind (the collect and dice bursts): back
// to the pool of its itemType when the last particle has died.
#include "core/pooling/ParticlePoolItem.h"
#include "engine/scene/Component.h"

class PoolItemObject : public ParticlePoolItem<eng::Component> {
 public:
  Wrenfall::PoolingPlugin::PoolingItemTypes itemType =
      Wrenfall::PoolingPlugin::PoolingItemTypes::MONEY_COLLECT;

 protected:
  Wrenfall::PoolingPlugin::PoolingItemTypes PoolType() const override { return itemType; }
  eng::SceneEvent<>& FinishSignal(eng::UiParticleEmitter& particle) const override {
    return particle.OnLastParticleFinished;
  }
};
