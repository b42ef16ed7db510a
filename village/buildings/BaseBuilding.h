#pragma once
// A village building's unlock machine. A building starts Locked; once the
// village tutorial or a mission made it clickable, a tap moves it on through
// the rubble to be carted away (Collection), the price in cut stone or gems
// (Build) and the build countdown (Countdown) to Unlocked, skipping every
// stage its Buildings row does not call for. Each state shows one child
// object of the building whose tap handler serves that state.
//
// The state is saved under the full key (the kind's name directly followed
// by the Id, "CookhouseCookhouse") + "Unlocked" at every change and restored
// at the start step, which runs the same change, so every building raises its
// state's event once per scene start.
#include <memory>
#include <string>
#include <vector>

#include "core/data/ContainerBuildingData.h"
#include "core/neighbours/BuildingType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "village/buildings/BuildingState.h"
#include "village/buildings/BuildingStateBase.h"
#include "village/buildings/ILockable.h"
#include "village/buildings/LayerData.h"

class CollectionStateHandler;
class GameData;

class BaseBuilding : public eng::Component, public ILockable {
 public:
  BuildingType buildingType = BuildingType::House;
  std::string Id;
  std::vector<LayerData> LayerNames;
  eng::Ref<eng::SceneObject> lockedObject, unlockedObject, countdownObject, collectionObject, buildObject;
  eng::Ref<eng::SceneObject> UnlockHand;
  // Raised by SetClickable with the new value.
  eng::Event<bool> OnClickableChange;
  eng::Ref<CollectionStateHandler> collectionStateHandler;

  BaseBuilding();
  ~BaseBuilding() override;

  // Finds the rubble counter, hides the five state objects, makes the
  // building clickable when the village tutorial is bypassed and restores
  // the saved state.
  void OnStart() override;

  BuildingState CurrentState() const { return _currentStateEnum; }
  bool IsUnlocked() const override { return _currentStateEnum == BuildingState::Unlocked; }
  // The saved "Clickable" value is not 0.
  bool IsClickable() const;
  void SetClickable(bool clickable);
  // Shows or hides the pointing hand when the building has one.
  void SetHandActivate(bool isActive);

  // Hides the hand, enters Unlocked and has the missions check their progress.
  void UnlockBuilding() override;
  void LockBuilding() override;
  void CountdownBuilding() override;
  // Collection unless the row says there is no rubble; then BuildBuilding.
  virtual void CollectionBuilding();
  // Build unless the row says there is no stone price; then CountdownBuilding.
  virtual void BuildBuilding();
  // UnlockBuilding unless the building is already Unlocked.
  void ForceUnlock();

  // The Id followed by the name of layer `index`; the Id alone for an index
  // outside the layers (-1 included).
  std::string GetID(int index) const;
  // The kind's name followed by the Id.
  std::string GetFullKey() const;
  // The building's Buildings row; null when the table has none.
  std::shared_ptr<ContainerBuildingData> GetBuildingData() const;

  // The save's typed store; null before a game is loaded.
  static GameData* Game();

 protected:
  virtual void SetInitialLock();
  // Enters the state without checking for a change: re-entering runs every step again.
  virtual void ChangeState(BuildingState state);
  virtual void OnStateChanged(BuildingState /*state*/) {}

 private:
  BuildingState _currentStateEnum = BuildingState::Locked;
  std::unique_ptr<BuildingStateBase> _currentStateLogic;
};
