/*
 * Drives a building through its states, each with a logic object that is entered and left, and
 * saves the current one so that the next start resumes there. State changes here go through
 * ChangeState; the named methods choose the target, and two of them skip stages the building's row
 * sets to zero. Saved values share a key prefix from GetFullKey. Game data, the row and the
 * managers may each be missing, and the methods carry on without them.
 */
#include "village/buildings/BaseBuilding.h"

#include "core/data/DataManager.h"
#include "core/neighbours/IMissionManager.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "village/buildings/BuildBuildingState.h"
#include "village/buildings/BuildingTypeNames.h"
#include "village/buildings/CollectionBuildingState.h"
#include "village/buildings/CollectionStateHandler.h"
#include "village/buildings/CountdownBuildingState.h"
#include "village/buildings/LockedBuildingState.h"
#include "village/buildings/UnlockedBuildingState.h"

namespace {

std::unique_ptr<BuildingStateBase> CreateState(BaseBuilding& building, BuildingState state) {
  switch (state) {
    case BuildingState::Unlocked:
      return std::make_unique<UnlockedBuildingState>(building);
    case BuildingState::Countdown:
      return std::make_unique<CountdownBuildingState>(building);
    case BuildingState::Collection:
      return std::make_unique<CollectionBuildingState>(building);
    case BuildingState::Build:
      return std::make_unique<BuildBuildingState>(building);
    case BuildingState::Locked:
    // A saved number that matches no state also ends up here and gets the locked logic.
    default:
      return std::make_unique<LockedBuildingState>(building);
  }
}

}  // namespace

BaseBuilding::BaseBuilding() = default;
BaseBuilding::~BaseBuilding() = default;

// A borrowed pointer that may be null, so callers fetch it anew and check it before use.
GameData* BaseBuilding::Game() {
  return GlobalVariables::GameData.Get().get();
}

void BaseBuilding::OnStart() {
  // Looked up before SetInitialLock, which already enters a state.
  if (eng::SceneObject* o = collectionObject.Get())
    collectionStateHandler = o->GetComponent<CollectionStateHandler>();
  // Hides the objects of all five states first, so that one left active in the scene does not
  // carry over into the state entered below.
  for (eng::SceneObject* o : {lockedObject.Get(), unlockedObject.Get(), countdownObject.Get(),
                              collectionObject.Get(), buildObject.Get()})
    if (o) o->SetActive(false);
  if (const ITycoonTutorialManager* tutorial = ITycoonTutorialManager::Current();
      tutorial && tutorial->BypassTutorial())
    SetClickable(true);
  SetInitialLock();
}

void BaseBuilding::SetInitialLock() {
  GameData* game = Game();
  // Without game data or a saved value the number is 0. ChangeState writes the same key, so the
  // first start already stores a state.
  ChangeState(static_cast<BuildingState>(game ? game->GetInt(GetFullKey() + "Unlocked", 0) : 0));
}

void BaseBuilding::ChangeState(BuildingState state) {
  // The old logic gets its OnExit while it still exists; the assignment below replaces it. The
  // enum is set before OnEnter, so the new logic already sees its own state as current, and
  // OnStateChanged comes last, once the state is entered and saved.
  if (_currentStateLogic) _currentStateLogic->OnExit();
  _currentStateEnum = state;
  _currentStateLogic = CreateState(*this, state);
  _currentStateLogic->OnEnter();
  if (GameData* game = Game()) game->SetInt(GetFullKey() + "Unlocked", static_cast<int>(state));
  OnStateChanged(state);
}

bool BaseBuilding::IsClickable() const {
  GameData* game = Game();
  return game && game->GetInt(GetFullKey() + "Clickable", 0) != 0;
}

void BaseBuilding::SetClickable(bool clickable) {
  if (GameData* game = Game()) game->SetInt(GetFullKey() + "Clickable", clickable ? 1 : 0);
  // Raised even when there is no game data to store the value or the value is unchanged.
  OnClickableChange.Raise(clickable);
}

void BaseBuilding::SetHandActivate(bool isActive) {
  if (eng::SceneObject* hand = UnlockHand.Get()) hand->SetActive(isActive);
}

void BaseBuilding::UnlockBuilding() {
  SetHandActivate(false);
  ChangeState(BuildingState::Unlocked);
  // Comes after ChangeState, so the mission check finds the building already unlocked and saved.
  if (IMissionManager* missions = IMissionManager::Current()) missions->CheckMissionProgress(false);
}

void BaseBuilding::LockBuilding() {
  ChangeState(BuildingState::Locked);
}

void BaseBuilding::CountdownBuilding() {
  ChangeState(BuildingState::Countdown);
}

void BaseBuilding::CollectionBuilding() {
  const auto row = GetBuildingData();
  // A row with stoneCollection 0 skips this stage. If its stoneUnlock is 0 too, BuildBuilding
  // passes it straight on to Countdown. Without a row neither stage is skipped.
  if (!row || row->stoneCollection != 0)
    ChangeState(BuildingState::Collection);
  else
    BuildBuilding();
}

void BaseBuilding::BuildBuilding() {
  const auto row = GetBuildingData();
  if (!row || row->stoneUnlock != 0)
    ChangeState(BuildingState::Build);
  else
    CountdownBuilding();
}

void BaseBuilding::ForceUnlock() {
  // An unlocked building is left alone, so its state is not entered a second time.
  if (!IsUnlocked()) UnlockBuilding();
}

std::string BaseBuilding::GetID(int index) const {
  // The sign is tested before the cast, since -1 as a size_t would be a huge number. An index
  // outside the layers gives the plain Id.
  if (index >= 0 && static_cast<std::size_t>(index) < LayerNames.size()) return Id + LayerNames[index].Name;
  return Id;
}

std::string BaseBuilding::GetFullKey() const {
  // Index -1 leaves the layer name out, so all layers share one saved state. A type named T with
  // Id "2" gives "T2", and its state is stored under "T2Unlocked". Changing this format would
  // orphan existing saves.
  return std::string(BuildingTypeName(buildingType)) + GetID(-1);
}

std::shared_ptr<ContainerBuildingData> BaseBuilding::GetBuildingData() const {
  const DataManager* data = DataManager::Instance();
  // Null without a data manager, so callers need their own answer for a missing row.
  return data ? data->GetBuildingData(Id) : nullptr;
}
