/*
 * Writes the family's members into the saved list and builds the live tree back from it. Save and
 * RemoveNode keep the list in step with single members, while Load walks it in two passes, first
 * members and then links, because relatives are stored as IDs and not as pointers. The functions
 * here reach the list through Nodes(), so a null list means that no game is loaded and they do
 * nothing or return a default. The live side is reached through the registered FamilyTreeManager.
 */
#include "court/family/FamilyTreeSaveLoad.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/MinisterData.h"
#include "core/state/GlobalVariables.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/LineGenerator.h"
#include "court/family/Node.h"

// Null means there is no game or no family to save into. A missing list is created on the spot, so
// callers can append to the result and have the change land in the save.
save::List<save::Ptr<NodeData>> FamilyTreeSaveLoad::Nodes() {
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || !game->Family) return nullptr;
  if (!game->Family->Nodes) game->Family->Nodes = save::NewList<save::Ptr<NodeData>>();
  return game->Family->Nodes;
}

// The node must already have its ID, parent, children and partner, since the record is a snapshot
// of them taken here. A node without a Character is not saved.
void FamilyTreeSaveLoad::Save(Node& node, const save::Ptr<NodeData>& existingNodeData) {
  const save::List<save::Ptr<NodeData>> nodes = Nodes();
  Character* member = node.GetComponent<Character>();
  if (!nodes || !member) return;
  // An ID of -1 stands for no parent, and likewise for no partner below.
  const Node* parent = node.Parent.Get();
  const int parentId = parent ? parent->ID : -1;
  std::vector<std::int32_t> children;
  for (const eng::Ref<Node>& child : node.Children)
    if (const Node* c = child.Get()) children.push_back(c->ID);
  const Character* partner = member->Partner.Get();
  const int partnerId = partner ? partner->GetID() : -1;

  save::Ptr<NodeData> record =
      NodeData::Create(member->Name, member->Surname, member->IsMale, member->IconIndex, member->Age,
                       member->IsKing(), member->IsDead, member->IsPartner, member->GetTitle(), partnerId,
                       node.AnchorLayer, node.ChildIndex, parentId, children, node.ID, false);
  // The attribute object itself is handed over, so this must come before SetStats; otherwise the
  // member would get the new record's values instead of the existing ones.
  if (existingNodeData && existingNodeData->Character && record->Character)
    record->Character->Stat = existingNodeData->Character->Stat;
  if (record->Character && record->Character->Stat) member->SetStats(*record->Character->Stat);
  // The saved parent has to learn of the child too, because Load restores children from the
  // parent's own ID list. If parent 4 has children 6 and 7 and node 9 is saved, its list becomes
  // 6, 7, 9.
  if (parentId != -1) {
    if (const save::Ptr<NodeData> parentRecord = GetNodeDataById(parentId)) {
      if (!parentRecord->Children) parentRecord->Children = save::NewList<std::int32_t>();
      parentRecord->Children->push_back(node.ID);
    }
  }
  nodes->push_back(std::move(record));
}

void FamilyTreeSaveLoad::RemoveNode(const Node& node) {
  const save::List<save::Ptr<NodeData>> nodes = Nodes();
  if (!nodes) return;
  const auto it = std::find_if(nodes->begin(), nodes->end(),
                               [&node](const save::Ptr<NodeData>& r) { return r && r->ID == node.ID; });
  if (it == nodes->end()) return;
  // A member who leaves the family leaves its land's people too.
  if (const save::Ptr<NodeData>& record = *it; record->AssignedLand)
    record->AssignedLand->RemoveFromLandList(record.get());
  // Erased last, because the land is told through a reference to this very list slot.
  nodes->erase(it);
}

void FamilyTreeSaveLoad::DropGoneMembersFromLands() {
  const auto& game = GlobalVariables::GameData.Get();
  const save::List<save::Ptr<NodeData>> nodes = Nodes();
  if (!game || !game->Map || !game->Map->LandList || !nodes) return;
  for (const save::Ptr<LandData>& land : *game->Map->LandList) {
    if (!land || !land->LandPeopleList) continue;
    std::erase_if(*land->LandPeopleList, [&nodes](const save::Ptr<NodeData>& person) {
      if (!person || person->ID == -1) return false;  // a spare landlord of the owner pool
      // Membership is judged by the record handle and not by ID, so a person whose record has left
      // the list is dropped even if another record has the same ID. Null entries stay in the
      // land's list.
      const bool inFamily = std::find(nodes->begin(), nodes->end(), person) != nodes->end();
      return !inFamily || (person->Character && person->Character->IsDead);
    });
  }
}

