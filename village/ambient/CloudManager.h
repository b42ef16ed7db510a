#pragma once
// The village's cloud groups, its direct children in child order; the
// village tutorial finds a group by its index here.
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "village/ambient/CloudDisperser.h"

class CloudManager : public Singleton<CloudManager> {
 public:
  std::vector<eng::Ref<CloudDisperser>> _clouds;

  // The group at that index; none, with a warning, outside the list.
  CloudDisperser* GetCloudByIndex(int index) const;
  // Lists the children that hold a group, numbering each by its index among
  // all children.
  void FindAndConfigureChildClouds();
};
