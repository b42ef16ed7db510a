/*
 * Plays both levels of the ticket animation with one class: the ticket finishes in
 * OnCompleteParent, a piece in OnCompleteChild. Each enabling resets the pose and replays the
 * entry tweens. The ticket then swaps its image for its children, and each finished piece hides
 * itself and turns its parent's image back on.
 */
#include "presentation/effects/CouponUsageEffectHandler.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TimeMode.h"
#include "engine/tween/Tw.h"

#include "engine/math/Quat.h"
#include "engine/scene/Transform.h"

namespace {

void ShowChildren(eng::Transform& t, bool shown) {
  // Switches direct children; deeper objects keep their own active flag.
  for (int i = 0; i < t.ChildCount(); ++i)
    if (eng::Transform* child = t.GetChild(i)) child->Owner().SetActive(shown);
}

}  // namespace

void CouponUsageEffectHandler::OnCreate() {
  LevelEndEffectHandler::OnCreate();
  // Cleared first so that the list holds just the tweens found on this object.
  _entryTweens.clear();
  for (eng::TweenAnimation* tween : GetComponents<eng::TweenAnimation>()) _entryTweens.emplace_back(tween);
  if (!_myImage) _myImage = eng::Ref<eng::Image>(GetComponent<eng::Image>());
  // The cast gives null on a plain transform, and OnEnable then skips the anchored position.
  if (!_myRectTransform)
    _myRectTransform = eng::Ref<eng::RectTransform>(dynamic_cast<eng::RectTransform*>(&GetTransform()));
}

void CouponUsageEffectHandler::OnEnable() {
  if (eng::Image* image = _myImage.Get()) image->SetEnabled(true);
  ShowChildren(GetTransform(), false);
  if (eng::RectTransform* rect = _myRectTransform.Get())
    rect->SetAnchoredPosition({_initialPosition.x, _initialPosition.y});
  GetTransform().SetLocalRotation(eng::Quat::Euler(_initialRotation));
  GetTransform().SetLocalScale({_initialScale, _initialScale, _initialScale});
  for (const auto& ref : _entryTweens)
    if (eng::TweenAnimation* tween = ref.Get()) {
      // Rebuilt after the pose reset above, so the replay begins from the initial pose.
      tween->Rebuild();
      tween->Play();
    }
}

void CouponUsageEffectHandler::OnCompleteParent() {
  eng::tw::After(
      *this, _completionDelay,
      [this] {
        if (eng::Image* image = _myImage.Get()) image->SetEnabled(false);
        ShowChildren(GetTransform(), true);
      },
      eng::TimeMode::Scaled);
}

void CouponUsageEffectHandler::OnCompleteChild() {
  eng::tw::After(
      *this, _completionDelay,
      [this] {
        Owner().SetActive(false);
        if (eng::Transform* parent = GetTransform().Parent())
          if (auto* image = parent->Owner().GetComponent<eng::Image>()) image->SetEnabled(true);
        // Set the flag on one piece of a ticket; each flagged piece raises the event. Listeners
        // run after the piece has been hidden.
        if (_raiseEventOnComplete) OnAnimationEnd->Raise();
      },
      eng::TimeMode::Scaled);
}
