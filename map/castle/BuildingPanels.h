#pragma once
// The seven castle building widgets: each names the land's level field it
// upgrades, its curve, its analytics kind and what an upgrade does.
#include <string>

#include "map/castle/BuildingBase.h"

namespace MainCastle {

// Attack: the land's attack value follows the curve at the new level.
class BarracksPanel : public BuildingBase {
 public:
  int GetLevel() const override;
  LandMLData GetEconomyData() const override;
  void SetLevel(int level) override;
  void OnLevelUpgraded() override;
  MapUpgradeType GetUpgradeType() const override { return MapUpgradeType::Barracks; }
  std::string GetDetailInfoText() const override;
  void SetFillArea() override { SetLevelFill(); }
  void OnEnable() override;
};

// Defence, as the Barracks with the defence value.
class FortressPanel : public BuildingBase {
 public:
  int GetLevel() const override;
  LandMLData GetEconomyData() const override;
  void SetLevel(int level) override;
  void OnLevelUpgraded() override;
  MapUpgradeType GetUpgradeType() const override { return MapUpgradeType::Walls; }
  std::string GetDetailInfoText() const override;
  void SetFillArea() override { SetLevelFill(); }
  void OnEnable() override;
};

// Income per second: each upgrade adds the curve's step to the land's boost.
class MinePanel : public BuildingBase {
 public:
  int GetLevel() const override;
  LandMLData GetEconomyData() const override;
  void SetLevel(int level) override;
  void OnLevelUpgraded() override;
  MapUpgradeType GetUpgradeType() const override { return MapUpgradeType::Farm; }
  std::string GetDetailInfoText() const override;
  void SetFillArea() override { SetLevelFill(); }
  void OnEnable() override;
};

// Population per second, as the Mine; its icon is mirrored on a city.
class FarmPanel : public BuildingBase {
 public:
  int GetLevel() const override;
  LandMLData GetEconomyData() const override;
  void SetLevel(int level) override;
  void OnLevelUpgraded() override;
  MapUpgradeType GetUpgradeType() const override { return MapUpgradeType::Village; }
  std::string GetDetailInfoText() const override;
  void SetFillArea() override { SetLevelFill(); }
  void SetUIText() override;
  void OnEnable() override;
};

// A level of its own, with no effect beyond its display.
class TownHallPanel : public BuildingBase {
 public:
  int GetLevel() const override;
  LandMLData GetEconomyData() const override;
  void SetLevel(int level) override;
  void OnLevelUpgraded() override;
  MapUpgradeType GetUpgradeType() const override { return MapUpgradeType::Farm; }
  std::string GetDetailInfoText() const override;
  void OnEnable() override;
};

// The income boost counted from level 1 (below 2 reads as 1).
class EarningUpPanel : public BuildingBase {
 public:
  int GetLevel() const override;
  LandMLData GetEconomyData() const override;
  void SetLevel(int level) override;
  void OnLevelUpgraded() override;
  MapUpgradeType GetUpgradeType() const override { return MapUpgradeType::Farm; }
  std::string GetDetailInfoText() const override;
};

// The population boost counted from level 1.
class PopulationUpPanel : public BuildingBase {
 public:
  int GetLevel() const override;
  LandMLData GetEconomyData() const override;
  void SetLevel(int level) override;
  void OnLevelUpgraded() override;
  MapUpgradeType GetUpgradeType() const override { return MapUpgradeType::Village; }
  std::string GetDetailInfoText() const override;
};

}  // namespace MainCastle
