/*
 * Weighs the player's total population against that of the kingdom holding a rival land and writes
 * the player's share into a label. The totals are read at each SetText call, so the figure moves
 * only when the label is enabled or a decision card closes.
 */
#include "map/labels/LandWinTextHandler.h"

#include <fmt/format.h>

#include "core/save/ResourceData.h"
#include "court/actions/ActionManager.h"
#include "map/lands/Land.h"
#include "map/lands/LandManager.h"

void LandWinTextHandler::OnCreate() {
  _myLand = GetComponent<Land>();
}

void LandWinTextHandler::OnEnable() {
  SetText();
  if (_subscribed) return;
  _subscribed = true;
  ActionManager::OnActionPopUpClosed->Add<&LandWinTextHandler::SetText>(this);
}

void LandWinTextHandler::OnDisable() {
  if (!_subscribed) return;
  _subscribed = false;
  ActionManager::OnActionPopUpClosed->Remove<&LandWinTextHandler::SetText>(this);
}

// 3000 against 1000 gives 3000 / 4000, written as "0.75". Testing the sum first keeps two kingdoms
// without people from dividing by zero.
std::string LandWinTextHandler::WinChanceText(double player, double enemy) {
  const double sum = player + enemy;
  return fmt::format("{:.2f}", sum <= 0 ? 0.0 : player / sum);
}

void LandWinTextHandler::SetText() {
  eng::TextLabel* label = _winText.Get();
  if (!label) return;
  const Land* land = _myLand.Get();
  const LandManager* lands = LandManager::RegisteredInstance();
  // A missing tile counts as free land, which keeps the label hidden.
  const KingdomFamily family = land ? land->KingdomFamily() : KingdomFamily::FREE_LAND;
  const bool shown = lands && lands->IsWinTextActive && family != KingdomFamily::DERADUR &&
                     family != KingdomFamily::FREE_LAND;
  label->Owner().SetActive(shown);
  if (!shown) return;
  label->SetText(WinChanceText(ResourceData::GetTotalPopulation(KingdomFamily::DERADUR),
                               ResourceData::GetTotalPopulation(family)));
}
