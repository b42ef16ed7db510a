#pragma once
// The saved record of the member whose tree object carries a source: found
// by the node's id among the family's records, else the record the member
// was given.
class Node;
class Character;
class NodeData;

namespace MemberRecord {

NodeData* Find(const Node* node, const Character* character);

}  // namespace MemberRecord
