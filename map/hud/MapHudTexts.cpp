/*
 * Collects text assets by key for the map's widgets. Fixed only looks up assets that are already
 * registered, while Register creates and registers those it does not find.
 */
#include "map/hud/MapHudTexts.h"

#include <memory>

#include "presentation/scene/InterfaceTexts.h"

namespace MapHudTexts {

Texts Fixed(eng::Resources& resources, std::initializer_list<const char*> keys) {
  Texts out;
  for (const char* key : keys)
    if (auto text = resources.Load<TextSO>(std::string(InterfaceTexts::kResourcePrefix) + key))
      out[key] = text;
  return out;
}

Texts Register(eng::Resources& resources, const std::set<std::string>& keys) {
  Texts out;
  for (const std::string& key : keys) {
    const std::string path = std::string(kResourcePrefix) + key;
    // An asset already under this path is reused, so those who hold it from an earlier call keep
    // sharing the same object.
    if (auto known = resources.Load<TextSO>(path)) {
      out[key] = known;
      continue;
    }
    auto asset = std::make_shared<TextSO>(key);
    asset->localizationKey = key;
    resources.Register(path, asset);
    out[key] = asset;
  }
  return out;
}

}  // namespace MapHudTexts
