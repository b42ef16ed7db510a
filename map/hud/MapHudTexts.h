#pragma once
// The texts of the map view's widgets: the interface's fixed texts by key
// (registered by the presentation as "InterfaceTexts/<key>"), and the
// designer's texts that the map's data files name by language key,
// registered under "MapHudTexts/<key>" so that the language loader fills them.
#include <map>
#include <set>
#include <string>

#include "engine/res/Asset.h"
#include "engine/res/Resources.h"
#include "presentation/localization/TextSO.h"

namespace MapHudTexts {

inline constexpr const char* kResourcePrefix = "MapHudTexts/";

using Texts = std::map<std::string, eng::AssetRef<TextSO>>;

// The registered fixed texts of those keys (a key without one is left out).
Texts Fixed(eng::Resources& resources, std::initializer_list<const char*> keys);
// A text asset per key (empty until a language is applied); a second call
// hands back the assets already registered.
Texts Register(eng::Resources& resources, const std::set<std::string>& keys);

}  // namespace MapHudTexts
