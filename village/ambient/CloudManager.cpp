/*
 * Builds the list of cloud groups from the children and looks groups up by their position in that
 * list.
 */
#include "village/ambient/CloudManager.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

CloudDisperser* CloudManager::GetCloudByIndex(int index) const {
  if (index >= 0 && index < static_cast<int>(_clouds.size()))
    return _clouds[static_cast<std::size_t>(index)].Get();
  eng::Log::Warning(fmt::format("CloudManager: Index {} is out of bounds for the clouds list.", index), this);
  return nullptr;
}

void CloudManager::FindAndConfigureChildClouds() {
  _clouds.clear();
  const eng::Transform& t = GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    CloudDisperser* group = t.GetChild(i)->Owner().GetComponent<CloudDisperser>();
    if (!group) continue;
    // The id counts all children, the list only groups: for group, plain object, group the ids are
    // 0 and 2 but the list indexes 0 and 1. Reordering children therefore changes the groups' save
    // keys.
    group->SetId(i);
    _clouds.emplace_back(group);
  }
  eng::Log::Info(fmt::format("CloudManager: Found and configured {} child clouds.", _clouds.size()), this);
}
