#pragma once
// The enabled animators of the running engine, advanced once a frame at the
// animation step by the scaled frame time, in the order they were enabled.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/EnabledList.h"

namespace eng {

class AnimatorSystem {
 public:
  // The newest is the current one until it goes.
  AnimatorSystem();
  ~AnimatorSystem();
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  // The system of the running engine; throws std::logic_error without one.
  static AnimatorSystem& Current();
  static AnimatorSystem* Find();

  void Add(Animator& a);
  void Remove(Animator& a);
  int Count() const { return animators_.Count(); }

  // The animation step: every enabled animator advances by dt seconds.
  void Step(float dt);

 private:
  EnabledList<Animator, &Animator::systemIndex_> animators_;
  std::vector<Animator*> stepping_;  // the memory of the step's copy
  AnimatorSystem* previous_ = nullptr;
};

}  // namespace eng
