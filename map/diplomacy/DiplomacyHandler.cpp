/*
 * Runs a diplomatic deal from the list to its result. Opening the page picks a list by the
 * relation to the selected land's kingdom and builds option rows that point back here. A click
 * passes CanApply, then ApplyOption works out the amounts, rolls, writes to the shared game data
 * and only then draws the outcome view, because that view reads the new totals and relation. The
 * selected land is looked up from the panel at each step rather than stored, so every step has to
 * cope with there being none.
 */
#include "map/diplomacy/DiplomacyHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/neighbours/IIncomeManager.h"
#include "core/neighbours/IMissionManager.h"
#include "core/neighbours/IPopulationManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/KingdomFamilyExtensions.h"
#include "core/util/Utility.h"
#include "court/family/CharacterImageClickHandler.h"
#include "court/family/FamilyTreeManager.h"
#include "court/ui/ValueChangeHandler.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/ui/LayoutGroup.h"
#include "map/diplomacy/DiplomacyOptionHandler.h"
#include "map/diplomacy/LandCanvasDiplomacyTutorial.h"
#include "map/diplomacy/LandRelationHandler.h"
#include "map/lands/LandColorController.h"
#include "map/panel/LandCanvasHandler.h"
#include "presentation/labels/StatLineHandler.h"

namespace {

// Gives a plain pointer that may be null, so callers test it before use.
GameData* Game() {
  return GlobalVariables::GameData.Get().get();
}

// Null when either the game data or its map is absent, which lets callers make one test for both.
MapData* Map() {
  GameData* game = Game();
  return game ? game->Map.get() : nullptr;
}

std::string TextOf(const eng::AssetRef<TextSO>& text) {
  return text ? text->Text : std::string();
}

void Write(const eng::Ref<eng::TextLabel>& label, const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
}

// Every child of the object but `keep` is destroyed (hidden at once, gone at the frame's end).
void DestroyChildren(const eng::Ref<eng::SceneObject>& parent, const eng::SceneObject* keep = nullptr) {
  eng::SceneObject* p = parent.Get();
  if (!p) return;
  // The loop walks its own copy of the child list, so destroying objects cannot disturb the
  // iteration.
  const std::vector<eng::Transform*> children = p->GetTransform().Children();
  for (eng::Transform* child : children) {
    eng::SceneObject& object = child->Owner();
    if (&object == keep) continue;
    object.SetActive(false);
    eng::Destroy(object);
  }
}

// Gives null when the template or the parent is not set; callers then leave out that row or
// portrait.
eng::SceneObject* Place(const eng::AssetRef<eng::ObjectTemplate>& tpl,
                        const eng::Ref<eng::SceneObject>& parent) {
  eng::SceneObject* p = parent.Get();
  if (!tpl || !p) return nullptr;
  return &eng::Instantiate(*tpl, &p->GetTransform());
}

}  // namespace

// --- amounts ---

double DiplomacyHandler::MoneyChangeOf(const ButtonActionSO& option) {
  // Percentage is a plain factor on the current total: 2000 money with -0.1 gives -200. PerSec
  // uses at least kLeastPerSecond, so an income of 12 with a ratio of -10 gives 30 * -10 = -300.
  // Fixed leaves the switch and is worked out below.
  switch (option.MoneyType) {
    case DiplomacyPayType::Percentage:
      return ResourceData::GetTotalMoney(KingdomFamily::DERADUR) * option.MoneyPercentage;
    case DiplomacyPayType::PerSec: {
      const IIncomeManager* income = IIncomeManager::Current();
      const double perSecond = income ? income->GetIncomePerSecond() : 0;
      return std::max(perSecond, kLeastPerSecond) * option.MoneyPerSecRatio;
    }
    case DiplomacyPayType::Fixed:
      break;
  }
  const MapData* map = Map();
  // Land level 1, or no map at all, takes the first figure and every other level takes the stage 2
  // figure. The balance ratio scales Fixed amounts only: 500 with a ratio of 2 gives 1000.
  const bool firstStage = !map || map->GetLandLevelInt() == 1;
  const GameData* game = Game();
  const double balance = game ? game->DiplomacyBalanceRatio : 1;
  return (firstStage ? option.MoneyChange : option.MoneyChangeStage2) * balance;
}

