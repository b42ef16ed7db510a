#pragma once
// The relation-drop choice after a raid or steal, as the loot relation-drop
// card answers it, and the relation change that the choice leaves.
#include "core/neighbours/RegisteredNeighbour.h"
#include "engine/core/ProcessStatic.h"

class IRelationDropMenu : public RegisteredNeighbour<IRelationDropMenu> {
 public:
  virtual ~IRelationDropMenu() = default;
  // The relation is saved (true) or dropped (false); the raid and steal
  // results then set RelationDropValueDefault.
  virtual void OnClickWatchRV() = 0;
  virtual void OnClickSkipIt() = 0;

  // The relation change of the last raid or steal: +25 after a saved drop,
  // minus the raid's configured drop otherwise (10 at start).
  static inline eng::ProcessStatic<int> RelationDropValueDefault{10};
};
