#pragma once
// The fixed texts of the map view's widgets and offers, each a text asset
// with its language key and its English text, registered in the resources
// under "MapHudTexts/<key>" so that the language loader rewrites them.
#include <map>
#include <string>

#include "engine/res/Asset.h"
#include "engine/res/Resources.h"
#include "presentation/localization/TextSO.h"

namespace MapHudTexts {

inline constexpr const char* kResourcePrefix = "MapHudTexts/";

inline constexpr const char* kLeaderboard = "UI_MAP_LEADERBOARD";
inline constexpr const char* kLeaderboardTitle = "UI_MAP_LEADERBOARD_TITLE";
inline constexpr const char* kLeaderboardClose = "UI_MAP_LEADERBOARD_CLOSE";
inline constexpr const char* kDiceLock = "UI_MAP_DICE_LOCK";
inline constexpr const char* kDiceLockOneLand = "UI_MAP_DICE_LOCK_ONE";
inline constexpr const char* kOfferMoney = "UI_MAP_OFFER_MONEY";
inline constexpr const char* kOfferPopulation = "UI_MAP_OFFER_POPULATION";

using Texts = std::map<std::string, eng::AssetRef<TextSO>>;

// Registers every text (English until a language is applied); the assets by key.
// A second call hands back the assets already registered.
Texts Register(eng::Resources& resources);
// Registers the designer's texts of the given keys with their English texts.
Texts Register(eng::Resources& resources, const std::map<std::string, std::string>& english);

}  // namespace MapHudTexts