// Works like the money version with the same lower limit per second, but its fixed figure is the
// same at every land level.
double DiplomacyHandler::GetPopulationChange(const ButtonActionSO& option) {
  switch (option.PopulationType) {
    case DiplomacyPayType::Percentage:
      return ResourceData::GetTotalPopulation(KingdomFamily::DERADUR) * option.PopulationPercentage;
    case DiplomacyPayType::PerSec: {
      const IPopulationManager* population = IPopulationManager::Current();
      const double perSecond = population ? population->GetPopulationPerSecond() : 0;
      return std::max(perSecond, kLeastPerSecond) * option.PopulationPerSecRatio;
    }
    case DiplomacyPayType::Fixed:
      break;
  }
  const GameData* game = Game();
  return option.PopulationChange * (game ? game->DiplomacyBalanceRatio : 1);
}

// --- usability ---

bool DiplomacyHandler::IsCooldownRunning(const ButtonActionSO& option) {
  const GameData* game = Game();
  const TimeData* time = game ? game->Time.get() : nullptr;
  if (!time) return false;
  // An option is held back only by the timers it flags itself; with none flagged it is never on
  // cooldown. Missing time data counts as no cooldown.
  return (option.IsMoneyTimer && time->IsMoneyCounterActive) ||
         (option.IsPopulationTimer && time->IsPopulationCounterActive) ||
         (option.IsRecruitTimer && time->IsRecruitCounterActive);
}

bool DiplomacyHandler::IsAffordable(const ButtonActionSO& option, KingdomFamily kingdom) {
  const MapData* map = Map();
  // Without a map the relation counts as 0, so an option whose condition is above 0 is refused.
  const int relation = map ? map->GetKingdomRelation(kingdom) : 0;
  // The money change is signed, so the absolute value turns a cost of -200 into the 200 to be
  // held.
  return relation >= option.RelationCondition && ResourceData::IsAffordable(std::abs(MoneyChangeOf(option)));
}

bool DiplomacyHandler::CanApply(const ButtonActionSO& option) const {
  const Land* land = SelectedLand();
  // The order matters: the land is tested first because the last test reads its kingdom. Only the
  // first reason that holds is logged.
  const char* why = !land                       ? "no land is selected"
                    : IsCooldownRunning(option) ? "one of its cooldowns runs"
                    : !IsAffordable(option, land->KingdomFamily())
                        ? "the relation or the money does not reach it"
                        : nullptr;
  if (!why) return true;
  eng::Log::Warning(fmt::format("The diplomatic option {} is refused: {}.", option.localizationKey, why),
                    this);
  return false;
}

// --- the list ---

Land* DiplomacyHandler::SelectedLand() const {
  const LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance();
  return panel ? panel->GetSelectedLand() : nullptr;
}

// True also proves that the tutorial reference is set, which lets callers use it without a test of
// their own.
bool DiplomacyHandler::TutorialRuns() const {
  const LandCanvasDiplomacyTutorial* tutorial = _diplomacyTutorial.Get();
  return tutorial && tutorial->IsTutorialActive();
}

