/*
 * Keeps the landlord slot in step with the land's saved record, the live family member and the
 * tile's markers. On enabling, OnDataLoaded reads the record, finds the live figure and settles on
 * the assigned or the empty face. Posting and removal go the other way: they write the record,
 * then refresh the markers that read it, then raise the event. SelectedLand has to be set before
 * the slot is enabled, since nearly every step starts from it.
 */
#include "map/landlord/LandOwner.h"

#include "core/neighbours/ILandCanvasHandler.h"
#include "core/neighbours/ILandManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/FamilyTreeSaveLoad.h"
#include "court/selection/CharacterSelectionCanvasHandler.h"
#include "engine/log/Log.h"
#include "map/landlord/LandlordCharacter.h"
#include "map/landlord/RVTimerMainCastle.h"
#include "map/lands/Land.h"

namespace {

MapData* Map() {
  const auto& game = GlobalVariables::GameData.Get();
  return game ? game->Map.get() : nullptr;
}

}  // namespace

Character* LandOwner::_FindCharacterForOwnerData(const save::Ptr<NodeData>& owner) {
  return FindLandlordCharacter(owner);
}

// Looked up anew at each call, so the slot follows a change of SelectedLand without a stale
// record. Null without a land or a loaded game.
save::Ptr<LandData> LandOwner::SelectedLandData() const {
  const Land* land = SelectedLand.Get();
  const MapData* map = Map();
  return land && map ? map->GetSelectedLandData(land->LandID()) : nullptr;
}

save::Ptr<NodeData> LandOwner::MinisterSaveData() const {
  const save::Ptr<LandData> record = SelectedLandData();
  return record ? record->LandOwner : nullptr;
}

void LandOwner::SetMinisterSaveData(save::Ptr<NodeData> holder) {
  if (const save::Ptr<LandData> record = SelectedLandData()) record->SetLandOwner(holder);
}

// The land's data is settled first, then the rewarded face. Without a land the rewarded object is
// left as it is.
void LandOwner::OnEnable() {
  OnDataLoaded();
  if (!_subscribed) {
    _subscribed = true;
    CharacterSelectionCanvasHandler::onRVMinisterAdded->Add<&LandOwner::OnRVLandlordAdded>(this);
  }
  const Land* land = SelectedLand.Get();
  if (land && land->hasRVLandLord())
    ShowRewardedState();
  else if (eng::SceneObject* rewarded = rvLandOwnerState.Get(); rewarded && land)
    rewarded->SetActive(false);
}

void LandOwner::OnDisable() {
  if (!_subscribed) return;
  _subscribed = false;
  CharacterSelectionCanvasHandler::onRVMinisterAdded->Remove<&LandOwner::OnRVLandlordAdded>(this);
}

void LandOwner::OnDataLoaded() {
  if (!SelectedLand.Get()) {
    eng::Log::Error("SelectedLand is not set in LandOwner. Please assign a valid Land instance.", this);
    return;
  }
  // A member watched for another land is no longer this slot's to remove.
  StopWatchingDeath();
  // A land with no saved landlord gets the empty face quietly. A saved landlord who is dead or
  // cannot be found goes through RemoveMinister instead, which clears the record and raises the
  // event.
  const save::Ptr<LandData> record = SelectedLandData();
  if (!record || !record->LandOwner) {
    SelectedCharacter = nullptr;
    SetState(&Empty());
    return;
  }
  Character* member = _FindCharacterForOwnerData(record->LandOwner);
  SelectedCharacter = member;
  if (member && !member->IsDead) {
    SetState(&Assigned());
    DisplayMinister(*member);
    ApplyAssignEffects();
  } else {
    RemoveMinister();
  }
}

void LandOwner::AssignMinister(Character& character) {
  DisplayMinister(character);
  const FamilyTreeSaveLoad* saves = FamilyTreeSaveLoad::RegisteredInstance();
  save::Ptr<NodeData> member = saves ? saves->GetNodeDataById(character.GetID()) : nullptr;
  // A spare candidate has no record among the tree's saved members. His record is the key of the
  // pool entry that holds this very figure, so the pool is searched by value.
  if (!member)
    if (const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance())
      for (const auto& [record, candidate] : tree->FakeNodeDict())
        if (candidate.Get() == &character) {
          member = record;
          break;
        }
  SetMinisterSaveData(member);
  // Works on SelectedCharacter, not on the argument, so the two must already be the same member
  // here.
  ApplyAssignEffects();
  // Has to follow the saving, because Land::SetWarning decides by the record's LandOwner.
  RefreshWarnings();
  OnLandOwnerAssigned->Raise();
}

