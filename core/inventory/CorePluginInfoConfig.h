#pragma once
// The plugin switches asset: which optional plugins the scene turns on. The
// save controller looks for an enabled entry named "Tutorial"; nothing else
// reads the list.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"

namespace Wrenfall::Plugins::Core {

class PluginInfo {
 public:
  std::string name;
  bool isEnabled = false;
  // The plugin's object template and its scene instance; nothing reads them.
  std::shared_ptr<eng::ObjectTemplate> prefab;
  eng::Ref<eng::SceneObject> instance;
};

class CorePluginInfoConfig : public eng::Asset {
 public:
  std::vector<PluginInfo> CorePluginInfoList;

  // True when an entry of this name is enabled.
  bool IsEnabled(const std::string& pluginName) const {
    for (const auto& p : CorePluginInfoList)
      if (p.isEnabled && p.name == pluginName) return true;
    return false;
  }
};

}  // namespace Wrenfall::Plugins::Core