void DiplomacyHandler::OnDiplomacyButtonPressed() {
  const Land* land = SelectedLand();
  const MapData* map = Map();
  if (!land || !map) return;
  if (eng::SceneObject* panel = _diplomacyPanel.Get()) panel->SetActive(true);
  DestroyChildren(_optionParent);
  // The old rows were just destroyed, so their handlers must leave the list before the new ones
  // are added.
  options_.clear();
  const LandRelationLevel level =
      LandRelationHandler::GetLandRelationLevel(map->GetKingdomRelation(land->KingdomFamily()));
  std::vector<ButtonAction>& list = level == LandRelationLevel::Enemy     ? LowDiplomacyActions
                                    : level == LandRelationLevel::Neutral ? MiddleDiplomacyActions
                                                                          : HighDiplomacyActions;
  if (TutorialRuns() && tutorialDiplomacyAction.Data && !list.empty()) list.front() = tutorialDiplomacyAction;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const ButtonAction& option = list[i];
    // Entries without data or without a usable row are passed over, so a position in options_ can
    // be lower than the position in the action list.
    if (!option.Data) continue;
    eng::SceneObject* row =
        Place(option.Data->IsRewarded ? _rewardedOptionTemplate : _optionTemplate, _optionParent);
    DiplomacyOptionHandler* handler = row ? row->GetComponent<DiplomacyOptionHandler>() : nullptr;
    if (!handler) continue;
    // The back reference and the vassal mark are set before Init so that both are in place when it
    // runs.
    handler->_diplomacyHandler = this;
    // The middle list's fourth option is the vassal attempt: its row is the vassal button.
    handler->vassal = level == LandRelationLevel::Neutral && i == kVassalIndex;
    handler->Init(option);
    options_.emplace_back(handler);
  }
  // The layout is rebuilt once, after all the rows exist.
  if (eng::SceneObject* parent = _optionParent.Get()) eng::RebuildLayouts(parent->GetTransform());
}

// --- applying ---

int DiplomacyHandler::Draw() {
  // Both sources are asked for 0 up to 99, since the upper bound is left out. A set RandomRange
  // replaces the engine's generator and makes the roll predictable.
  return RandomRange ? RandomRange(0, 100) : eng::Random::Range(0, 100);
}

// The resource calls take amounts to deduct, so the signs are turned: a change of -200 deducts
// 200, and a gain of 300 is passed as -300.
void DiplomacyHandler::ApplyChanges(double money, double population) const {
  ResourceData::DeductMoneyAmountProportionally(KingdomFamily::DERADUR, -money);
  ResourceData::DeductPopulationAmountProportionally(KingdomFamily::DERADUR, -population);
}

// Runs for failed attempts too. The count is written before the missions are checked, so that the
// check comes after this call is recorded.
void DiplomacyHandler::CountCall(const Land& land) const {
  if (MapData* map = Map()) map->SetDiplomaticCallCount(land.LandID());
  if (IMissionManager* missions = IMissionManager::Current()) missions->CheckMissionProgress(false);
}

void DiplomacyHandler::OnDiplomacyOptionClicked(const ButtonAction& action) {
  if (!action.Data) return;
  if (!CanApply(*action.Data)) {
    // The tutorial goes on to its next step, so that a refused press never holds the player behind it.
    if (TutorialRuns() && tutorialDiplomacyAction.Data) _diplomacyTutorial->DeactivateTutorial();
    return;
  }
  ApplyOption(action);
}

// Checks only that the data, land and map exist; relation, money and cooldowns are the caller's
// concern.
void DiplomacyHandler::ApplyOption(const ButtonAction& action) {
  const ButtonActionSO* option = action.Data.get();
  Land* land = SelectedLand();
  MapData* map = Map();
  if (!option || !land || !map) return;
  const KingdomFamily kingdom = land->KingdomFamily();
  // Both amounts are fixed before anything is written, so percentage options are worked out from
  // the totals before the deal.
  double money = MoneyChangeOf(*option);
  double population = GetPopulationChange(*option);
  std::string description = GetDescriptionText(option->OutcomeText);
  // The roll fails when the draw is above Chance: with 50, draws 0 to 50 succeed and 51 to 99
  // fail. An option without a chance does not draw at all. Failure swaps the text and clears both
  // amounts, but leaves the relation change and the cooldowns below in force.
  if (option->HasChance && option->Chance < static_cast<float>(Draw())) {
    description = GetDescriptionText(TextOf(option->FailText));
    money = 0;
    population = 0;
  }
  ApplyChanges(money, population);
  map->SetKingdomRelation(kingdom, map->GetKingdomRelation(kingdom) + option->RelationChange);
  // Flags are only ever raised here, so an option that lacks a timer does not stop one that is
  // already running.
  if (GameData* game = Game(); game && game->Time) {
    if (option->IsMoneyTimer) game->Time->IsMoneyCounterActive = true;
    if (option->IsPopulationTimer) game->Time->IsPopulationCounterActive = true;
    if (option->IsRecruitTimer) game->Time->IsRecruitCounterActive = true;
  }
  // This must follow the writes above, since the view reads the totals and the relation afresh.
  // The casts cut decimals, so -150.7 is shown as -150.
  DisplayOutcome(static_cast<int>(money), static_cast<int>(population), option->RelationChange, description);
  if (LandRelationHandler* bar = _landRelationHandler.Get()) bar->SetRelationUI();
  CountCall(*land);
  // Any option applied while the tutorial runs ends it, not only the tutorial's own.
  if (TutorialRuns() && tutorialDiplomacyAction.Data) _diplomacyTutorial->DeactivateTutorial();
}

