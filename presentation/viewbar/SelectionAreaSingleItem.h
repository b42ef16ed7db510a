#pragma once
// One button of the view bar: its lock state (icon, background, lock symbol,
// threshold text and the objects shown only while unlocked), whether it is
// the current view's button (lifted above the others with a larger icon)
// and its notification dot.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class SelectionAreaSingleItem : public eng::Component {
 public:
  static constexpr float kIconRestHeight = 65;
  static constexpr float kIconRestScale = 0.9f;
  static constexpr float kIconActiveHeight = 90;
  static constexpr float kIconActiveScale = 1.2f;
  static constexpr float kIconMoveSeconds = 0.2f;

  eng::Ref<eng::Canvas> canvas;
  eng::Ref<eng::Button> _mapStateButton;
  eng::Ref<eng::Image> iconImg;
  eng::Ref<eng::Image> buttonImage;
  eng::AssetRef<eng::Sprite> _selectedSprite;
  eng::AssetRef<eng::Sprite> _disabledSprite;
  eng::AssetRef<eng::Sprite> _lockedSprite;
  eng::AssetRef<eng::Sprite> iconNormal;
  eng::AssetRef<eng::Sprite> iconDisable;
  eng::Ref<eng::TextLabel> lockText;
  eng::Ref<eng::SceneObject> lockObject;
  std::vector<eng::Ref<eng::SceneObject>> UnlockObject;
  eng::Ref<eng::SceneObject> notificationObject;
  // Raised on every refresh as unlocked.
  eng::SceneEvent<> OnUnlock;
  int _defaultSortingOrder = 40;

  void SetInteractable(bool interactable);
  void UpdateIcon(bool isActive);
  void UpdateLockText(const std::string& text);
  void UpdateButtonLockState(bool isUnlocked);
  void ResetButtonVisuals();
  void SetActiveButton();
  void SetNotificationActive(bool active);
  bool IsNotificationActiveSelf() const;
  bool IsNotificationActiveInHierarchy() const;

 private:
  void MoveIcon(float height, float scale);
};
