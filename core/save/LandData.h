#pragma once
// The saved record of one map land.
#include <cstdint>

#include "core/save/BaseData.h"
#include "core/save/BuildingHealthData.h"
#include "core/save/KingdomFamily.h"
#include "core/save/LandLevel.h"
#include "core/save/LandType.h"
#include "core/save/SaveTypes.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/serial/FieldTypes.h"

class ILand;
class NodeData;

class LandData : public BaseData {
 public:
  std::int32_t LandID = 0;
  KingdomFamily Family = KingdomFamily::DERADUR;
  save::Ptr<NodeData> LandOwner;
  save::List<save::Ptr<NodeData>> LandPeopleList;
  bool hasRVLandLord = false;
  std::int32_t Population = 0;
  std::int32_t Money = 0;
  double PopulationDouble = 0;
  double MoneyDouble = 0;
  std::int32_t Happiness = 0;
  std::int32_t Price = 0;
  std::int32_t AttackChanceIncrease = 0;
  std::int32_t RewardedNeeded = 0;
  std::int32_t RewardedCollected = 0;
  std::int32_t totalRewardedCollected = 0;
  LandLevel Level = LandLevel::Level1;
  bool IsCapturedOnce = false;
  save::List<save::Ptr<BuildingHealthData>> buildingHealths;
  std::int32_t DiplomacyAcceptCount = 0;
  double AIStealMoeny = 0;
  std::int64_t LastUpdatedUnix = 0;
  float Attack = 0;
  float Defence = 0;
  std::int32_t IncomePerSecIncrease = 0;
  std::int32_t PopulationPerSecIncrease = 0;
  float Attack_Next = 0;
  float Defence_Next = 0;
  std::int32_t IncomePerSecIncrease_Next = 0;
  std::int32_t PopulationPerSecIncrease_Next = 0;
  bool IsLandInitialized = false;
  std::int32_t BaseIncomePerSec = 0;
  std::int32_t BasePopulationPerSec = 0;
  std::int32_t TownHallLevel = 0;
  std::int32_t AttackLevel = 0;
  std::int32_t DefenceLevel = 0;
  std::int32_t IncomeBoostLevel = 0;
  std::int32_t PopulationBoostLevel = 0;
  bool IsShielded = false;
  float shieldedTime = 0;
  ::LandType LandType = ::LandType::Village;

  // Process-wide change events (not saved).
  static inline eng::ProcessStatic<eng::Event<>> OnMoneyChanged{};
  static inline eng::ProcessStatic<eng::Event<>> OnPopulationChanged{};
  static inline eng::ProcessStatic<eng::Event<>> OnHappinessChanged{};
  static inline eng::ProcessStatic<eng::Event<std::int32_t>> OnLandOwnerChanged{};

  // All zero: the state of an object the save reader fills (the game always
  // builds a land from its content row).
  LandData() = default;
  // A land from its content row; the rest as a new record has it (no owner,
  // empty people and health lists, AIStealMoeny -1). Runs the migration.
  LandData(std::int32_t landID, KingdomFamily family, double money, double population, std::int32_t happiness,
           LandLevel level, std::int32_t price, std::int32_t baseIncomePerSec,
           std::int32_t basePopulationPerSec, std::int32_t rewardedNeeded, std::int32_t attackLevel,
           std::int32_t defenceLevel, std::int32_t incomeBoostLevel, std::int32_t populationBoostLevel,
           ::LandType landType);

  bool IsPlayer() const { return Family == KingdomFamily::DERADUR; }
  // Money and population. Older saves kept them as whole numbers in Money and
  // Population: a double field that holds exactly 0 takes the whole-number
  // field's value on the first read (it is stored) and uses it. The
  // whole-number field is then set to 0, so the old figure is carried over
  // once: money that later falls to exactly 0 stays 0.
  double GetMoney();
  double GetPopulation();
  // Stores the money as it is (no event).
  void SetMoney(double money);
  // Adds the member to LandPeopleList unless it is there (same object).
  void AddToLandList(const save::Ptr<NodeData>& node);
  // Removes the member from LandPeopleList if it is there.
  void RemoveFromLandList(const NodeData* node);

  // The land's money grows by the addition (no bound; money may go below 0).
  // A gain of a player land also grows the running money-mission counter
  // (ResourceData.AdditionMoney) while it is active. Raises OnMoneyChanged.
  void AddToMoney(double addition);
  // The same for population, which never falls below kMinPopulation.
  void AddToPopulation(double addition);
  void SetPopulation(double population);
  // Happiness + addition, kept within 0..100; raises OnHappinessChanged even
  // when nothing changed.
  void AddToHappiness(std::int32_t addition);
  // The base figure + addition, kept within -100000..100000.
  void AddToBaseIncome(std::int32_t addition);
  void AddToBasePopulation(std::int32_t addition);
  // The castle's increase + addition, kept within -1000000..1000000.
  void AddToIncomeBoost(std::int32_t addition);
  void AddToPopulationBoost(std::int32_t addition);
  // The base figure plus the castle's increase.
  std::int32_t GetBaseIncomePerSec() const;
  std::int32_t GetBasePopulationPerSec() const;
  // Barracks, fortress, mine and farm levels together.
  std::int32_t GetTotalUpgradeCount() const;
  // The square roots of Attack and Defence, which the attack chance uses.
  float GetAttackBonus() const;
  float GetDefenceBonus() const;
  // The landlord (null: none).
  void SetLandOwner(const save::Ptr<NodeData>& owner);
  // The record side of an owner change, once the tile has taken its new
  // kingdom: Family follows the tile, the player's land list of the loaded
  // map is rebuilt, a land the player takes drops the attack chance bought
  // against it, and OnLandOwnerChanged announces the tile's land id.
  void ChangeLandOwner(const ILand& land);
  // The income (population) per second of the members on the land, each
  // member ID counted once (its first record), plus the base figure and the
  // castle's increase.
  std::int32_t GetLandIncomePerSec() const;
  std::int32_t GetLandPopulationPerSec() const;
  // One small random step of a rival land, once per decision card shown:
  // money and population each by a uniform amount between -1/500 and +1/400
  // of their value, happiness by 0 (the event still fires).
  void SetAIProgression();
  // A rival land's gain after each land the player takes: money and
  // population each grow by 1/d of their value (d drawn 60..74 for each),
  // happiness by -2..2.
  void SetAIBonus();

  static constexpr double kMinPopulation = 10;
  static constexpr std::int32_t kBasePerSecLimit = 100000;
  static constexpr std::int32_t kBoostLimit = 1000000;

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of LandData.cpp.
template <>
struct eng::ClassMapOf<LandData> {
  static void Describe(eng::ClassMap<LandData>& m);
};