void DiplomacyHandler::VassalButton() {
  // The size is tested first, because reading index 3 of a shorter list would be out of bounds.
  if (MiddleDiplomacyActions.size() <= kVassalIndex || !MiddleDiplomacyActions[kVassalIndex].Data) {
    eng::Log::Error("VassalButton cannot find its action at index 3 in MiddleDiplomacyActions.", this);
    return;
  }
  const ButtonActionSO& option = *MiddleDiplomacyActions[kVassalIndex].Data;
  Land* land = SelectedLand();
  MapData* map = Map();
  if (!land || !map) return;
  const KingdomFamily kingdom = land->KingdomFamily();
  // The limit itself counts as a success, so draws 0 to 20 win, which is 21 of the 100 possible
  // values.
  const bool success = Draw() <= kVassalChance;
  double income = 0;
  // Money moves only on success; income stays 0 otherwise, which also leaves the money line out of
  // the outcome view.
  if (success) {
    income = MoneyChangeOf(option);
    ApplyChanges(income, 0);
  }
  // The sentence is joined from a lead text, the coloured kingdom name and an ending chosen by the
  // result, so it needs no "_" replacement.
  const std::string description = TextOf(_rulerOfTextSO) + GetKingdomColoredName(kingdom) +
                                  TextOf(success ? _rulerOfSuccessTextSO : _rulerOfFailTextSO);
  map->SetKingdomRelation(kingdom, map->GetKingdomRelation(kingdom) + option.RelationChange);
  DisplayOutcome(static_cast<int>(income), 0, option.RelationChange, description);
  if (LandRelationHandler* bar = _landRelationHandler.Get()) bar->SetRelationUI();
  CountCall(*land);
}

// --- texts ---

std::string DiplomacyHandler::GetKingdomColoredName(KingdomFamily kingdom) {
  // The map's own colour for the kingdom is preferred; the general kingdom colour stands in when
  // no colour controller is registered.
  const LandColorController* colors = LandColorController::RegisteredInstance();
  const eng::Color color = colors ? colors->GetBackgroundColor(kingdom) : Utility::GetKingdomColor(kingdom);
  return "<b><color=" + Utility::GetHexaCode(color) + ">" + KingdomFamilyExtensions::GetDisplayName(kingdom) +
         "</color></b>";
}

std::string DiplomacyHandler::GetDescriptionText(const std::string& text) const {
  const Land* land = SelectedLand();
  if (!land) return text;
  const std::string name = GetKingdomColoredName(land->KingdomFamily());
  std::string out;
  // Each underscore is replaced, so a text with two of them names the kingdom twice. With no land
  // selected the text comes back unchanged, underscores included.
  for (const char c : text) {
    if (c == '_')
      out += name;
    else
      out += c;
  }
  return out;
}

// --- the outcome view ---

void DiplomacyHandler::CreateValueText(const std::string& description, int icon, const std::string& value,
                                       const std::string& title) {
  // A template without a ValueChangeHandler still leaves its placed row in the area, but nothing
  // is filled in.
  eng::SceneObject* row = Place(_valueTemplate, _descriptionArea);
  ValueChangeHandler* line = row ? row->GetComponent<ValueChangeHandler>() : nullptr;
  if (!line) return;
  if (description.empty())
    line->RemoveDescription();
  else
    line->SetDescription(description);
  // The index is not checked, so callers must pass 0 or 1.
  line->SetIcon(_actionIcons[static_cast<std::size_t>(icon)]);
  line->SetValue(value);
  line->SetTitle(title);
}

