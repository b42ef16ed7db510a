#pragma once
// One customer slot of the new-order panel: its portrait, and the ring shown
// while it is the selected slot; a tap selects it.
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

class OrderHandler;

class OrderSelectionHelper : public eng::Component {
 public:
  eng::Ref<eng::Image> _characterSpriteImage;
  eng::Ref<eng::Image> _circleBG;
  eng::Ref<eng::SceneObject> _selectionBG;
  eng::Ref<OrderHandler> _orderHandler;
  int OrderIndex = 0;

  void SetIndex(int index) { OrderIndex = index; }
  void SetCharacterSprite(const eng::AssetRef<eng::Sprite>& sprite);
  void SetSelected(bool selected);
  // Selects this slot on the handler's new-order state.
  void OnClick();
};
