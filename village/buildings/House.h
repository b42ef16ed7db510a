#pragma once
// A house of the village, its main earner: every earning cycle it pays
// (int) Earning x the income boost in money and (int) Speed in population
// (never boosted) into the player's first land, unless it stands blocked
// for want of water. It drinks nothing at its first look and the sheet's
// waterConsumption + its look index from the second look on. Its look
// advances on the Speed milestones of its upgrade button.
#include "core/data/BuildingUpgradeType.h"
#include "core/neighbours/IVillageBuilding.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "village/buildings/SpawnerBuilding.h"

class BuildViewUpgrade;

class House : public SpawnerBuilding, public IHouse {
 public:
  House() { buildingType = BuildingType::House; }

  // The sign shown over the house while it is blocked.
  eng::Ref<eng::SceneObject> _blockerImage;
  // The house lacks water: its cycles pay nothing. Set by the building
  // manager when the watermill falls short.
  bool IsBlocked = false;

  // After the base start (which moves a Locked house on to its rubble, its
  // stone price or its countdown), looks up the house's build view.
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetCycleEarning() override;
  void SetBlocker(bool isBlocked);
  // 0 at the first look (or without a build view); waterConsumption of the
  // house's Buildings row (0 without a row) + the look index otherwise.
  float GetWaterConsumption() const override;
  // The house's build view; null when it has none.
  BuildViewUpgrade* GetBuildView() const;

 protected:
  // Entering Countdown completes the village tutorial's house sub-step when it is the current one.
  void OnStateChanged(BuildingState state) override;

 private:
  void _SetBlockerImageActive(bool isActive);
  void _OnBuildingUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type);

  mutable eng::Ref<BuildViewUpgrade> _buildViewUpgrade;
};
