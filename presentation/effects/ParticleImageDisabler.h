#pragma once
// Clears an interface particle when its object is shown or hidden, so that no
// old particles flash up.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiParticleEmitter.h"

class ParticleImageDisabler : public eng::Component {
 public:
  eng::Ref<eng::UiParticleEmitter> particleImage;

  void OnCreate() override {
    if (!particleImage)
      particleImage = eng::Ref<eng::UiParticleEmitter>(GetComponent<eng::UiParticleEmitter>());
  }
  void OnEnable() override { Reset(); }
  void OnDisable() override { Reset(); }

 private:
  void Reset() {
    if (eng::UiParticleEmitter* p = particleImage.Get()) {
      p->Stop();
      p->Clear();
    }
  }
};
