/*
 * Pushes the texts, sprite and visibility of one row into whichever widgets are assigned, and
 * keeps no copy of them. The value is written twice, the second time through RemoveTags for the
 * shadow.
 */
#include "court/ui/ValueChangeHandler.h"

#include <regex>

#include "engine/scene/SceneFunctions.h"

void ValueChangeHandler::SetDescription(const std::string& description) {
  if (auto* label = _descriptionText.Get()) label->SetText(description);
}

void ValueChangeHandler::SetTitle(const std::string& value) {
  if (auto* label = _titleText.Get()) label->SetText(value);
}

void ValueChangeHandler::SetValue(const std::string& value) {
  if (auto* label = _valueText.Get()) label->SetText(value);
  // Stripped so that a colour tag in the value cannot tint the shadow as well.
  if (auto* shadow = _valueShadowText.Get()) shadow->SetText(RemoveTags(value));
}

void ValueChangeHandler::SetIcon(eng::AssetRef<eng::Sprite> icon) {
  if (auto* image = _iconImage.Get()) image->SetSprite(std::move(icon));
}

void ValueChangeHandler::RemoveDescription() {
  if (auto* label = _descriptionText.Get()) eng::Destroy(label->Owner());
}

void ValueChangeHandler::HideBG() {
  if (auto* image = _bgImage.Get()) image->SetColor(eng::Color{0, 0, 0, 0});
}

void ValueChangeHandler::HideIcon() {
  if (auto* image = _iconImage.Get()) image->SetEnabled(false);
}

std::string ValueChangeHandler::RemoveTags(const std::string& text) {
  // The lazy match stops at the first ">", so "<b>+5</b>" becomes "+5"; a greedy one would remove
  // the whole text.
  static const std::regex kTag("<.*?>");
  return std::regex_replace(text, kTag, "");
}
