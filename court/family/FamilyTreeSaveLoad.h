#pragma once
// The saved side of the family tree: the record of every member in
// GameData.Family.Nodes (written to disk with the rest of the save), new
// member IDs, lookups by ID, and the rebuilding of the live tree at load.
#include "core/save/NodeData.h"
#include "core/save/SaveTypes.h"
#include "core/singleton/Singleton.h"

class Node;

class FamilyTreeSaveLoad : public Singleton<FamilyTreeSaveLoad> {
 public:
  // A new record of the member just added on the node (fresh death age and
  // per-second values for its age, joined to the first land). With an
  // existing record the new one takes over its attribute object. The ID is
  // appended to the parent record's children and the record to the family.
  void Save(Node& node, const save::Ptr<NodeData>& existingNodeData);
  // Drops the first record with the node's ID (its other holders keep it).
  void RemoveNode(const Node& node);
  // Takes out of the lands' people lists the members that died or left the
  // family (saves written before they were taken out at once).
  void DropGoneMembersFromLands();
  // Rebuilds the live tree from the records and lays it out.
  void Load();
  // The first record with that ID, or null.
  save::Ptr<NodeData> GetNodeDataById(int id) const;
  // The largest ID of the family's records; 0 when there are none.
  int GetMaxIDFamily() const;
  // The ID of the next member: one above every ID still held by the family,
  // the cabinet, the landlord slots and the lands' people lists, so that an
  // ID is never handed out again while a removed member's record lives on in
  // one of them.
  int GetNextID() const;
  // Drops from every record the child IDs that no live member has.
  void CheckChildIntegrity();

 private:
  static save::List<save::Ptr<NodeData>> Nodes();
};
