#pragma once
// One family member (or a fake land owner of the landlord pool).
#include <cstdint>
#include <string>
#include <vector>

#include "core/save/CharacterData.h"
#include "core/save/CharacterResourceData.h"
#include "core/save/Job.h"
#include "core/save/SaveTypes.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/serial/FieldTypes.h"

class LandData;

class NodeData : public std::enable_shared_from_this<NodeData> {
 public:
  save::Ptr<CharacterData> Character;
  save::Ptr<CharacterResourceData> Resource;
  std::int32_t AnchorLayer = 0;
  std::int32_t ChildIndex = 0;
  std::int32_t Parent = 0;
  save::List<std::int32_t> Children;
  std::int32_t ID = 0;
  std::int32_t ActionCount = 0;
  save::Ptr<LandData> AssignedLand;
  save::Ptr<Job> AssignedJob;

  // Raised whenever a member moves to another land (not saved).
  static inline eng::ProcessStatic<eng::Event<>> OnNewLandAssigned{};

  // All zero: the state of an object the save reader fills.
  NodeData() = default;

  // The game's constructor of a member record (a factory, because the record
  // enters its land's people list as a shared object): its person (rolled
  // stats and death age), its rolled per-second contributions (income,
  // happiness, population), the tree position, a copy of children and the id;
  // then, unless isDuplicate (a fake land owner), it is assigned to the first
  // land of the published save's map. Note titleID comes before partnerID.
  static save::Ptr<NodeData> Create(std::string name, std::string surname, bool isMale,
                                    std::int32_t iconIndex, std::int32_t age, bool isKing, bool isDead,
                                    bool isPartner, std::int32_t titleID, std::int32_t partnerID,
                                    std::int32_t anchorLayer, std::int32_t childIndex, std::int32_t parent,
                                    const std::vector<std::int32_t>& children, std::int32_t id,
                                    bool isDuplicate);
  // The same record without the land: for values that are only handed on
  // (a newborn's or an adopted child's values, the initial children of a new
  // dynasty, an offered heir). The family tree saves the member as a record
  // of its own, so this one must never sit in a land's people list, where it
  // would count as a member that is not in the family.
  static save::Ptr<NodeData> CreateUnassigned(std::string name, std::string surname, bool isMale,
                                              std::int32_t iconIndex, std::int32_t age, bool isKing,
                                              bool isDead, bool isPartner, std::int32_t titleID,
                                              std::int32_t partnerID, std::int32_t anchorLayer,
                                              std::int32_t childIndex, std::int32_t parent,
                                              const std::vector<std::int32_t>& children, std::int32_t id);

  void IncreaseActionCount() { ++ActionCount; }
  std::int32_t GetActionCount() const { return ActionCount; }

  // Moves the member from its old land's people list to land's (the first
  // land of the saved map when land is null) and raises OnNewLandAssigned.
  // Nothing happens when it already is on that land; when there is no land
  // at all the member stays unassigned.
  void SetAssignedLand(const save::Ptr<LandData>& land);
};

// The field table, described at the bottom of NodeData.cpp.
template <>
struct eng::ClassMapOf<NodeData> {
  static void Describe(eng::ClassMap<NodeData>& m);
};
