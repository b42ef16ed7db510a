/*
 * Turns a saved landlord record into the live figure on screen, trying the family tree by id
 * before the pool of spare candidates.
 */
#include "map/landlord/LandlordCharacter.h"

#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/Node.h"
#include "engine/log/Log.h"

Character* FindLandlordCharacter(const save::Ptr<NodeData>& owner) {
  if (!owner) {
    eng::Log::Error("Cannot find character; the provided NodeData owner is null.");
    return nullptr;
  }
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  if (!tree) return nullptr;
  if (const Node* node = tree->GetNodeFromId(owner->ID))
    if (Character* member = node->GetComponent<Character>()) return member;
  // The pool is keyed by the record itself, so a different record with an equal id finds nothing
  // here.
  const auto& pool = tree->FakeNodeDict();
  const auto it = pool.find(owner);
  return it != pool.end() ? it->second.Get() : nullptr;
}
