#pragma once
// The income plate of a family member's tree node: a label with the member's
// money per second (boosted, a loss divided by the boost) and, on every
// income tick of the kingdom's own timer, a floating money text rising from
// it, with a second text in the boost colour while the boost is on. The
// floating texts come from the INCOME_TEXT pool and go back to it.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"

class Character;
class IncomeGenerator;

class IncomeTextHandler : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> _text;
  eng::Ref<eng::TextLabel> _textShadow;
  float _animationTime = 0.9f;
  float _moveDistance = 12;
  std::string _positiveColor = "#4BD421";
  std::string _negativeColor = "#E31B15";
  std::string _boostColor = "#BF36F3";

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateIncomeText();
  // The label, and the shadow label as "<color=black>" + label + "</color>".
  void SetText(const std::string& text);
  void GenerateFloatingIncomeText();
  void CreateAndAnimateText(int value, const std::string& colorCode, float offset);
  void AnimateText(eng::SceneObject& object, eng::TextLabel& text);

 private:
  float Boost() const;

  eng::Ref<IncomeGenerator> _generator;
  eng::Ref<Character> _character;
  eng::Ref<Character> subscribedCharacter_;
};
