/*
 * Draws one stat in three independent steps, so a missing widget in one leaves the others working.
 * The bar and the number use the value as given; only the number's position is clamped.
 */
#include "presentation/labels/StatLineHandler.h"

#include <algorithm>
#include <string>

void StatLineHandler::SetData(int statValue, int changeValue) {
  UpdateFillBar(statValue);
  UpdateStatTextPosition(statValue);
  UpdateChangeText(changeValue);
}

void StatLineHandler::UpdateFillBar(int value) {
  eng::Image* bar = _fillBar.Get();
  if (!bar) return;
  bar->SetFillAmount(static_cast<float>(value) / 100.0f);
  // Up to 25 is low, 26 to 50 is middle, 51 and above is high.
  bar->SetColor(value < 26 ? _lowStatColor : value <= 50 ? _midStatColor : _highStatColor);
}

void StatLineHandler::UpdateStatTextPosition(int value) {
  if (eng::TextLabel* label = _statText.Get()) label->SetText(std::to_string(value));
  eng::Transform* t = _statTextTransform.Get();
  if (!t) return;
  // With the default settings 15 or less stays at x -85, 50 moves (50 - 15) * 3.95 = 138.25 to x
  // 53.25, and 100 would reach 250.75 but is held at 230.
  const float moved = std::max(0.0f, static_cast<float>(value) - _textMoveThreshold) * _textMoveMultiplier;
  eng::Vec3 p = t->LocalPosition();
  // std::clamp needs _textStartX to be no greater than _textEndX.
  p.x = std::clamp(_textStartX + moved, _textStartX, _textEndX);
  t->SetLocalPosition(p);
}

void StatLineHandler::UpdateChangeText(int change) {
  eng::TextLabel* label = _changeText.Get();
  if (!label) return;
  if (change > 0) {
    label->SetText("+" + std::to_string(change));
    label->SetColor(_positiveChangeColor);
  } else if (change == 0) {
    label->SetText("0");
    label->SetColor(_neutralChangeColor);
  } else {
    label->SetText(std::to_string(change));
    label->SetColor(_lowStatColor);
  }
}