// Needs a registered tree and a loaded save. The order matters: lands are tidied, members created,
// relations linked, old lines cleared and the layout computed last, when the links it follows are
// complete.
void FamilyTreeSaveLoad::Load() {
  FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  const save::List<save::Ptr<NodeData>> nodes = Nodes();
  if (!tree || !nodes) return;
  // Loading a member may not change the list (a copy guards the walk).
  const std::vector<save::Ptr<NodeData>> records = *nodes;
  DropGoneMembersFromLands();
  for (const save::Ptr<NodeData>& record : records)
    if (record) tree->LoadNode(record);
  // Relations are linked only after every record has gone through LoadNode, so a child stored
  // before its parent can still find it. With duplicate IDs emplace keeps the first record, which
  // matches GetNodeDataById.
  std::map<int, save::Ptr<NodeData>> byId;
  for (const save::Ptr<NodeData>& record : records)
    if (record) byId.emplace(record->ID, record);
  for (const eng::Ref<Node>& ref : tree->FamilyList()) {
    Node* node = ref.Get();
    if (!node) continue;
    const auto it = byId.find(node->ID);
    if (it == byId.end()) continue;
    tree->SetParent(*node, *it->second);
    tree->SetChildren(*node, *it->second);
  }
  if (LineGenerator* lines = LineGenerator::RegisteredInstance()) lines->RemoveLineObjects();
  // The first member of the family list serves as the root of the layout.
  if (!tree->FamilyList().empty()) tree->CalculateNodePositions(tree->FamilyList().front().Get());
}

save::Ptr<NodeData> FamilyTreeSaveLoad::GetNodeDataById(int id) const {
  const save::List<save::Ptr<NodeData>> nodes = Nodes();
  if (!nodes) return nullptr;
  for (const save::Ptr<NodeData>& record : *nodes)
    if (record && record->ID == id) return record;
  return nullptr;
}

int FamilyTreeSaveLoad::GetMaxIDFamily() const {
  const save::List<save::Ptr<NodeData>> nodes = Nodes();
  int max = 0;
  // The first record seeds the maximum, so a list holding only negative IDs gives its true
  // largest: -3 and -1 give -1, not 0.
  bool any = false;
  if (nodes) {
    for (const save::Ptr<NodeData>& record : *nodes) {
      if (!record) continue;
      max = any ? std::max(max, record->ID) : record->ID;
      any = true;
    }
  }
  return any ? max : 0;
}

// Example: with 7 as the family's largest ID and a removed member 12 still holding a cabinet post,
// the next ID is 13. With no records anywhere it is 1, and spare landlords with ID -1 never raise
// the result.
int FamilyTreeSaveLoad::GetNextID() const {
  int max = GetMaxIDFamily();
  const auto& game = GlobalVariables::GameData.Get();
  const auto consider = [&max](const save::Ptr<NodeData>& record) {
    if (record) max = std::max(max, record->ID);
  };
  if (game && game->Minister) {
    const MinisterData& cabinet = *game->Minister;
    for (const auto* post :
         {&cabinet.Economy, &cabinet.Military, &cabinet.Interior, &cabinet.Diplomacy, &cabinet.Religion})
      consider(*post);
  }
  if (game && game->Map) {
    const auto considerLand = [&consider](const save::Ptr<LandData>& land) {
      if (!land) return;
      consider(land->LandOwner);
      if (land->LandPeopleList)
        for (const save::Ptr<NodeData>& person : *land->LandPeopleList) consider(person);
    };
    if (game->Map->LandList)
      for (const save::Ptr<LandData>& land : *game->Map->LandList) considerLand(land);
    // A land may be met in both collections; since only a maximum is taken, visiting it twice
    // changes nothing.
    if (game->Map->LandArray)
      for (const save::Ptr<LandData>& land : *game->Map->LandArray) considerLand(land);
  }
  return max + 1;
}

// Call this only once the live tree is filled: IDs are checked against live nodes, so an empty
// tree would empty every child list. The remaining IDs keep their order, which is the order of the
// children.
void FamilyTreeSaveLoad::CheckChildIntegrity() {
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  const save::List<save::Ptr<NodeData>> nodes = Nodes();
  if (!tree || !nodes) return;
  for (const save::Ptr<NodeData>& record : *nodes) {
    if (!record || !record->Children) continue;
    auto& ids = *record->Children;
    ids.erase(std::remove_if(ids.begin(), ids.end(), [tree](int id) { return !tree->GetNodeFromId(id); }),
              ids.end());
  }
}
