/*
 * Fills one option row of the diplomacy panel and keeps its press and countdown in step with the
 * cooldowns. Init stores the option in SelectedButton, which the other methods read, then writes
 * the texts, hooks the click and sets the first state. From then on OnUpdate reads the running
 * timers and calls UpdateInteractionState only when a countdown appears or disappears. Money and
 * population changes, cooldown and affordability are asked from DiplomacyHandler, so the row holds
 * no rules of its own.
 */
#include "map/diplomacy/DiplomacyOptionHandler.h"

#include <fmt/format.h>

#include <cmath>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "core/time/PlayTimeManager.h"
#include "core/util/Utility.h"
#include "map/diplomacy/DiplomacyHandler.h"
#include "map/panel/LandCanvasHandler.h"

namespace {

std::string TextOf(const eng::AssetRef<TextSO>& text) {
  return text ? text->Text : std::string();
}

// "<color=#4FFF3B>+50</color> word" for a gain, "<color=#FF4042>-50</color> word" for a cost.
std::string ChangeText(double change, const eng::AssetRef<TextSO>& word) {
  // A zero change gives an empty text, which GetFormattedText leaves out of the label together
  // with its spaces.
  if (change == 0) return {};
  const bool gain = change > 0;
  // Only a gain gets its sign here; a cost is passed on as a negative number and brings its own
  // minus.
  return std::string("<color=") +
         (gain ? DiplomacyOptionHandler::kGainColor : DiplomacyOptionHandler::kCostColor) + ">" +
         (gain ? "+" : "") + Utility::FormatCash(change) + "</color> " + TextOf(word);
}

KingdomFamily SelectedKingdom() {
  const LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance();
  const Land* land = panel ? panel->GetSelectedLand() : nullptr;
  // With no panel or no selected land the answer is FREE_LAND, so the affordability check still
  // gets a family to work with.
  return land ? land->KingdomFamily() : KingdomFamily::FREE_LAND;
}

}  // namespace

void DiplomacyOptionHandler::Init(const ButtonAction& option) {
  SelectedButton = option;
  const ButtonActionSO* data = option.Data.get();
  if (!data) return;
  if (eng::TextLabel* label = _optionText.Get()) label->SetText(GetFormattedText());
  // The percent sign stands before the number: a chance of 40 reads "%40" and then the chance
  // word. An option without a chance clears the label, so no earlier text stays on it.
  if (eng::TextLabel* chance = _chanceText.Get())
    chance->SetText(data->HasChance ? fmt::format("%{0} {1}", data->Chance, TextOf(_buttonChanceSO))
                                    : std::string());
  // A rewarded option gets no listener here, so a press on it does not reach OnClicked through
  // this method.
  if (!data->IsRewarded)
    if (eng::Button* button = _button.Get())
      button->OnClick.AddListener<&DiplomacyOptionHandler::OnClicked>(this);
  UpdateInteractionState();
}

void DiplomacyOptionHandler::OnClicked() {
  DiplomacyHandler* handler = _diplomacyHandler.Get();
  if (!handler) return;
  // The vassal flag wins over the stored option: such a row starts the vassal attempt and
  // SelectedButton is not passed on.
  if (vassal)
    handler->VassalButton();
  else
    handler->OnDiplomacyOptionClicked(SelectedButton);
}

double DiplomacyOptionHandler::GetMoneyCost() const {
  return SelectedButton.Data ? DiplomacyHandler::MoneyChangeOf(*SelectedButton.Data) : 0;
}

std::string DiplomacyOptionHandler::GetMoneyText() const {
  const double change = GetMoneyCost();
  if (change == 0) return {};
  const bool gain = change > 0;
  // The sign has to stand before the dollar, so the amount is formatted without its own: -50 gives
  // "-$" followed by the text for 50.
  return std::string("<color=") + (gain ? kGainColor : kCostColor) + ">" + (gain ? "+$" : "-$") +
         Utility::FormatCash(std::abs(change)) + "</color>";
}

