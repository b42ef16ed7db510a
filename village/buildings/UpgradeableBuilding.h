#pragma once
// The base of every village building kind: the unlock machine of
// BaseBuilding, announced on the static state events, and the building's
// five upgradeable statistics, whose levels are saved per building and layer
// (the arithmetic is BuildingManager's): Earning (money per cycle), Speed (a
// kind's rate; for houses the population per cycle), Capacity (storage,
// plus the expansion), Expand (the expansion) and Hire (its movers). A
// statistic whose flag is off is never computed and stays 0.
//
// Once Unlocked it runs its earning cycle on village time (frame time x the
// village time speed) and releases the movers queued at it one at a time.
// The stored amount is saved as a float under the full key +
// "CurrentCapacity" at every change.
//
// At its start step the house, farm, watermill, barracks and royal house
// kinds leave a restored Locked state at once (they never wait for a tap),
// and the carriage depot is unlocked at every start.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/data/BuildingUpgradeType.h"
#include "core/data/ContainerUpgradeData.h"
#include "core/neighbours/IVillageBuilding.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/res/Asset.h"
#include "presentation/labels/TycoonTextHandler.h"
#include "presentation/localization/TextSO.h"
#include "village/buildings/BaseBuilding.h"

class UpgradeableBuilding : public BaseBuilding, public virtual IVillageBuilding {
 public:
  static constexpr double kDefaultCycle = 60;
  // The money text over a building: this far up, in these colours.
  static constexpr float kMoneyTextHeight = 30;
  static constexpr const char* kMoneyColor = "#4BD421";
  static constexpr const char* kBoostColor = "#BF36F3";

  // Raised on entering Unlocked, Countdown, Collection and Build with the
  // building; entering Locked raises nothing.
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnBuildingUnlock{};
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnBuildingCountdown{};
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnBuildingCollection{};
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnBuildingBuild{};
  // Raised after every change of the stored amount.
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnCurrentCapacityChanged{};

  eng::Ref<eng::ParticleSystem> upgradeParticle;
  bool IsCapacityActive = false, IsEarningActive = false, IsSpeedActive = false, IsExpandActive = false;
  // The exit's road node: while one of the building's vehicles stands on it no other leaves.
  eng::Ref<eng::Component> _vehicleOutCheckWaypoint;
  eng::AssetRef<TextSO> _buildingNameSO;
  // The storage limit: the Capacity value + Expand.
  double capacity = 0;
  double CurrentCapacity = 0;
  double Earning = 0;
  double Speed = 0;
  double Expand = 0;
  // Movers waiting to leave, in arrival order, and the vehicles registered here.
  std::deque<eng::Ref<eng::Component>> SpawnQueue;
  std::vector<eng::Ref<eng::Component>> Vehicles;

  std::unique_ptr<TycoonTextHandler> tycoonTextHandler, tycoonAdditionTextHandler;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  BuildingType Type() const override { return buildingType; }
  bool IsUnlocked() const override { return BaseBuilding::IsUnlocked(); }
  double Capacity() const override { return capacity; }
  void SetHandActivate(bool isActive) override { BaseBuilding::SetHandActivate(isActive); }
  eng::Vec3 Position() const override;
  // The shown name; "Unnamed Building" without a name text.
  std::string GetName() const;

  // Adds to the stored amount (negative takes), kept within 0 and the
  // capacity, saves it and raises OnCurrentCapacityChanged.
  void AddToCurrentCapacity(double amount);
  // Earning x the income boost; Earning alone.
  double GetEarning() const;
  double GetRewardedEarning() const { return Earning; }
  // The building's share of the kingdom's income per second: Earning (with
  // or without the boost) over the cycle, truncated, for an Unlocked
  // building that earns; else 0.
  int GetRewardedPersecIncome() const;
  int GetPersecIncome() const;
  // A house's population per second: Speed over the cycle, truncated, for an
  // Unlocked house with the speed statistic; else 0.
  int GetPersecPopulation() const;
  // The stored amount reaches the capacity, both rounded half to even.
  bool IsCapacityFull() const;
  // Shows the money of a paying cycle over the building.
  void ShowMoneyText() const;
  // Credits the player's first land with that money and population (nothing
  // before a game is loaded).
  static void PayFirstLand(int money, int population = 0);

  double CycleLength() const { return _timeLimit; }
  double CycleTime() const { return _timeCounter; }
  float ReleaseTimer() const { return _releaseVehicleTimer; }

  virtual void PlayUpgradeEffect();
  virtual void OnUpgradePanelOpen() {}
  // Each recomputes one statistic, only for this building and only when its flag is on.
  virtual void SetCapacity(UpgradeableBuilding* building);
  virtual void SetEarning(UpgradeableBuilding* building);
  virtual void SetSpeed(UpgradeableBuilding* building);
  virtual void SetExpand(UpgradeableBuilding* building);
  // Advances the building's look: the next look of its BuildViewUpgrade
  // child, when it has one.
  virtual void UpgradeBuilding();
  // Told after the stored amount was raised or lowered by a delivery or a
  // withdrawal, with the amount (negative for a withdrawal); the stone yard
  // passes them on to its gates.
  virtual void OnCapacityDecreased(double /*amount*/) {}
  virtual void OnCapacityIncreased(double /*amount*/) {}
  // At start, for an Unlocked building: its hired movers, per hire template.
  virtual void LoadVehicles();
  virtual void SetTimer();
  // What a full earning cycle pays or produces; the kinds give it its meaning.
  virtual void SetCycleEarning() {}
  virtual void SetSpeedWithCycleTimer() {}
  // Sends the first queued mover to the building's road node; drops anything else.
  virtual void MoveVehicle();

 protected:
  void OnStateChanged(BuildingState state) override;

  double _timeCounter = 0;
  double _timeLimit = kDefaultCycle;
  float _releaseVehicleTimer = 4;
  float _repeatVehicleOutInterval = 5;

 private:
  void ReleaseVehicles(float villageDelta);
  // The row of that table for the building's Id, or null with a content error.
  std::shared_ptr<ContainerUpgradeData> StatisticRow(BuildingUpgradeType type) const;

  std::vector<std::pair<eng::ProcessStatic<eng::Event<UpgradeableBuilding*>>*, eng::Subscription>> upgrades_;
};
