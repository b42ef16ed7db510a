#pragma once
// The village's forest as the town hall sees it until the wood chain comes:
// the trees that are ready to be cut, the first of them offered first.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Forest : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Component>> HarvestableTrees;

  // A tree ready to be cut; null when none is.
  virtual eng::Component* GetHarvestableWood() {
    for (const eng::Ref<eng::Component>& tree : HarvestableTrees)
      if (tree) return tree.Get();
    return nullptr;
  }
};
