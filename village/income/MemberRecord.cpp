/*
 * Tries the family's records by the node's id first, then the record the character holds, and
 * returns a plain pointer without ownership, null when neither is there.
 */
#include "village/income/MemberRecord.h"

#include "core/save/NodeData.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeSaveLoad.h"
#include "court/family/Node.h"

namespace MemberRecord {

NodeData* Find(const Node* node, const Character* character) {
  if (const FamilyTreeSaveLoad* saves = FamilyTreeSaveLoad::RegisteredInstance(); saves && node)
    if (const save::Ptr<NodeData> data = saves->GetNodeDataById(node->ID)) return data.get();
  return character && character->GetNodeData() ? character->GetNodeData().get() : nullptr;
}

}  // namespace MemberRecord
