/*
 * Fills one ally row and passes its bonus to the land panel when the toggle changes. Init draws
 * the bonus once, and OnToggleClicked later adds or takes back that same stored number. _counted
 * remembers whether the panel holds it now, so the two stay in step.
 */
#include "map/allies/AllyOptionHandler.h"

#include <fmt/format.h>

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/KingdomFamilyExtensions.h"
#include "engine/random/Random.h"
#include "map/panel/LandCanvasHandler.h"

void AllyOptionHandler::OnEnable() {
  if (eng::Toggle* toggle = _toggle.Get())
    toggle->OnValueChanged.AddListener<&AllyOptionHandler::OnToggleClicked>(this);
}

void AllyOptionHandler::OnDisable() {
  if (eng::Toggle* toggle = _toggle.Get())
    toggle->OnValueChanged.RemoveListener<&AllyOptionHandler::OnToggleClicked>(this);
}

void AllyOptionHandler::Init(const KingdomGroup& group) {
  _allyFamily = group.Family;
  if (eng::TextLabel* title = _titleText.Get())
    title->SetText(KingdomFamilyExtensions::GetDisplayName(_allyFamily));
  // Must run before the label is set, which prints the number drawn here.
  CalculateAllyChance();
  if (eng::TextLabel* bonus = _additionAttackChanceText.Get())
    bonus->SetText(fmt::format("+{0}% Chance", _additionChance));
  _counted = false;
  // Switched off without notifying, so resetting the row does not send the panel a change.
  if (eng::Toggle* toggle = _toggle.Get()) toggle->SetIsOnWithoutNotify(false);
}

void AllyOptionHandler::CalculateAllyChance() {
  const GameData* game = GlobalVariables::GameData.Get().get();
  const double ally = game && game->Map ? game->Map->GetTotalPopulation(_allyFamily) : 0;
  const double player = ResourceData::GetTotalPopulation(KingdomFamily::DERADUR);
  // Without a population there is nothing to divide by; the row gets the low end of the range.
  if (ally <= 0) {
    _additionChance = _highPowerBonusRange.first;
    return;
  }
  const float ratio = static_cast<float>(player / ally);
  if (ratio >= 1) {
    const int min = _highPowerBonusRange.first;
    // The draw leaves out its upper end, so 3 to 5 is asked as 3 and 6.
    const int max = _highPowerBonusRange.second + 1;
    _additionChance = RandomRange ? RandomRange(min, max) : eng::Random::Range(min, max);
    return;
  }
  // The cast drops the fraction: a ratio of 0.58 gives 5 + 5 = 10.
  _additionChance = _lowPowerBaseBonus + static_cast<int>(_lowPowerRatioMultiplier * ratio);
}

void AllyOptionHandler::OnToggleClicked(bool on) {
  // A toggle set again to the state it has adds or takes nothing.
  if (on == _counted) return;
  _counted = on;
  if (LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance())
    panel->SetAllyIncreaseChance(on ? _additionChance : -_additionChance);
}
