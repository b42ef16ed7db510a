// Cards that other parts of the game raise at once or queue, the teaser card
// of another view, and the choice of a new ruler when the throne is empty.
#include "core/neighbours/IBuildingFinder.h"
#include "core/neighbours/ILand.h"
#include "core/neighbours/ILandCanvasHandler.h"
#include "core/neighbours/ILandManager.h"
#include "core/neighbours/ILandOwner.h"
#include "core/neighbours/IMissionManager.h"
#include "core/neighbours/ITycoonManager.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/time/PopUpQuery.h"
#include "core/time/TimeManager.h"
#include "court/actions/ActionManager.h"
#include "court/actions/CardDraws.h"
#include "court/actions/GameQueries.h"
#include "court/actions/MemberEconomy.h"
#include "court/family/Character.h"
#include "court/family/CharacterTitles.h"
#include "court/family/FamilyTreeManager.h"
#include "court/selection/CharacterSelectionCanvasHandler.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/FrameClock.h"
#include "engine/tween/Tw.h"

namespace {

using game_queries::Game;
using game_queries::InState;

Character* King() {
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  return tree ? tree->GetKingCharacter() : nullptr;
}

}  // namespace

void ActionManager::RaiseKingAction(const eng::AssetRef<ActionSO>& action) {
  // While the throne is empty the card shows without a member.
  RaiseAction(action, King(), nullptr);
}

void ActionManager::RaiseAction(const eng::AssetRef<ActionSO>& action, Character* character,
                                eng::Transform* focusTarget) {
  // The selection is stored before PrepareNewCardUI runs and stays stored even when that refuses
  // the card. Option buttons read SelectedCharacter for their texts and click rules, so it has to
  // be set before the card appears.
  SelectedCharacter = character;
  SelectedAction = action;
  if (!PrepareNewCardUI()) return;
  // The camera's arrival shows the pop-up once more, 0.5 s later.
  if (focusTarget) FocusCamera(focusTarget);
  ShowActionPopUp();
  if (InState(GameStates::TREE_VIEW))
    if (TimeManager* time = TimeManager::RegisteredInstance()) time->StopTime();
}

void ActionManager::TriggerDebugAction(const eng::AssetRef<ActionSO>& action) {
  Character* king = King();
  // The king's transform is passed only in the tree view; in other states, or with no king, the
  // null target skips the camera move.
  RaiseAction(action, king, king && InState(GameStates::TREE_VIEW) ? &king->GetTransform() : nullptr);
}

// Queues a low-income card about the member who earns least; nothing is shown at once. Without a
// tree, a member or a card the call does nothing.
void ActionManager::RaiseLowPersonEvent() {
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  Character* member = tree ? tree->GetLowestIncomeChar() : nullptr;
  if (!member) return;
  const ActionContainer* entry = CardDraws::GetRandomAction(LowIncomeAction, ActionLevel::Level_1);
  if (!entry || !entry->Action) return;
  ActionQueueTree.push(TreeQueueContainer(entry->Action, eng::Ref<Character>(member), nullptr));
}

// The current state picks the queue: in the tree view the card goes to ActionQueueTree without a
// focus target, otherwise to ActionQueueTycoon with the carriage as target. Nothing is queued when
// the tutorial is bypassed.
void ActionManager::SetMissionActivationEvent() {
  if (const ITycoonTutorialManager* tutorial = ITycoonTutorialManager::Current();
      tutorial && tutorial->BypassTutorial())
    return;
  const eng::Ref<Character> king(King());
  if (InState(GameStates::TREE_VIEW)) {
    ActionQueueTree.push(TreeQueueContainer(_missionActivationEvent, king, nullptr));
    return;
  }
  // Stays null when there is no building finder, no carriage, or a carriage that is not a
  // component; the card is then queued with an empty target.
  eng::Component* carriage = nullptr;
  if (IBuildingFinder* buildings = IBuildingFinder::Current())
    carriage = dynamic_cast<eng::Component*>(buildings->GetBuildingByType(BuildingType::Carriage));
  ActionQueueTycoon.push(
      TreeQueueContainer(_missionActivationEvent, king, eng::Ref<eng::Component>(carriage)));
}

// Opens the village map once the resource tutorial is completed and the map is active, unless the
// save already has the village active. ActivateTycoon latches on the first success, so later calls
// return at once.
void ActionManager::SetTycoonActive() {
  if (ActivateTycoon) return;
  const GameData* game = Game();
  if (!game || !game->Tutorial) return;
  const TutorialData& tutorial = *game->Tutorial;
  if (tutorial.IsTycoonActive || !tutorial.IsResourceTutorialCompleted || !tutorial.IsMapActive) return;
  ActivateTycoon = true;
  if (ITycoonManager* village = ITycoonManager::Current()) village->SetMapActive(true);
}

void ActionManager::HighlightMissionTabs() {
  if (IMissionManager* missions = IMissionManager::Current()) missions->HighlightMissionTabs();
}

