#pragma once
// A 0 to 100 stat bar with its value label and a signed change text, filled
// by the decision card's result (a member's stats) and by the map's relation
// display. Each step does nothing when its widgets are missing.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class StatLineHandler : public eng::Component {
 public:
  eng::Ref<eng::Image> _fillBar;
  eng::Ref<eng::TextLabel> _changeText;
  eng::Ref<eng::TextLabel> _statText;
  eng::Ref<eng::Transform> _statTextTransform;
  eng::Color _lowStatColor{1, 0.192f, 0.192f, 1};
  eng::Color _midStatColor{1, 0.45f, 0.192f, 1};
  eng::Color _highStatColor{0.251f, 0.741f, 0.192f, 1};
  eng::Color _positiveChangeColor{0.14f, 0.518f, 0.14f, 1};
  eng::Color _neutralChangeColor{0.5f, 0.5f, 0.5f, 1};
  float _textStartX = -85;
  float _textEndX = 230;
  float _textMoveThreshold = 15;
  float _textMoveMultiplier = 3.95f;

  // The bar, the value label's place and the change text.
  void SetData(int statValue, int changeValue);
  void UpdateFillBar(int value);
  void UpdateStatTextPosition(int value);
  void UpdateChangeText(int change);
};
