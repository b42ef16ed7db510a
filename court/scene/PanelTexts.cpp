/*
 * Looks panel texts up in the card content and attaches them to labels, with the button overload
 * passing its caption to the label overload.
 */
#include "court/scene/PanelTexts.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "presentation/labels/TextConverter.h"

eng::AssetRef<TextSO> PanelTexts::Text(const std::string& field) const {
  auto text = cards_.TextField(field);
  if (!text) eng::Log::Error("Game scene: the card content names no text for " + field);
  return text;
}

eng::TextLabel& PanelTexts::Bind(eng::TextLabel& label, const std::string& field) const {
  // With no text the label keeps what it showed and gets no TextConverter; Text has already
  // reported the field.
  const eng::AssetRef<TextSO> text = Text(field);
  if (!text) return label;
  label.Owner().AddComponent<TextConverter>().TextHolder = text;
  label.SetText(text->Text);
  return label;
}

eng::Button& PanelTexts::Bind(eng::Button& button, const std::string& field) const {
  if (auto* caption = button.GetComponentInChildren<eng::TextLabel>(true)) Bind(*caption, field);
  return button;
}