void DiplomacyHandler::DisplayOutcome(int incomeChange, int populationChange, int relationChange,
                                      const std::string& description) {
  const Land* land = SelectedLand();
  const MapData* map = Map();
  if (!land || !map) return;
  const KingdomFamily kingdom = land->KingdomFamily();
  if (eng::SceneObject* root = _outcomeRoot.Get()) root->SetActive(true);
  Write(_titleText, KingdomFamilyExtensions::GetDisplayName(kingdom));
  Write(_descriptionText, description);
  DestroyChildren(_portraitParent);
  // The description label's object is spared when the area is emptied, because the label is reused
  // for each outcome while the value rows are built anew.
  const eng::TextLabel* label = _descriptionText.Get();
  DestroyChildren(_descriptionArea, label ? &label->Owner() : nullptr);

  // A zero change gets no line. The value shows the total after the deal, coloured by its own
  // sign, while the change is coloured by the sign of the change: a gain of 500 on a total still
  // below zero is green beside a red total.
  if (incomeChange != 0) {
    const double total = ResourceData::GetTotalMoney(KingdomFamily::DERADUR);
    const std::string value = "<color=" + (total < 0 ? _redColorCode : _greenColorCode) + ">$" +
                              Utility::FormatCash(total) + "</color>";
    const std::string change = "<color=" + (incomeChange < 0 ? _redColorCode + ">" : _greenColorCode + ">+") +
                               Utility::FormatCash(incomeChange) + "$ " + TextOf(_moneyTextSO) + "</color>";
    CreateValueText(change, 0, value, TextOf(_totalMoneyTextSO));
  }
  if (populationChange != 0) {
    const double total = ResourceData::GetTotalPopulation(KingdomFamily::DERADUR);
    const std::string value = "<color=" + (total < 0 ? _redColorCode : _greenColorCode) + ">" +
                              Utility::FormatCash(total) + "</color>";
    const std::string change =
        "<color=" + (populationChange < 0 ? _redColorCode + ">" : _greenColorCode + ">+") +
        Utility::FormatCash(populationChange) + " " + TextOf(_populationTextSO) + "</color>";
    CreateValueText(change, 1, value, TextOf(_totalPopulationTextSO));
  }
  // The row receives the relation as already updated, together with the step that led to it.
  if (relationChange != 0)
    if (eng::SceneObject* row = Place(_relationTemplate, _descriptionArea))
      if (StatLineHandler* line = row->GetComponent<StatLineHandler>())
        line->SetData(map->GetKingdomRelation(kingdom), relationChange);

  const FamilyTreeManager* family = FamilyTreeManager::RegisteredInstance();
  // The player's king is placed first and the other kingdom's ruler second, both under the same
  // parent. Without a family tree the first portrait is given a null character.
  if (eng::SceneObject* portrait = Place(_portraitTemplate, _portraitParent))
    if (auto* click = portrait->GetComponent<CharacterImageClickHandler>())
      click->DisplayCharacter(family ? family->GetKingCharacter() : nullptr);
  if (eng::SceneObject* portrait = Place(_portraitTemplate, _portraitParent))
    if (auto* click = portrait->GetComponent<CharacterImageClickHandler>())
      click->DisplayCharacter(map->GetKingData(kingdom));
  // Rebuilt last, when the text and every row are in place.
  if (eng::SceneObject* area = _descriptionArea.Get()) eng::RebuildLayouts(area->GetTransform());
}

// --- the tutorial's targets ---

eng::RectTransform* DiplomacyHandler::GetFirstButtonTransform() const {
  // Null when no list has been built, when the first row is gone, or when its transform is not a
  // rectangle; the caller must test for it.
  const DiplomacyOptionHandler* first = options_.empty() ? nullptr : options_.front().Get();
  return first ? dynamic_cast<eng::RectTransform*>(&first->Owner().GetTransform()) : nullptr;
}

eng::RectTransform* DiplomacyHandler::GetFirstButtonHandTransform() const {
  // Uses the same first row as above, but asks its handler for the chance label's rectangle.
  const DiplomacyOptionHandler* first = options_.empty() ? nullptr : options_.front().Get();
  return first ? first->ChanceRectTransform() : nullptr;
}
