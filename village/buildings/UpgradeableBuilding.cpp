#include "village/buildings/UpgradeableBuilding.h"

#include "engine/scene/Transform.h"

namespace {

// The kinds that enter their unlock chain at start instead of waiting in Locked for a tap.
bool LeavesLockedAtStart(BuildingType type) {
  switch (type) {
    case BuildingType::House:
    case BuildingType::Farm:
    case BuildingType::Watermill:
    case BuildingType::Barracks:
    case BuildingType::Royalhouse:
      return true;
    default:
      return false;
  }
}

}  // namespace

void UpgradeableBuilding::OnStart() {
  BaseBuilding::OnStart();
  if (buildingType == BuildingType::Carriage)
    UnlockBuilding();
  else if (LeavesLockedAtStart(buildingType) && CurrentState() == BuildingState::Locked)
    CollectionBuilding();
}

eng::Vec3 UpgradeableBuilding::Position() const {
  return GetTransform().Position();
}

std::string UpgradeableBuilding::GetName() const {
  if (const TextSO* name = _buildingNameSO.get()) return name->Text;
  return "Unnamed Building";
}

void UpgradeableBuilding::OnStateChanged(BuildingState state) {
  BaseBuilding::OnStateChanged(state);
  switch (state) {
    case BuildingState::Unlocked:
      OnBuildingUnlock->Raise(this);
      break;
    case BuildingState::Countdown:
      OnBuildingCountdown->Raise(this);
      break;
    case BuildingState::Collection:
      OnBuildingCollection->Raise(this);
      break;
    case BuildingState::Build:
      OnBuildingBuild->Raise(this);
      break;
    default:
      break;
  }
}
