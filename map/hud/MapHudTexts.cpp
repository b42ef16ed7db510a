#include "map/hud/MapHudTexts.h"

#include <memory>

namespace MapHudTexts {

Texts Register(eng::Resources& resources) {
  static const std::map<std::string, std::string> english = {
      {kLeaderboard, "Kingdoms"},
      {kLeaderboardTitle, "The Greatest Kingdoms"},
      {kLeaderboardClose, "Close"},
      {kDiceLock, "Conquer # more lands to open the dice board"},
      {kDiceLockOneLand, "Conquer # more land to open the dice board"},
      {kOfferMoney, "Gold from afar"},
      {kOfferPopulation, "Settlers at the gate"},
  };
  return Register(resources, english);
}

Texts Register(eng::Resources& resources, const std::map<std::string, std::string>& english) {
  Texts out;
  for (const auto& [key, text] : english) {
    const std::string path = std::string(kResourcePrefix) + key;
    if (auto known = resources.Load<TextSO>(path)) {
      out[key] = known;
      continue;
    }
    auto asset = std::make_shared<TextSO>(key);
    asset->localizationKey = key;
    asset->Text = text;
    resources.Register(path, asset);
    out[key] = asset;
  }
  return out;
}

}  // namespace MapHudTexts
