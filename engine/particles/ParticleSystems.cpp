/*
 * Links each registry to the one before it, so that the newest is current and hands back on
 * destruction. Particle systems enter and leave it as they are enabled and disabled, and Step
 * advances them through Lifecycle::Call.
 */
#include "engine/particles/ParticleSystems.h"

#include <stdexcept>

#include "engine/core/Borrowed.h"
#include "engine/core/ProcessStatic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Lifecycle.h"

namespace eng {
namespace {
ProcessStatic<ParticleSystems*> current{nullptr};
}  // namespace

ParticleSystems::ParticleSystems() : previous_(*current) {
  current = this;
}

ParticleSystems::~ParticleSystems() {
  systems_.Clear();
  // Skipped when a newer registry is current, which then stays so.
  if (*current == this) current = previous_;
}

ParticleSystems& ParticleSystems::Current() {
  if (!*current) throw std::logic_error("No engine is running");
  return **current;
}

ParticleSystems* ParticleSystems::Find() {
  return *current;
}

void ParticleSystems::Add(ParticleSystem& p) {
  systems_.Add(p);
}

void ParticleSystems::Remove(ParticleSystem& p) {
  systems_.Remove(p);
}

void ParticleSystems::Step(float dt, float unscaledDt) {
  // A copy: a system's step may enable or disable others.
  Borrowed<ParticleSystem*> list(stepping_);
  list.items.assign(systems_.Items().begin(), systems_.Items().end());
  // Checked just before each step, as an earlier one may have disabled this system. Systems
  // enabled meanwhile wait for the next Step.
  for (ParticleSystem* p : list.items)
    if (p->systemIndex_ >= 0 && p->IsActiveAndEnabled())
      Lifecycle::Call(*p, "ParticleSystem step", [&] { p->Advance(dt, unscaledDt); });
}

}  // namespace eng
