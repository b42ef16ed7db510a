/*
 * Keeps the list of trees and draws a random one that is grown and unmarked. Drawing does not mark
 * the tree, so the caller has to mark it before the next request, or the same tree can be drawn
 * twice.
 */
#include "village/wood/Forest.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "village/wood/Wood.h"

Wood* Forest::GetHarvestableWood() {
  _tempWoodList.clear();
  for (const eng::Ref<Wood>& tree : _woods)
    if (Wood* wood = tree.Get(); wood && wood->CanHarvest() && !wood->WillHarvest())
      _tempWoodList.push_back(wood);
  if (_tempWoodList.empty()) return nullptr;
  return _tempWoodList[static_cast<std::size_t>(
      eng::Random::Range(0, static_cast<int>(_tempWoodList.size())))];
}

void Forest::AddWood(Wood& wood) {
  const bool listed = std::any_of(_woods.begin(), _woods.end(),
                                  [&](const eng::Ref<Wood>& tree) { return tree.Get() == &wood; });
  if (!listed) _woods.emplace_back(&wood);
}
