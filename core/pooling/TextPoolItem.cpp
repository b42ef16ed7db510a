/*
 * Looks up the label once on creation, then restores its alpha before hiding the object.
 */
#include "core/pooling/TextPoolItem.h"

void TextPoolItem::OnCreate() {
  _text = eng::Ref<eng::TextLabel>(GetComponentInChildren<eng::TextLabel>(true));
}

void TextPoolItem::PushToPool() {
  if (eng::TextLabel* text = _text.Get()) text->SetAlpha(1);
  Owner().SetActive(false);
}
