#pragma once
// The live figure of a land's saved landlord: the family tree's member with
// the record's id, else the spare candidate made for that very record.
#include "core/save/NodeData.h"
#include "core/save/SaveTypes.h"

class Character;

// Null (with the error "Cannot find character; the provided NodeData owner is
// null.") without a record; null when neither the tree nor the pool has it.
Character* FindLandlordCharacter(const save::Ptr<NodeData>& owner);
