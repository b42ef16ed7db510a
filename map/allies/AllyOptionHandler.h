#pragma once
// One ally row of the allies section: the kingdom's name, the bonus it adds
// to the attack chance and the toggle that calls it. The bonus is drawn once
// when the row is filled: 3 to 5 when the player is at least as populous as
// the ally, else 5 + 10 x the player's share of the ally's population.
#include <functional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "map/allies/KingdomGroup.h"

class AllyOptionHandler : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> _titleText;
  eng::Ref<eng::TextLabel> _additionAttackChanceText;
  eng::Ref<eng::Toggle> _toggle;
  std::pair<int, int> _highPowerBonusRange{3, 5};
  int _lowPowerBaseBonus = 5;
  float _lowPowerRatioMultiplier = 10;
  // The draw of a whole number from min up to max - 1 (tests set it).
  std::function<int(int, int)> RandomRange;

  void Init(const KingdomGroup& group);
  void CalculateAllyChance();
  void OnToggleClicked(bool on);
  void OnEnable() override;
  void OnDisable() override;
  KingdomFamily AllyFamily() const { return _allyFamily; }
  int AdditionChance() const { return _additionChance; }

 private:
  KingdomFamily _allyFamily = KingdomFamily::FREE_LAND;
  int _additionChance = 0;
  bool _counted = false;
};
