#pragma once
// The base of every village building kind: the unlock machine of
// BaseBuilding, announced on the static state events, and the building as
// the rest of the game reads it (its kind, whether it is unlocked, its
// capacity, its shown name, its pointing hand and where it stands).
//
// At its start step the house, farm, watermill, barracks and royal house
// kinds leave a restored Locked state at once (they never wait for a tap),
// and the carriage depot is unlocked at every start.
#include <string>

#include "core/neighbours/IVillageBuilding.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/res/Asset.h"
#include "presentation/localization/TextSO.h"
#include "village/buildings/BaseBuilding.h"

class UpgradeableBuilding : public BaseBuilding, public virtual IVillageBuilding {
 public:
  // Raised on entering Unlocked, Countdown, Collection and Build with the
  // building; entering Locked raises nothing.
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnBuildingUnlock{};
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnBuildingCountdown{};
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnBuildingCollection{};
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnBuildingBuild{};

  eng::AssetRef<TextSO> _buildingNameSO;
  // The storage limit.
  double capacity = 0;

  void OnStart() override;

  BuildingType Type() const override { return buildingType; }
  bool IsUnlocked() const override { return BaseBuilding::IsUnlocked(); }
  double Capacity() const override { return capacity; }
  void SetHandActivate(bool isActive) override { BaseBuilding::SetHandActivate(isActive); }
  eng::Vec3 Position() const override;
  // The shown name; "Unnamed Building" without a name text.
  std::string GetName() const;

 protected:
  void OnStateChanged(BuildingState state) override;
};
