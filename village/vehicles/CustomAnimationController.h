#pragma once
// Plays a mover's animations by state name on the animator of its own
// object (the miners' and wood cutters' walking, carrying, digging and
// chopping); without an animator it does nothing.
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class CustomAnimationController : public eng::Component {
 public:
  eng::Ref<eng::Animator> _animator;

  void OnCreate() override { _animator = GetComponent<eng::Animator>(); }
  void PlayCustomAnimation(std::string_view animationClipName) {
    if (eng::Animator* animator = _animator.Get()) {
      animator->Play(animationClipName);
      current_ = animationClipName;
    }
  }
  // The state last played; empty before the first.
  const std::string& Current() const { return current_; }

 private:
  std::string current_;
};
