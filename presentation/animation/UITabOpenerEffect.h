#pragma once
// A tab panel that grows open (a village building's panel, the mission list)
// and shrinks closed. Opening kills a running close, so a tab reopened while
// it closes stays open. When the close has finished the tab's own object is
// hidden, the village camera lets go of its building (in the village, once
// the village tutorial's steps are done) and the missions are checked for
// completed ones. The tab buttons do nothing before the village tutorial's
// steps are done.
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class UITabOpenerEffect : public eng::Component {
 public:
  // Raised when any tab starts opening, has finished closing, starts closing.
  static inline eng::ProcessStatic<eng::Event<>> OnTabActivation{};
  static inline eng::ProcessStatic<eng::Event<>> OnTabClose{};
  static inline eng::ProcessStatic<eng::Event<>> OnTabCloseClicked{};

  eng::Ref<eng::RectTransform> PanelRectTransform;
  eng::Ease _openMovementEase = eng::Ease::OutExpo;
  eng::Ease _closeMovementEase = eng::Ease::InExpo;
  // Seconds of an opening or a closing, shared by every tab.
  static inline eng::ProcessStatic<float> OpenSpeed{0.4f};
  float Height = 1100;
  eng::Tween OpenCloseTween;

  // The tab's button: opens its own panel once the village tutorial's steps are done.
  void ButtonActivation();
  // Grows the panel from nothing to the full width and that height.
  void OnActivated(eng::RectTransform* panel, float height);
  // Shrinks the panel to nothing; FinalizeClose runs when it is done.
  void OnClose();
  void FinalizeClose();
  // The panel is set and taller than 1 unit.
  bool IsActive() const;
};
