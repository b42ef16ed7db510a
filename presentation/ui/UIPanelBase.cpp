/*
 * Slides a panel's background in on enable and out on close; both use one tween handle, so
 * starting either stops the other.
 */
#include "presentation/ui/UIPanelBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tw.h"

void UIPanelBase::OnEnable() {
  eng::Transform* background = Background.Get();
  if (!background) return;
  OpenCloseTween.Kill();
  InitialPosition = background->Position();
  background->SetPosition(InitialPosition + eng::Vec3{_slideInOffset, 0, 0});
  OpenCloseTween = eng::tw::Move(*background, InitialPosition, _animationDuration).SetEase(_openEase);
}

void UIPanelBase::OnClickClose() {
  eng::Transform* background = Background.Get();
  if (!background) return;
  OpenCloseTween.Kill();
  // The callback holds references and checks them again, since the panel may be gone when the
  // slide ends.
  eng::Ref<eng::Transform> slid(background);
  eng::Ref<eng::SceneObject> panel(&Owner());
  const eng::Vec3 rest = InitialPosition;
  OpenCloseTween =
      eng::tw::Move(*background, InitialPosition - eng::Vec3{_slideInOffset, 0, 0}, _animationDuration)
          .SetEase(_closeEase)
          .OnComplete([slid, panel, rest] {
            if (eng::SceneObject* p = panel.Get()) p->SetActive(false);
            // Moved back after hiding, so the jump is unseen and the next OnEnable reads the true
            // resting place.
            if (eng::Transform* b = slid.Get()) b->SetPosition(rest);
          });
}
