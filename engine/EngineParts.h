#pragma once
// The engine's parts built on its core: physics, animators, particle systems
// and presses on world objects. The engine makes them after its device,
// plugs them into its frame loop (physics after each fixed step, animators
// and particles at the animation step, world presses after the interface's
// pointer events) and lets them go after the scenes are torn down.
#include <memory>

namespace eng {

class AnimatorSystem;
class Engine;
class ParticleSystems;
class PhysicsWorld;
class WorldPointer;

class EngineParts {
 public:
  explicit EngineParts(Engine& engine);
  ~EngineParts();
  EngineParts(const EngineParts&) = delete;
  EngineParts& operator=(const EngineParts&) = delete;

  PhysicsWorld& Physics() { return *physics_; }
  AnimatorSystem& Animators() { return *animators_; }
  ParticleSystems& Particles() { return *particles_; }
  WorldPointer& Pointer() { return *pointer_; }

 private:
  Engine& engine_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<AnimatorSystem> animators_;
  std::unique_ptr<ParticleSystems> particles_;
  std::unique_ptr<WorldPointer> pointer_;
  int systems_[2] = {-1, -1};
};

}  // namespace eng
