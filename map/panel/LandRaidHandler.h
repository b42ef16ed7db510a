#pragma once
// The raid part of the selected-land panel: the level area on the player's
// lands, and the raid button on rival lands, which the land-panel layout in
// use keeps hidden; while enabled the button follows the board's raid count.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

class Land;

class LandRaidHandler : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> _raidButtonObject;
  eng::Ref<eng::SceneObject> _levelArea;
  eng::Ref<eng::Button> _raidButton;
  eng::Ref<eng::TextLabel> _raidButtonText;

  void OnEnable() override;
  void OnDisable() override;

  // The level area and the raid button for the selected land.
  void SetLevelArea(const Land* land);
  void SetRaidButton(const Land* land);
  // Pressable with raids left; "Raid (<count>)".
  void RefreshRaidButton();
};
