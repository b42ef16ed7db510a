/*
 * Keeps play-time and activity figures as public fields that callers update directly, next to two
 * class-wide events. The fields belong to one record and are saved with it, while the events
 * belong to the process and outlive any single record.
 */
#pragma once
// Analytics durations and counters of the save.
#include <cstdint>

#include "core/save/BaseData.h"
#include "core/save/SaveTypes.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/serial/FieldTypes.h"

// Has no locking and no setters: whoever changes a field also calls the matching notifying method
// if listeners should hear of it.
class GameProgressData : public BaseData {
 public:
  // Plain text, not an enumeration, so the spelling has to match the view names listed at the
  // field table.
  save::String game_type;
  std::int32_t total_duration = 0;
  std::int32_t tree_duration = 0;
  std::int32_t map_duration = 0;
  // The figures since an unlock are separate sums, not derived from the totals above, so each has
  // to be advanced on its own.
  std::int32_t dice_duration_since_dice_unlocked = 0;
  std::int32_t tree_duration_since_dice_unlocked = 0;
  std::int32_t total_duration_since_dice_unlocked = 0;
  std::int32_t map_duration_since_dice_unlocked = 0;
  std::int32_t total_duration_since_tycoon_unlocked = 0;
  std::int32_t dice_duration_since_tycoon_unlocked = 0;
  std::int32_t tree_duration_since_tycoon_unlocked = 0;
  std::int32_t map_duration_since_tycoon_unlocked = 0;
  std::int32_t tycoon_duration_since_tycoon_unlocked = 0;
  std::int32_t tree_questions_answered = 0;
  std::int32_t map_questions_answered = 0;
  std::int32_t dice_rolled = 0;
  std::int32_t map_upgrades = 0;
  std::int32_t totalmap_inters = 0;
  std::int32_t totaldice_inters = 0;
  std::int32_t totaltycoon_inters = 0;
  std::int32_t totalfamily_inters = 0;
  std::int32_t lands_conquered = 0;
  std::int32_t totalSessionCount = 0;
  // Not saved.
  static inline eng::ProcessStatic<eng::Event<>> OnTimerUpdated{};
  // Subscriptions are shared by all records, so replacing the loaded game does not remove a
  // listener.
  static inline eng::ProcessStatic<eng::Event<>> OnActionDone{};

  // game_type "tree", counters 0; runs the migration.
  GameProgressData();

  // Raises OnTimerUpdated if anyone listens.
  static void OnAllTimersUpdated();
  // Raises OnActionDone.
  static void OnActionCompleted();

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of GameProgressData.cpp.
template <>
struct eng::ClassMapOf<GameProgressData> {
  static void Describe(eng::ClassMap<GameProgressData>& m);
};
