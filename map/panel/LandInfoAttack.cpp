/*
 * Writes each text to two labels, one on the button and one on the panel, so both agree; unset
 * labels are skipped.
 */
#include "map/panel/LandInfoAttack.h"

namespace {

void Write(const eng::Ref<eng::TextLabel>& label, const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

void LandInfoAttack::SetAttackText(const std::string& text) {
  Write(_attackTextBtn, text);
  Write(_attackTextPanel, text);
}

void LandInfoAttack::SetChanceText(const std::string& text) {
  Write(_chanceTextBtn, text);
  Write(_chanceTextPanel, text);
}