// The switch button is shown first and hidden again only when no card comes out. Each path that
// finds a card returns early, so reaching the last two lines means there is none.
eng::AssetRef<ActionSO> ActionManager::GetViewSwitchAction() {
  if (eng::SceneObject* button = _switchObject.Get()) button->SetActive(true);
  if (InState(GameStates::TREE_VIEW)) {
    SelectTargetLand();
    if (SelectedLand) {
      const ActionContainer* first = GetRandomMapAction(Tree_MapActionList);
      if (first && first->Action) {
        if (first->Action->TYPE != ActionType::ENEMY_ATTACK) return first->Action;
        const GameData* game = Game();
        const bool severalLands =
            game && game->Map && game->Map->GetKingdomTotalLandCount(KingdomFamily::DERADUR) > 1;
        // An attack needs more than one DERADUR land, a delay above 4 and a DERADUR neighbour.
        // With 3 lands and a delay of 4 the test fails, since 4 > 4 is false, and one more card is
        // drawn instead. severalLands stands first because it also proves that game and Map are
        // not null. An attack that passes but cannot be prepared gets no redraw.
        if (severalLands && game->Map->MapAttackDelay > 4 && HasDeradurNeighbour()) {
          const ActionContainer* attack = PrepareEnemyAttackAction();
          if (attack && attack->Action) return attack->Action;
        } else {
          const ActionContainer* second = GetRandomMapAction(Tree_MapActionList);
          if (second && second->Action) return second->Action;
        }
      }
    }
  } else if (InState(GameStates::MAP_VIEW)) {
    const ActionContainer* entry =
        CardDraws::GetRandomAction(Map_TreeActionList, CardDraws::RandomActionLevel());
    if (entry && entry->Action) return entry->Action;
  }
  if (eng::SceneObject* button = _switchObject.Get()) button->SetActive(false);
  return nullptr;
}

// A king who is dead but still registered counts as an empty throne, so the selection opens then
// too.
void ActionManager::RaiseKingSelectionAction() {
  // A request that waited may find the throne taken meanwhile.
  if (const Character* king = King(); king && !king->IsDead) return;
  if (PopUpQuery::IsPopUpActive()) {
    // The request calls itself again after one frame's worth of scaled time and starts over from
    // the throne check.
    eng::tw::After(
        *this, eng::Engine::Current().Clock().DeltaTime(), [this] { RaiseKingSelectionAction(); },
        eng::TimeMode::Scaled);
    return;
  }
  CharacterSelectionCanvasHandler* panel = _characterSelectionCanvasHandler.Get();
  if (!panel) {
    eng::Log::Error("ActionManager: the member selection panel is not set; no new ruler can be chosen.",
                    this);
    return;
  }
  panel->ActivateSelection();
  panel->CreateFamilySelectKing();
  // SetNewKing takes itself off this event when it runs, so one opened selection crowns at most
  // one member.
  CharacterSelectionCanvasHandler::OnNewKingSelected->Add<&ActionManager::SetNewKing>(this);
}

void ActionManager::SetNewKing() {
  // Unsubscribing comes before the checks so that it also happens when the panel is gone or nobody
  // was chosen.
  CharacterSelectionCanvasHandler::OnNewKingSelected->Remove<&ActionManager::SetNewKing>(this);
  CharacterSelectionCanvasHandler* panel = _characterSelectionCanvasHandler.Get();
  Character* chosen = panel ? panel->SelectedCharacter() : nullptr;
  if (!chosen) return;
  chosen->SetKing(true);
  chosen->SetTitle(kRulerTitle);
  const save::Ptr<NodeData>& record = chosen->GetNodeData();
  if (record && record->Character && record->Character->Stat) {
    const CharacterStat& stat = *record->Character->Stat;
    // The bonus comes from the stats and loses its fraction: influence 50 and IQ 45 add 95 / 4,
    // cut to 23, to the income, and military 45 adds 22 to the population.
    MemberEconomy::SetIncome(*chosen,
                             MemberEconomy::Income(*chosen) + (stat.InfluencePower + stat.IQPower) / 4);
    MemberEconomy::SetPopulation(*chosen, MemberEconomy::Population(*chosen) + stat.MilitaryPower / 2);
  }
  if (Character* partner = chosen->Partner.Get()) partner->SetTitle(kRulerTitle);
  const GameData* game = Game();
  // The record must be set here: a null one would equal the null owner of each unassigned land,
  // and those would be released and flagged too.
  if (record && game && game->Map && game->Map->OwnedLandList) {
    for (const save::Ptr<LandData>& land : *game->Map->OwnedLandList) {
      if (!land || land->LandOwner != record) continue;
      land->LandOwner = nullptr;
      if (const ILandManager* lands = ILandManager::Current())
        if (ILand* tile = lands->GetLandFromLandData(land.get())) tile->SetWarning();
      if (ILandCanvasHandler* landPanel = ILandCanvasHandler::Current()) landPanel->SetWarningState();
      ILandOwner::RaiseOwnerAssignedEvent();
    }
  }
  if (FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance()) tree->SetLandLord(record);
}
