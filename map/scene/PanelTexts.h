#pragma once
// The interface texts of the map's panels as their builders use them: a text
// of the language files by key, a label showing it in the current language,
// and a button's caption label.
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "presentation/labels/TextConverter.h"
#include "presentation/localization/TextSO.h"
#include "presentation/scene/InterfaceTexts.h"

namespace panel_texts {

inline eng::AssetRef<TextSO> Text(const char* key) {
  return eng::Engine::Current().Resources().Load<TextSO>(std::string(InterfaceTexts::kResourcePrefix) + key);
}

// The label shows the text of the key in the current language.
inline eng::TextLabel& Localized(eng::TextLabel& label, const char* key) {
  if (const eng::AssetRef<TextSO> text = Text(key)) {
    label.Owner().AddComponent<TextConverter>().TextHolder = text;
    label.SetText(text->Text);
  }
  return label;
}

inline eng::TextLabel& CaptionOf(eng::Button& button) {
  return *button.GetComponentInChildren<eng::TextLabel>(true);
}

}  // namespace panel_texts
