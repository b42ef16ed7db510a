#pragma once
// The two-way switch between the family tree and the world map (offered by a
// teaser card). From the family tree it brings the map's next card within
// 3 s, shows the map and, 0.1 s later, focuses the camera on the decision
// engine's selected land; from the map it brings the family's next card
// within 3 s and shows the family tree. Either way it then hides itself.
// SwitchedActivated is set when the player used it, so that the view it
// leads to does not bring its next card forward because of a notification
// dot (the decision engine clears it on entering the family or map view).
#include <functional>
#include "core/neighbours/SceneHook.h"

#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class SwitchButtonHandler : public eng::Component {
 public:
  static constexpr float kNextCardSeconds = 3;
  static constexpr float kLandFocusDelay = 0.1f;

  static inline eng::ProcessStatic<bool> SwitchedActivated{false};

  eng::Ref<eng::Button> _button;
  eng::Ref<eng::TextLabel> _buttonText;
  eng::AssetRef<TextSO> _gotoMap;      // the label that offers the map
  eng::AssetRef<TextSO> _gotoKingdom;  // the label that offers the kingdom

  // The decision engine's timers of the family and the map views and the
  // transform of its selected land (null when none); the court installs them.
  SceneHook<void(float)> SetTimeCounter{"SwitchButtonHandler.SetTimeCounter"};
  SceneHook<void(float)> SetMapTimeCounter{"SwitchButtonHandler.SetMapTimeCounter"};
  SceneHook<eng::Transform*()> SelectedLandTransform{"SwitchButtonHandler.SelectedLandTransform"};

  void OnEnable() override;
  void OnDisable() override;
  void OnClick();
};
