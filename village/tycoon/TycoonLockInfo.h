#pragma once
// A small info panel that pops up, stays a while and shrinks away: it grows
// from nothing, shows for _displayDuration and shrinks back, then hides
// (3.8 s in all with the defaults). A tap while it shows does not restart it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

class TycoonLockInfo : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> _infoPanel;
  float _animationDuration = 0.4f;
  float _displayDuration = 3;

  // Shows the panel unless its sequence still runs (also bound to buttons).
  void OnClick();
  bool IsShowing() const { return _panelSequence.IsActive(); }

 private:
  eng::Sequence _panelSequence;
};
