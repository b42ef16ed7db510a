/*
 * Follows the language loader from creation to destruction rather than while enabled, so a
 * language load rewrites the label of a disabled component too.
 */
#include "presentation/labels/TextConverter.h"

#include "engine/scene/SceneObject.h"
#include "presentation/localization/LocalizationLoader.h"

void TextConverter::OnCreate() {
  _textLabel = eng::Ref<eng::TextLabel>(Owner().GetComponent<eng::TextLabel>());
  LocalizationLoader::OnLoad->Add<&TextConverter::Refresh>(this);
}

void TextConverter::OnEnable() {
  Refresh();
}

void TextConverter::OnDestroy() {
  // Pairs with the Add in OnCreate; without it the loader would keep calling a destroyed object.
  LocalizationLoader::OnLoad->Remove<&TextConverter::Refresh>(this);
}

void TextConverter::Refresh() {
  const TextSO* text = UseAB && Variant_1 ? Variant_1.get() : TextHolder.get();
  eng::TextLabel* label = _textLabel.Get();
  if (text && label) label->SetText(text->Text);
}
