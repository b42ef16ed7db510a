#pragma once
// The attack block of the selected-land panel: the attack button's words and
// the chance (or price) line, each written on the button and on the panel.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"

class LandInfoAttack : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> _attackTextBtn;
  eng::Ref<eng::TextLabel> _attackTextPanel;
  eng::Ref<eng::TextLabel> _chanceTextBtn;
  eng::Ref<eng::TextLabel> _chanceTextPanel;

  void SetAttackText(const std::string& text);
  void SetChanceText(const std::string& text);
};
