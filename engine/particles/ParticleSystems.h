#pragma once
// The enabled particle systems of the running engine, advanced once a frame
// at the animation step, in the order they were enabled.
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/EnabledList.h"

namespace eng {

class ParticleSystems {
 public:
  // The newest is the current one until it goes.
  ParticleSystems();
  ~ParticleSystems();
  ParticleSystems(const ParticleSystems&) = delete;
  ParticleSystems& operator=(const ParticleSystems&) = delete;

  static ParticleSystems& Current();
  static ParticleSystems* Find();

  void Add(ParticleSystem& p);
  void Remove(ParticleSystem& p);
  int Count() const { return systems_.Count(); }

  void Step(float dt, float unscaledDt);

 private:
  EnabledList<ParticleSystem, &ParticleSystem::systemIndex_> systems_;
  std::vector<ParticleSystem*> stepping_;
  ParticleSystems* previous_ = nullptr;
};

}  // namespace eng
