#pragma once
// A pooled spend burst: back to its pool when its emission has finished.
#include "core/pooling/ParticlePoolItem.h"
#include "core/state/GameStateDependency.h"

class SpendPoolItem : public ParticlePoolItem<GameStateDependency> {
 protected:
  eng::SceneEvent<>& FinishSignal(eng::UiParticleEmitter& particle) const override {
    return particle.OnFinished;
  }
};
