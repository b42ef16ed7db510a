#include "presentation/scene/InterfaceTexts.h"

#include <memory>

namespace InterfaceTexts {

const std::vector<Entry>& List() {
  static const std::vector<Entry> entries = {
      {kStageFailTitle, "Your Reign Has Ended"},
      {kStageFailInfo, "The crown has fallen and no heir remains to take it up."},
      {kStageFailRetry, "Begin a New Dynasty"},
      {kStageCompleteTitle, "A Glorious Reign"},
      {kStageCompleteNext, "Continue"},
      {kViewBarMap, "Map"},
      {kViewBarAdministration, "Court"},
      {kViewBarFamily, "Family"},
      {kViewBarVillage, "Village"},
      {kViewBarDice, "Dice"},
      {kViewBarGotoMap, "To the Map"},
      {kViewBarGotoKingdom, "To the Kingdom"},
      {kTabMissions, "Missions"},
      {kTabClose, "Close"},
  };
  return entries;
}

std::map<std::string, eng::AssetRef<TextSO>> Register(eng::Resources& resources) {
  std::map<std::string, eng::AssetRef<TextSO>> out;
  for (const Entry& e : List()) {
    auto text = std::make_shared<TextSO>(e.key);
    text->localizationKey = e.key;
    text->Text = e.english;
    resources.Register(std::string(kResourcePrefix) + e.key, text);
    out[e.key] = text;
  }
  return out;
}

}  // namespace InterfaceTexts
