#pragma once
// The encounter button of the village screen: it shows the icon of the
// incident that stopped a mover while the mover waits for the player's tap.
// Pressing it does nothing; the player taps the mover itself.
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class EncountersUIController : public Singleton<EncountersUIController> {
 public:
  eng::Ref<eng::Button> _encounterButton;
  eng::Ref<eng::Image> _encounterButtonImage;

  void OnStart() override;
  void OnDestroy() override;

  // Shows or hides the button's object.
  void ShowEncounterButton(bool show);
  void SetEncounterButtonImage(eng::AssetRef<eng::Sprite> sprite);
  void EncounterButtonOnClick() {}
  bool IsEncounterButtonShown() const;
};
