/*
 * Connects a building's event bubble to the village card queue. ActivateCanvas shows the bubble
 * only for an unlocked building that has cards; a tap then lets OnBubbleClicked mark the card
 * picked by GetAction, queue it with the ruler and the building, and hide the bubble. Without a
 * building in _building, which OnStart looks up, ActivateCanvas does nothing.
 */
#include "court/bubbles/BuildingEventHandler.h"

#include "court/actions/ActionManager.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "engine/log/Log.h"

void BuildingEventHandler::OnStart() {
  if (const eng::SceneObject* parent = Owner().ParentObject())
    if (auto* building = parent->GetComponentInParent<IVillageBuilding>())
      _building = dynamic_cast<eng::Component*>(building);
  SetCanvasActive(false);
}

IVillageBuilding* BuildingEventHandler::Building() const {
  // _building is held as a plain component, so the interface is recovered by a cast at each call;
  // an empty reference gives null.
  return dynamic_cast<IVillageBuilding*>(_building.Get());
}

bool BuildingEventHandler::IsBubbleShown() const {
  const eng::SceneObject* bubble = _eventRaiseCanvas.Get();
  return bubble && bubble->ActiveSelf();
}

void BuildingEventHandler::ActivateCanvas() {
  if (IsBubbleShown()) return;
  const IVillageBuilding* building = Building();
  if (!building || !building->IsUnlocked()) return;
  if (BuildingActionList.empty()) {
    // A bubble that a tap could not answer is never shown.
    if (!warnedEmpty_)
      eng::Log::Warning("BuildingEventHandler: the building '" + _building->Owner().Name() +
                            "' has no cards; its event bubble stays hidden.",
                        this);
    warnedEmpty_ = true;
    return;
  }
  SetCanvasActive(true);
}

void BuildingEventHandler::SetCanvasActive(bool isActive) {
  if (eng::SceneObject* bubble = _eventRaiseCanvas.Get()) bubble->SetActive(isActive);
}

void BuildingEventHandler::OnBubbleClicked() {
  ActionContainer* entry = GetAction();
  if (!entry) {
    SetCanvasActive(false);
    return;
  }
  entry->IsPassive = true;
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  Character* ruler = tree ? tree->GetKingCharacter() : nullptr;
  if (ActionManager* actions = ActionManager::RegisteredInstance())
    actions->ActionQueueTycoon.emplace(entry->Action, eng::Ref<Character>(ruler), _building);
  SetCanvasActive(false);
}

ActionContainer* BuildingEventHandler::GetAction() {
  if (BuildingActionList.empty()) return nullptr;
  for (ActionContainer& entry : BuildingActionList)
    if (!entry.IsPassive) return &entry;
  // With cards A and B, the taps queue A, then B; the third finds both marked, clears the marks
  // and returns A, which the caller marks again.
  for (ActionContainer& entry : BuildingActionList) entry.IsPassive = false;
  return &BuildingActionList.front();
}
