#pragma once
// A pooled particle effect of any kind (the collect and dice bursts): plays
// its particles when handed out and goes back to the pool of its itemType
// when the last particle has died.
#include "core/pooling/IPoolingItem.h"
#include "core/pooling/ParticleReturn.h"
#include "core/pooling/PoolingItemTypes.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiParticleEmitter.h"

class PoolItemObject : public eng::Component, public Wrenfall::PoolingPlugin::IPoolingItem {
 public:
  Wrenfall::PoolingPlugin::PoolingItemTypes itemType =
      Wrenfall::PoolingPlugin::PoolingItemTypes::MONEY_COLLECT;

  void Reset() override {}
  void PushToPool() override;
  eng::SceneObject* PullFromPool() override;
  void OnInstantiate() override {}
  void OnDestroyItem() override {}
  void OnCreate() override;

  void OnParticleFinish();

 private:
  eng::Ref<eng::UiParticleEmitter> _particle;
  ParticleReturn _return;
};
