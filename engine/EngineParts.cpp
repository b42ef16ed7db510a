/*
 * Owns the physics, animator, particle and world press systems and steps the first three from the
 * frame loop, each with the clock's matching delta. Presses need no step here, as the pointer is
 * given the device's events.
 */
#include "engine/EngineParts.h"

#include "engine/Engine.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/particles/ParticleSystems.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DeviceServices.h"
#include "engine/time/FrameClock.h"
#include "engine/world/WorldPointer.h"

namespace eng {

EngineParts::EngineParts(Engine& engine)
    : engine_(engine),
      physics_(std::make_unique<PhysicsWorld>()),
      animators_(std::make_unique<AnimatorSystem>()),
      particles_(std::make_unique<ParticleSystems>()),
      pointer_(std::make_unique<WorldPointer>(engine.Device().Events())) {
  FrameClock& clock = engine_.Clock();
  systems_[0] =
      engine_.AddSystem(FrameStage::Physics, [this, &clock] { physics_->Step(clock.FixedDeltaTime()); });
  // One system for both, so animators always move before particles.
  systems_[1] = engine_.AddSystem(FrameStage::Animation, [this, &clock] {
    animators_->Step(clock.DeltaTime());
    particles_->Step(clock.DeltaTime(), clock.UnscaledDeltaTime());
  });
}

EngineParts::~EngineParts() {
  // The callbacks hold this object's address, so they are removed before its members go.
  for (int id : systems_) engine_.RemoveSystem(id);
}

}  // namespace eng
