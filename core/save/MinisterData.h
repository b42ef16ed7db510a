#pragma once
// The saved cabinet: the holders of the five posts (records shared with the
// family), their unlock flags and the population limits that unlock them.
#include <cstdint>

#include "core/save/BaseData.h"
#include "core/save/NodeData.h"
#include "core/save/SaveTypes.h"
#include "engine/serial/FieldTypes.h"

class MinisterData : public BaseData {
 public:
  save::Ptr<NodeData> Economy;
  save::Ptr<NodeData> Military;
  save::Ptr<NodeData> Interior;
  save::Ptr<NodeData> Diplomacy;
  save::Ptr<NodeData> Religion;
  bool IsEconomyUnlocked = false;
  bool IsMilitaryUnlocked = false;
  bool IsInteriorUnlocked = false;
  bool IsDiplomacyUnlocked = false;
  bool IsReligionUnlocked = false;
  std::int32_t EconomyUnlockLimit = 0;
  std::int32_t MilitaryUnlockLimit = 0;
  std::int32_t InteriorUnlockLimit = 0;
  std::int32_t DiplomacyUnlockLimit = 0;
  std::int32_t ReligionUnlockLimit = 0;

  // No holder, nothing unlocked, the limits 50,000 / 250,000 / 5,000 /
  // 1,000,000 / 5,000,000; does not run the migration.
  MinisterData();

  // True when node is one of the five holders (the same object).
  bool IsAssignedMinister(const NodeData* node) const;
  // A uniformly random holder among the filled posts (economy, military,
  // interior, diplomacy, religion); null when all are vacant.
  save::Ptr<NodeData> GetRandomMinister() const;
  // Number of unlocked posts, 0..5.
  int GetMinisterLevel() const;

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of MinisterData.cpp.
template <>
struct eng::ClassMapOf<MinisterData> {
  static void Describe(eng::ClassMap<MinisterData>& m);
};
