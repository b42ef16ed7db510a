#pragma once
// The kinds of castle upgrades: the analytics kind of a building widget, the
// value an upgrade raises, and how it is paid.
#include <cstdint>

enum class MapUpgradeType : std::int32_t { Farm = 0, Village = 1, Barracks = 2, Walls = 3 };
enum class LandUpgradeType : std::int32_t {
  Earning = 0,
  Population = 1,
  Attack = 2,
  Defence = 3,
  TownHall = 4
};
enum class PaymentType : std::int32_t { Money = 0, Gem = 1 };

inline const char* LandUpgradeTypeName(LandUpgradeType type) {
  switch (type) {
    case LandUpgradeType::Earning:
      return "Earning";
    case LandUpgradeType::Population:
      return "Population";
    case LandUpgradeType::Attack:
      return "Attack";
    case LandUpgradeType::Defence:
      return "Defence";
    case LandUpgradeType::TownHall:
      return "TownHall";
  }
  return "";
}
