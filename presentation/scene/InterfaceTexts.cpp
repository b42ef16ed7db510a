/*
 * Holds the English wording of the interface captions and turns it into text assets that labels
 * can show. The table from List feeds Register, which makes one asset per entry, hands it to the
 * resources under a prefixed path and returns a map by plain key. That map is then passed to Find
 * and Localize, so Register has to run before either can give a result. The map and the resources
 * are given the same asset, which is why a language applied later through the resources also
 * reaches code that looks texts up by key.
 */
#include "presentation/scene/InterfaceTexts.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "presentation/labels/TextConverter.h"

namespace InterfaceTexts {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid and later calls cost nothing. A new caption needs a key constant in the header and a
// row here; a key without a row gets no asset, so Find returns null for it.
const std::vector<Entry>& List() {
  // Spaces at the ends of some texts matter, because the pieces are made to be joined: "The ruler
  // of " ends with one and the success and fail texts begin with one, leaving room for a name
  // between them. A "#" marks the place of a value and must survive rewording; the dice lock has
  // two rows so that "land" can be singular. Several rows share the same English, such as "Close",
  // but keep separate keys so that each can be translated on its own.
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
      {kLandTakenGet, "Get"},
      {kLootLeaderboard, "Loot"},
      {kLootLeaderboardTitle, "The Boldest Raiders"},
      {kMarket, "Market"},
      {kMarketTitle, "Sell Goods"},
      {kMarketClose, "Close"},
      {kSell, "Sell"},
      {kSell50x, "Sell x50"},
      {kGoodFood, "Food"},
      {kGoodStone, "Cut Stone"},
      {kGoodWood, "Wood"},
      {kGoodMetal, "Metal"},
      {kVillageLowMoneyHint,
       "Coffers running low? Return to the court: your family's decisions fill the treasury faster."},
      {kVillageInfo,
       "Your village feeds the kingdom. Unlock buildings, upgrade them and watch the gold roll in."},
      {kPrestigeTitle, "Prestige"},
      {kPrestigeText, "Begin a new age with the renown of your house? Your legend will be remembered."},
      {kPrestigeAccept, "Accept"},
      {kPrestigeDecline, "Not yet"},
      {kPrestigeIcon, "Prestige"},
      {kTechnologyButton, "Technology"},
      {kTechnologyTitle, "Technology"},
      {kTechnologyClose, "Close"},
      {kTechnologyPurchased, "Learned"},
      {kTechnologyTabIncome, "Income"},
      {kTechnologyTabPopulation, "Population"},
      {kTechnologyTabMilitary, "Military"},
      {kLandlordTitle, "Landlord"},
      {kLandlordNone, "No landlord rules this land"},
      {kLandlordAssign, "Appoint"},
      {kLandlordFire, "Dismiss"},
      {kLandlordFireText, "Dismiss this landlord? The land will be left without a lord."},
      {kLandlordYes, "Yes"},
      {kLandlordNo, "Keep"},
      {kLandlordRewarded, "A royal steward doubles this land's yield"},
      {kLandlordRewardedEnd, "Send away"},
      {kLandlordHire, "Hire a royal steward: 2x yield for #"},
      {kCastleTownHall, "Town Hall"},
      {kCastleTownHallDesc, "The seat of the land's council."},
      {kCastleBarracks, "Barracks"},
      {kCastleBarracksDesc, "Trained soldiers make this land's attacks stronger."},
      {kCastleMine, "Mine"},
      {kCastleMineDesc, "Deeper shafts bring more gold every second."},
      {kCastleFortress, "Fortress"},
      {kCastleFortressDesc, "Stronger walls hold this land against attackers."},
      {kCastleFarm, "Farm"},
      {kCastleFarmDesc, "Richer fields draw more settlers every second."},
      {kCastleIncome, "Income"},
      {kCastlePopulation, "Population"},
      {kCastleAttack, "Attack"},
      {kCastleDefence, "Defence"},
      {kCastleWatch, "Watch"},
      {kCastleLevel, "Level"},
      {kCastleInfo, "Details"},
      {kCastleInfoTitle, "Upgrades of this land"},
      {kCastleTypeVillage, "Village"},
      {kCastleTypeCastle, "Castle"},
      {kCastleTypePost, "Outpost"},
      {kCastleTypeCity, "City"},
      {kDiplomacyTitle, "Diplomacy"},
      {kDiplomacyBack, "Back"},
      {kDiplomacyOutcomeClose, "Done"},
      {kDiplomacyRelationHeader, "Relation"},
      {kDiplomacyFreeLandHeader, "No ruler to court here"},
      {kRelationEnemy, "Enemy"},
      {kRelationNeutral, "Neutral"},
      {kRelationAlly, "Ally"},
      {kDiplomacyButtonRelation, "Relation"},
      {kDiplomacyButtonPopulation, "People"},
      {kDiplomacyButtonChance, "Chance"},
      {kDiplomacyRulerOf, "The ruler of "},
      {kDiplomacyRulerOfSuccess, " bends the knee and sends tribute as our vassal."},
      {kDiplomacyRulerOfFail, " laughs at our demand and sends the envoy home."},
      {kDiplomacyTotalMoney, "Treasury"},
      {kDiplomacyTotalPopulation, "Population"},
      {kDiplomacyMoney, "gold"},
      {kDiplomacyPopulation, "people"},
      {kDiplomacyTutorialFirst, "Open Diplomacy to court this kingdom."},
      {kDiplomacyTutorialSecond, "Choose an offer. Mind its chance!"},
      {kAlliesHas, "Friendly kingdoms ready to march with you:"},
      {kAlliesNone, "No kingdom is friendly enough to join the attack."},
      {kPanelLevel, "Lv."},
      {kPanelTon, "Ton"},
      {kPanelCapacity, "Capacity : "},
  };
  return entries;
}

