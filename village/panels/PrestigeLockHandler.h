#pragma once
// The lock overlay over a layer of the open building that is not yet
// available: a layer whose required building is not unlocked tells which
// building unlocks it, a layer above the player's prestige level tells the
// level that does; any other layer shows no overlay.
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class LayeredSelection;

class PrestigeLockHandler : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> _prestigeLockObject;
  eng::Ref<eng::Image> _prestigeVehicleImage;
  eng::Ref<eng::TextLabel> _prestigeLevelText, _prestigeLockText;
  eng::Ref<LayeredSelection> _selection;
  eng::AssetRef<TextSO> _unlocksAtTextSO, _unlocksTextSO;

  // Shows or hides the overlay for that layer of the selected building; an
  // index outside the building's layers hides it (reported unless negative).
  void ActivatePrestigeLock(int selectedIndex);
  // Fills and shows the overlay; without an icon for the layer it shows no
  // vehicle image (reported).
  void ShowLockOverlay(int prestigeLevel, int selectedIndex, bool isLockedByBuilding);
  void HideLockOverlay();
};
