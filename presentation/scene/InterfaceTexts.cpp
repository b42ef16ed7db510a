#include "presentation/scene/InterfaceTexts.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "presentation/labels/TextConverter.h"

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
      {kFxNoMoreMoney, "Not enough gold!"},
      {kFxTapAndHold, "Tap and hold to keep upgrading"},
      {kSettingsTitle, "Settings"},
      {kSettingsSound, "Sound"},
      {kSettingsVibration, "Vibration"},
      {kSettingsFeedback, "Send Feedback"},
      {kSettingsClose, "Close"},
      {kSettingsVersion, "Version"},
      {kSettingsPassword, "Password"},
      {kSettingsUnlock, "Unlock"},
      {kSettingsLanguage, "Language"},
      {kSettingsMusic, "Music"},
      {kSettingsHaptics, "Haptics"},
      {kPopulationPopUpTitle, "Your people are growing"},
      {kPopulationPopUpText, "New families settle in the kingdom every day."},
      {kKingdomNewName, "New Kingdom Name"},
      {kKingdomRename, "Rename"},
      {kMapStageBrightwind, "The Brightwind Marches"},
      {kMapStageDreadmire, "The Dreadmire Reaches"},
      {kMapCapitalInfo, "The capital waits at the end of Stage 2. Take it to found your village."},
      {kBuildingCarriage, "Carriage Depot"},
      {kBuildingHouse, "House"},
      {kBuildingFarm, "Farm"},
      {kBuildingCookhouse, "Cookhouse"},
      {kBuildingWatermill, "Watermill"},
      {kBuildingStoneyard, "Stone Yard"},
      {kBuildingStoneCutting, "Stonecutter's Workshop"},
      {kBuildingTradePost, "Trade Post"},
      {kBuildingFoodPost, "Food Post"},
      {kBuildingTownHall, "Town Hall"},
      {kBuildingBarracks, "Barracks"},
      {kBuildingRoyalhouse, "Royal House"},
      {kBuildingSawmill, "Sawmill"},
      {kBuildingBlacksmith, "Blacksmith"},
      {kBuildingRoyalGarden, "Royal Garden"},
      {kBuildingTavern, "Tavern"},
      {kWarningCookhouseFull, "The cookhouse is full!"},
      {kWarningStoneyardFull, "The stone yard is full!"},
      {kWarningNoWater, "No water!"},
      {kButtonRemoveRubble, "Remove rubble"},
      {kMapForceKingInfo, "The king is dead. The throne waits for an heir."},
      {kMapForceKingChoose, "Choose the Heir"},
      {kOfflineAway, "Your kingdom prospered while you were away for"},
      {kOfflineWatch, "Watch"},
      {kOfflineGems, "Gems"},
      {kOfflineCollect, "Collect"},
      {kLandPanelBuy, "Buy"},
      {kLandPanelAttack, "Attack"},
      {kLandPanelChance, "Chance"},
      {kLandPanelChanceLine, "to your attack chance"},
      {kLandPanelNeighbourNote, "Only lands that border your kingdom can be taken."},
      {kLandPanelTutorial, "This is your land. Upgrade its buildings to raise its income and its strength."},
      {kLandPanelAttackTutorial, "Your army is ready. Attack this land and make it yours!"},
      {kLandPanelDiplomacy, "Diplomacy"},
      {kLandPanelRemove, "Remove"},
      {kLandPanelAssign, "Assign a Landlord"},
      {kLandPanelNoLandlord, "This land has no landlord."},
      {kLandPanelClaim, "Claim"},
      {kMapLeaderboard, "Kingdoms"},
      {kMapLeaderboardTitle, "The Greatest Kingdoms"},
      {kMapLeaderboardClose, "Close"},
      {kMapDiceLock, "Conquer # more lands to open the dice board"},
      {kMapDiceLockOneLand, "Conquer # more land to open the dice board"},
      {kMapOfferMoney, "Gold from afar"},
      {kMapOfferPopulation, "Settlers at the gate"},
      {kGoldenWagonOffer, "Golden wagon: watch for gold"},
      {kPanelLevel, "Lv."},
      {kPanelTon, "Ton"},
      {kPanelCapacity, "Capacity : "},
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

eng::AssetRef<TextSO> Find(const std::map<std::string, eng::AssetRef<TextSO>>& texts, const char* key) {
  const auto it = texts.find(key);
  return it != texts.end() ? it->second : nullptr;
}

eng::TextLabel& Localize(eng::TextLabel& label, const std::map<std::string, eng::AssetRef<TextSO>>& texts,
                         const char* key) {
  auto& converter = label.Owner().AddComponent<TextConverter>();
  if (eng::AssetRef<TextSO> text = Find(texts, key)) {
    converter.TextHolder = text;
    label.SetText(text->Text);
  }
  return label;
}

}  // namespace InterfaceTexts