// Makes new assets on every call, so labels bound through an earlier map would keep the earlier
// assets; call it once per set of resources. The returned map is sorted by key and does not keep
// the table's order.
std::map<std::string, eng::AssetRef<TextSO>> Register(eng::Resources& resources) {
  std::map<std::string, eng::AssetRef<TextSO>> out;
  for (const Entry& e : List()) {
    auto text = std::make_shared<TextSO>(e.key);
    // The key is stored in the asset as well as in the map, so the asset itself carries the
    // language key it belongs to.
    text->localizationKey = e.key;
    // English is the starting value, so a label filled before a language is applied already has
    // something to show.
    text->Text = e.english;
    // The path carries the prefix but the map key does not: "UI_SELL" is registered as
    // "InterfaceTexts/UI_SELL" and found in the map as "UI_SELL".
    resources.Register(std::string(kResourcePrefix) + e.key, text);
    // Keys must be unique in the table, since a repeated one would replace the earlier asset here.
    out[e.key] = text;
  }
  return out;
}

// The lookup never adds to the map, so an unknown key costs nothing and gives null, which callers
// must test before use. The key itself must not be null, because a std::string is built from it
// for the search.
eng::AssetRef<TextSO> Find(const std::map<std::string, eng::AssetRef<TextSO>>& texts, const char* key) {
  const auto it = texts.find(key);
  return it != texts.end() ? it->second : nullptr;
}

// Binds the label to its text and also fills it at once. Returns the same label so that calls can
// be chained while a panel is being built. Nothing here looks for a converter from an earlier
// call, so use it once per label.
eng::TextLabel& Localize(eng::TextLabel& label, const std::map<std::string, eng::AssetRef<TextSO>>& texts,
                         const char* key) {
  // The converter goes on the label's own object and is added before the lookup, so it is there
  // even when the key has no text; its TextHolder is then left unset by this function.
  auto& converter = label.Owner().AddComponent<TextConverter>();
  // A missing text skips both steps below, so the label keeps the caption it had.
  if (eng::AssetRef<TextSO> text = Find(texts, key)) {
    converter.TextHolder = text;
    // Shows whatever the asset holds at this moment: English straight after Register, or the
    // translation if a language has already been written into it.
    label.SetText(text->Text);
  }
  return label;
}

}  // namespace InterfaceTexts
