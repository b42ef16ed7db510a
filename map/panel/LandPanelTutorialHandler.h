#pragma once
// The one-time tutorial card of the own-land panel: shown the first time the
// panel opens in a save ("LandPanelTutorial_HasBeenShown" in the save).
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class LandPanelTutorialHandler : public eng::Component {
 public:
  static constexpr const char* kShownKey = "LandPanelTutorial_HasBeenShown";

  eng::Ref<eng::SceneObject> panelTutorial;

  // Reports a missing card; hides the card.
  void OnCreate() override;
  // Shows the card once per save, unless the land panels use the first layout (0).
  void TryActivateTutorial();
  void ActivatePanel();
  // The card's close button: asks the castle tutorial to start, then hides the card.
  void CloseTutorialPanel();
};
