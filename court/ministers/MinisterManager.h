#pragma once
// The cabinet's manager as the family members need it: a member who is
// crowned leaves the post it holds, and a minister's death is announced.
// The cabinet panel, its posts and their notices fill in the rest.
#include <string>

#include "core/save/NodeData.h"
#include "core/save/SaveTypes.h"
#include "core/singleton/Singleton.h"

class MinisterManager : public Singleton<MinisterManager> {
 public:
  // The first post, in the order economy, military, religion, diplomacy,
  // interior, whose holder has the record's ID becomes vacant in the saved cabinet.
  void RemoveIfMinister(const save::Ptr<NodeData>& node);
  // The vacancy notice of a post whose holder died ("Economy" ... "Religion", "Dead").
  void ActivateMinisterDeadCanvas(const std::string& ministerName, const std::string& verb);
};
