#pragma once
// Process-wide state: the published save graph, developer hand-over values,
// the remote defaults and the board's landing counters since launch.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ProcessStatic.h"

class GameData;
class RemoteConfig;

class GlobalVariables {
 public:
  template <class T>
  using Static = eng::ProcessStatic<T>;

  static inline Static<std::int32_t> PrestigeLevel{1};
  // The published save graph (set by the save controller).
  static inline Static<std::shared_ptr<::GameData>> GameData{};
  // A developer slot's preset record to load at the next scene start.
  static inline Static<std::shared_ptr<::GameData>> ForcedGameData{};
  // Null until the boot scene creates it.
  static inline Static<std::shared_ptr<::RemoteConfig>> RemoteConfig{};
  static inline Static<std::int32_t> StartingLevelFromSettingsPanel{0};
  static inline Static<std::int32_t> sessionCount{-1};
  static inline Static<std::string> SavedGameData{};
  static inline Static<std::int32_t> landCountGo{0};
  static inline Static<std::int32_t> landCountRaid{0};
  static inline Static<std::int32_t> landCountDice{0};
  static inline Static<std::int32_t> landCountSteal{0};
  static inline Static<std::int32_t> landCountEmpty{0};
  static inline Static<std::int32_t> landCountShield{0};
  static inline Static<std::int32_t> landCountHappiness{0};
  static inline Static<std::int32_t> landCountLowReward{0};
  static inline Static<std::int32_t> landCountHighReward{0};
  static inline Static<std::int32_t> landCountPopulation{0};
  static inline Static<bool> landedOnRaidTile{false};
  static inline Static<bool> isAttackAction{false};

  // A new RemoteConfig with its defaults and the ten board landing counters at 0.
  static void ResetStaticData();
};