std::string DiplomacyOptionHandler::GetPopulationText() const {
  return SelectedButton.Data
             ? ChangeText(DiplomacyHandler::GetPopulationChange(*SelectedButton.Data), _buttonPopulationSO)
             : std::string();
}

std::string DiplomacyOptionHandler::GetRelationText() const {
  return SelectedButton.Data ? ChangeText(SelectedButton.Data->RelationChange, _buttonRelationSO)
                             : std::string();
}

std::string DiplomacyOptionHandler::GetFormattedText() const {
  std::string text = (SelectedButton.Data ? SelectedButton.Data->description : std::string()) + "\n";
  for (const std::string& part : {GetMoneyText(), GetPopulationText(), GetRelationText()})
    if (!part.empty()) text += part + "      ";
  return text;
}

void DiplomacyOptionHandler::UpdateInteractionState() {
  const ButtonActionSO* data = SelectedButton.Data.get();
  if (!data) return;
  // The cooldown is checked before the money and the relation, so a running one blocks the press
  // even when the player could afford the option.
  if (DiplomacyHandler::IsCooldownRunning(*data)) {
    _isTimerActive = true;
    SetButtonAppearance(false, true);
    return;
  }
  _isTimerActive = false;
  SetButtonAppearance(DiplomacyHandler::IsAffordable(*data, SelectedKingdom()), false);
}

// Sets the press, the dimming and both icons together, so they cannot disagree. A blocked row
// drops to kDimmedAlpha and hides the rewarded icon; the cooldown object has its own flag, because
// a row that is merely too expensive is dimmed without it.
void DiplomacyOptionHandler::SetButtonAppearance(bool interactable, bool showCooldown) {
  if (eng::Button* button = _button.Get()) button->SetInteractable(interactable);
  if (eng::CanvasGroup* group = _canvasGroup.Get()) {
    group->SetAlpha(interactable ? 1 : kDimmedAlpha);
    group->SetInteractable(interactable);
  }
  if (eng::SceneObject* icon = _rewardedIcon.Get()) icon->SetActive(interactable);
  if (eng::SceneObject* cooldown = _cooldownObject.Get()) cooldown->SetActive(showCooldown);
}

eng::RectTransform* DiplomacyOptionHandler::ChanceRectTransform() const {
  const eng::TextLabel* chance = _chanceText.Get();
  // Null when the label is not set or its object carries another kind of transform, so callers
  // must check the result.
  return chance ? dynamic_cast<eng::RectTransform*>(&chance->Owner().GetTransform()) : nullptr;
}

void DiplomacyOptionHandler::OnUpdate() {
  const ButtonActionSO* data = SelectedButton.Data.get();
  if (!data) return;
  // The last frame's state is kept before the reset, so the comparison at the end can tell a
  // change from a steady state.
  const bool shownBefore = _cooldownShown;
  _cooldownShown = false;
  const GameData* game = GlobalVariables::GameData.Get().get();
  const TimeData* time = game ? game->Time.get() : nullptr;
  const PlayTimeManager* timers = PlayTimeManager::RegisteredInstance();
  if (time && timers) {
    std::string remaining;
    // The first match wins: an option that uses both the money and the recruit timer shows the
    // money time while both run, and the recruit time once the money counter stops.
    if (data->IsMoneyTimer && time->IsMoneyCounterActive)
      remaining = timers->GetRemaningMoneyTime();
    else if (data->IsPopulationTimer && time->IsPopulationCounterActive)
      remaining = timers->GetRemaningPopulationTime();
    else if (data->IsRecruitTimer && time->IsRecruitCounterActive)
      remaining = timers->GetRemaningRecruitTime();
    // An empty time text counts as no countdown, even while the counter is still marked active.
    if (!remaining.empty()) {
      if (eng::TextLabel* label = _cooldownText.Get()) label->SetText(remaining);
      _cooldownShown = true;
    }
  }
  // A cooldown begun or ended since the last frame: the press and the countdown follow.
  if (shownBefore != _cooldownShown) UpdateInteractionState();
}
