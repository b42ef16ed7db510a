#include "core/save/NodeData.h"

#include <algorithm>

#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

save::Ptr<NodeData> NodeData::Create(std::string name, std::string surname, bool isMale,
                                     std::int32_t iconIndex, std::int32_t age, bool isKing, bool isDead,
                                     bool isPartner, std::int32_t titleID, std::int32_t partnerID,
                                     std::int32_t anchorLayer, std::int32_t childIndex, std::int32_t parent,
                                     const std::vector<std::int32_t>& children, std::int32_t id,
                                     bool isDuplicate) {
  auto node = save::New<NodeData>();
  node->Character = save::New<CharacterData>(std::move(name), std::move(surname), isMale, iconIndex, age,
                                             isKing, isDead, isPartner, partnerID, titleID);
  // Income, happiness, population, in that order.
  const bool adult = age >= 18;
  const int income = adult ? Utility::GetRandomInt(5, 15) : Utility::GetRandomInt(-7, -1);
  const int happiness = Utility::GetRandomInt(-10, 20);
  const int population = adult ? Utility::GetRandomInt(6, 12) : Utility::GetRandomInt(1, 4);
  node->Resource = save::New<CharacterResourceData>(income, happiness, population);
  node->AnchorLayer = anchorLayer;
  node->ChildIndex = childIndex;
  node->Parent = parent;
  node->Children = save::New<std::vector<std::int32_t>>(children);
  node->ID = id;
  if (!isDuplicate) {
    const auto& game = GlobalVariables::GameData.Get();
    node->SetAssignedLand(game && game->Map ? game->Map->GetInitialLandData() : nullptr);
  }
  return node;
}

save::Ptr<NodeData> NodeData::CreateUnassigned(std::string name, std::string surname, bool isMale,
                                               std::int32_t iconIndex, std::int32_t age, bool isKing,
                                               bool isDead, bool isPartner, std::int32_t titleID,
                                               std::int32_t partnerID, std::int32_t anchorLayer,
                                               std::int32_t childIndex, std::int32_t parent,
                                               const std::vector<std::int32_t>& children, std::int32_t id) {
  return Create(std::move(name), std::move(surname), isMale, iconIndex, age, isKing, isDead, isPartner,
                titleID, partnerID, anchorLayer, childIndex, parent, children, id, true);
}

void NodeData::SetAssignedLand(const save::Ptr<LandData>& land) {
  if (land && AssignedLand == land) return;
  if (AssignedLand) AssignedLand->RemoveFromLandList(this);
  save::Ptr<LandData> target = land;
  if (!target) {
    const auto& game = GlobalVariables::GameData.Get();
    if (game && game->Map) target = game->Map->GetInitialLandData();
  }
  AssignedLand = target;
  // A map without lands (a broken save) leaves the member unassigned.
  if (!target) return;
  if (auto self = weak_from_this().lock()) target->AddToLandList(self);
  OnNewLandAssigned->Raise();
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<NodeData>::Describe(eng::ClassMap<NodeData>& m) {
  using T = NodeData;
  m.Type("NodeData");
  m.Field("Character", &T::Character);
  m.Field("Resource", &T::Resource);
  // generation: 0 for the founder and spouses, parent + 1 for a child
  m.Field("AnchorLayer", &T::AnchorLayer);
  m.Field("ChildIndex", &T::ChildIndex);
  m.Field("Parent", &T::Parent);      // the parent's ID; -1 for the founder and spouses
  m.Field("Children", &T::Children);  // IDs of the blood children in birth order
  m.Field("ID", &T::ID);              // unique within the family; -1 for fake land owners
  m.Field("ActionCount", &T::ActionCount);
  // the member's land; the land lists the member back (a cycle, cut when the save is freed)
  m.Field("AssignedLand", &T::AssignedLand);
  m.Field("AssignedJob", &T::AssignedJob);
  m.StaticName("OnNewLandAssigned");
}
