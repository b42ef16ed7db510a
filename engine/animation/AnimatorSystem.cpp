#include "engine/animation/AnimatorSystem.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/ProcessStatic.h"
#include "engine/scene/Lifecycle.h"

namespace eng {
namespace {
ProcessStatic<AnimatorSystem*> current{nullptr};
}  // namespace

AnimatorSystem::AnimatorSystem() : previous_(*current) {
  current = this;
}

AnimatorSystem::~AnimatorSystem() {
  animators_.Clear();
  if (*current == this) current = previous_;
}

AnimatorSystem& AnimatorSystem::Current() {
  if (!*current) throw std::logic_error("No engine is running");
  return **current;
}

AnimatorSystem* AnimatorSystem::Find() {
  return *current;
}

void AnimatorSystem::Add(Animator& a) {
  animators_.Add(a);
}

void AnimatorSystem::Remove(Animator& a) {
  animators_.Remove(a);
}

void AnimatorSystem::Step(float dt) {
  // A copy: event receivers may enable or disable animators. Its memory
  // serves again next frame (a step started inside a step makes its own).
  std::vector<Animator*> list;
  list.swap(stepping_);
  list.assign(animators_.Items().begin(), animators_.Items().end());
  for (Animator* a : list)
    if (a->systemIndex_ >= 0 && a->IsActiveAndEnabled())
      Lifecycle::Call(*a, "Animator step", [&] { a->Advance(dt); });
  list.clear();
  if (list.capacity() > stepping_.capacity()) list.swap(stepping_);
}

}  // namespace eng
