/*
 * Turns a click on a slot into a SelectOrder call carrying the slot's index, and applies portrait
 * and ring changes to the widgets; an unset reference skips that step.
 */
#include "village/orders/OrderSelectionHelper.h"

#include "village/orders/OrderHandler.h"
#include "village/orders/OrderNew.h"

void OrderSelectionHelper::SetCharacterSprite(const eng::AssetRef<eng::Sprite>& sprite) {
  if (eng::Image* image = _characterSpriteImage.Get()) image->SetSprite(sprite);
}

void OrderSelectionHelper::SetSelected(bool selected) {
  if (eng::SceneObject* ring = _selectionBG.Get()) ring->SetActive(selected);
}

void OrderSelectionHelper::OnClick() {
  OrderHandler* handler = _orderHandler.Get();
  if (OrderNew* state = handler ? handler->NewState.Get() : nullptr) state->SelectOrder(OrderIndex);
}