// The effects come first and SelectedCharacter is cleared last, because ApplyRemoveEffects needs
// the member to send him home.
void LandOwner::RemoveMinister() {
  ApplyRemoveEffects();
  SetMinisterSaveData(nullptr);
  RefreshWarnings();
  SetState(&Empty());
  OnLandOwnerAssigned->Raise();
  SelectedCharacter = nullptr;
}

void LandOwner::ApplyAssignEffects() {
  Character* member = SelectedCharacter.Get();
  const Land* land = SelectedLand.Get();
  if (!member || !land) return;
  member->SetLand(land->LandID());
  WatchDeath(member);
}

// If the first land or its tile cannot be found, the member keeps his land id, but his death is
// still no longer followed.
void LandOwner::ApplyRemoveEffects() {
  Character* member = SelectedCharacter.Get();
  if (!member) return;
  const MapData* map = Map();
  const ILandManager* lands = ILandManager::Current();
  const save::Ptr<LandData> first = map ? map->GetInitialLandData() : nullptr;
  if (const ILand* home = first && lands ? lands->GetLandFromLandData(first.get()) : nullptr)
    member->SetLand(home->LandID());
  StopWatchingDeath();
}

void LandOwner::OnAssignedButtonClicked() {
  CharacterSelectionCanvasHandler* panel = _characterSelectionCanvasHandler.Get();
  if (!panel) return;
  panel->ActivateSelection();
  panel->CreateFamilyListForLand();
  CharacterSelectionCanvasHandler::OnDataHandlerClick->Add<&Minister::AddMinisterEffect>(
      static_cast<Minister*>(this));
}

// The base fills the panel first; FireText then overwrites its description. In the other order the
// land's own text could be lost.
void LandOwner::OnFirePanelOpened() {
  Minister::OnFirePanelOpened();
  if (eng::TextLabel* description = FireMinisterDescription.Get(); description && FireText)
    description->SetText(FireText->Text);
}

// The land's flag and timer are set before the face and the event, so that listeners such as
// MainCastleUI already find the rewarded landlord.
void LandOwner::OnRVLandlordAdded() {
  Land* land = SelectedLand.Get();
  if (!land) return;
  land->SetRVLandOwner();
  ShowRewardedState();
  OnRVLandOwnerAssigned->Raise();
}

void LandOwner::ShowRewardedState() {
  eng::SceneObject* rewarded = rvLandOwnerState.Get();
  if (!rewarded) return;
  rewarded->SetActive(true);
  // The countdown hides itself when a rewarded landlord's time is out; each new one shows it again.
  if (auto* countdown = rewarded->GetComponentInChildren<RVTimerMainCastle>(true))
    countdown->Owner().SetActive(true);
}

// The watch is dropped here as well, since ApplyRemoveEffects returns before doing so when
// SelectedCharacter is null.
void LandOwner::OnLandOwnerDead() {
  StopWatchingDeath();
  RemoveMinister();
}

void LandOwner::RefreshWarnings() {
  if (Land* land = SelectedLand.Get()) land->SetWarning();
  if (ILandCanvasHandler* panel = ILandCanvasHandler::Current()) panel->SetWarningState();
}

// Holds at most one subscription: the same member again changes nothing, and another member
// replaces the earlier one.
void LandOwner::WatchDeath(Character* member) {
  if (_deathWatched.Get() == member) return;
  StopWatchingDeath();
  if (!member) return;
  member->OnCharacterDead.Add<&LandOwner::OnLandOwnerDead>(this);
  _deathWatched = member;
}

void LandOwner::StopWatchingDeath() {
  if (Character* watched = _deathWatched.Get())
    watched->OnCharacterDead.Remove<&LandOwner::OnLandOwnerDead>(this);
  _deathWatched = nullptr;
}
