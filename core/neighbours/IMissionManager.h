#pragma once
// The missions as the decision cards reach them: progress, the event
// missions that cards start, and the mission tab.
#include <string>

#include "core/neighbours/IVillageBuilding.h"
#include "core/neighbours/RegisteredNeighbour.h"
#include "core/neighbours/TargetType.h"
#include "core/save/ContainerMissionData.h"
#include "core/save/SaveTypes.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"

namespace eng {
class Asset;
}

class IMissionManager : public RegisteredNeighbour<IMissionManager> {
 public:
  virtual ~IMissionManager() = default;
  // Re-evaluates mission progress (true: every unlocked mission).
  virtual void CheckMissionProgress(bool all) = 0;
  // Opens the mission as a card of the mission tab.
  virtual void ActivateEventMission(const save::Ptr<ContainerMissionData>& mission) = 0;
  // Opens the mission tab unless it is open, dice roll or the village tutorial holds it.
  virtual void ActivateMissionTab() = 0;
  // The village building that a mission target names (a TargetType name); null when none.
  virtual IVillageBuilding* GetBuildingTargetType(const std::string& targetType) = 0;
  // A current mission is tracked and its widget is shown.
  virtual bool IsCurrentMissionShown() const = 0;
  // The highlight effects of the mission tab button and of the current-mission widget.
  virtual void HighlightMissionTabs() = 0;
  // While missions run, shows the mission warning marker exactly when an
  // active mission shows its completed state (a tab has finished closing).
  virtual void CheckMissionComplete() {}
  // The current-mission card above a full-screen panel (its icon hidden), and back.
  virtual void IncreaseSortingOrder() {}
  virtual void DecreaseSortingOrder() {}
  // The icon of the first icon row of that target kind, or with a vehicle
  // kind named ("StoneCart"), of the first row of that vehicle; none without a row.
  virtual eng::AssetRef<eng::Sprite> GetMissionIcon(TargetType /*target*/, const std::string& /*vehicle*/) {
    return nullptr;
  }

  // Raised when a new mission is assigned.
  static inline eng::ProcessStatic<eng::Event<>> OnNewMissionAssigned{};
};

class IMissionActionManager : public RegisteredNeighbour<IMissionActionManager> {
 public:
  virtual ~IMissionActionManager() = default;
  // The event mission bound to the card; null when there is none.
  virtual save::Ptr<ContainerMissionData> GetSelectedMission(const eng::Asset& selectedAction) = 0;
};
