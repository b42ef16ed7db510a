#pragma once
// The lock marker over a Locked building: the building's shown name (its
// text asset, rewritten at every language change) with the clickable look
// (the building waits for its tap) or the locked look, and the lock area's
// sign: the unlock sprite once the building is clickable, the lock sprite
// before, both at double scale.
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class BuildingUnlockUIHandler : public eng::Component {
 public:
  static constexpr float IconScale = 2;

  eng::Ref<eng::TextLabel> _nameText;
  eng::Ref<eng::SceneObject> _clickableLook;
  eng::Ref<eng::SceneObject> _lockedLook;
  eng::Ref<eng::SpriteRenderer> _lockAreaSprite;
  eng::AssetRef<TextSO> _buildingName;
  eng::AssetRef<eng::Sprite> _lockSprite, _unlockSprite;

  void OnStart() override;
  void OnDestroy() override;
  // The name label shows the name's text in the current language.
  void SetDisplayText();
  // The looks and the lock sign for the clickable flag; the given name
  // stands in for a building without a name text.
  void SetUI(bool clickable, const std::string& buildingName);

 private:
  bool subscribed_ = false;
};
