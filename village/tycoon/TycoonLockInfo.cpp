/*
 * Keeps the panel's whole showing in one tween sequence, which doubles as the busy flag: while it
 * is active, another click returns at once.
 */
#include "village/tycoon/TycoonLockInfo.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tw.h"

void TycoonLockInfo::OnClick() {
  if (_panelSequence.IsActive()) return;
  eng::SceneObject* panel = _infoPanel.Get();
  if (!panel) return;
  eng::Transform& t = panel->GetTransform();
  _panelSequence = eng::tw::NewSequence();
  _panelSequence.SetTarget(*panel);
  _panelSequence.AppendCallback([panel] {
    // The scale goes to zero before activation, so the panel does not flash at the size it had
    // before.
    panel->GetTransform().SetLocalScale({0, 0, 0});
    panel->SetActive(true);
  });
  _panelSequence.Append(eng::tw::Scale(t, 1.0f, _animationDuration).SetEase(eng::Ease::OutBack));
  _panelSequence.AppendInterval(_displayDuration);
  _panelSequence.Append(eng::tw::Scale(t, 0.0f, _animationDuration).SetEase(eng::Ease::InBack));
  _panelSequence.AppendCallback([panel] { panel->SetActive(false); });
}
