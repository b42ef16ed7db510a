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

  // A new member record: its person (rolled stats and death age), its rolled
  // per-second contributions, the tree position and id. The object must then
  // be entered in the first land of the saved map (Initialize), unless it is a
  // duplicate (a fake land owner); Create does both.
  static save::Ptr<NodeData> Create(std::string name, std::string surname, bool isMale,
                                    std::int32_t iconIndex, std::int32_t age, bool isKing, bool isDead,
                                    bool isPartner, std::int32_t titleID, std::int32_t partnerID,
                                    std::int32_t anchorLayer, std::int32_t childIndex, std::int32_t parent,
                                    const std::vector<std::int32_t>& children, std::int32_t id,
                                    bool isDuplicate);

  void IncreaseActionCount() { ++ActionCount; }
  std::int32_t GetActionCount() const { return ActionCount; }

  // Moves the member from its old land's people list to land's (the first
  // land of the saved map when land is null) and raises OnNewLandAssigned.
  // Nothing happens when it already is on that land; when there is no land
  // at all the member stays unassigned.
  void SetAssignedLand(const save::Ptr<LandData>& land);
};
