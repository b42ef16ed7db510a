/*
 * Copies a king's record into the panel's widgets one by one. Write and the portrait chain skip
 * whatever is not set or found, so a gap in one place does not stop the rest.
 */
#include "map/panel/LandInfoEnemy.h"

#include <string>

#include "court/portraits/IconGenerator.h"

namespace {

void Write(const eng::Ref<eng::TextLabel>& label, const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

void LandInfoEnemy::SetKingData(const CharacterData& king) {
  if (eng::Image* icon = _enemyIcon.Get())
    if (const IconGenerator* icons = IconGenerator::RegisteredInstance())
      if (const IconGenerator::IconRef set = icons->GetIconByIndex(king.IconIndex, king.IsMale))
        icon->SetSprite(set->OldSprite);
  const std::string name = king.Name.value_or("");
  // Without a space find returns npos and the whole name stays: "Ann Lee" becomes "Ann", and "Ann"
  // stays "Ann".
  Write(_enemyName, name.substr(0, name.find(' ')));
  Write(_enemyAge, "");
  const CharacterStat* stat = king.Stat.get();
  Write(_enemyIQ, std::to_string(stat ? stat->IQPower : 0));
  Write(_enemyInfluence, std::to_string(stat ? stat->InfluencePower : 0));
  Write(_enemyMilitary, std::to_string(stat ? stat->MilitaryPower : 0));
}
