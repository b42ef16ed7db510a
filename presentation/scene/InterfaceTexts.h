#pragma once
// The fixed texts of the interface panels built in code (titles and button
// captions), each a text asset with its language key and its English text.
// Registered in the resources before the scene's creation steps run, they are
// rewritten by the language loader like every other text asset.
#include <map>
#include <string>
#include <vector>

#include "engine/res/Asset.h"
#include "engine/res/Resources.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

namespace InterfaceTexts {

// Resource path prefix of the registered texts: "InterfaceTexts/<key>".
inline constexpr const char* kResourcePrefix = "InterfaceTexts/";

inline constexpr const char* kStageFailTitle = "UI_STAGE_FAIL_TITLE";
inline constexpr const char* kStageFailInfo = "UI_STAGE_FAIL_INFO";
inline constexpr const char* kStageFailRetry = "UI_STAGE_FAIL_RETRY";
inline constexpr const char* kStageCompleteTitle = "UI_STAGE_COMPLETE_TITLE";
inline constexpr const char* kStageCompleteNext = "UI_STAGE_COMPLETE_NEXT";
inline constexpr const char* kViewBarMap = "UI_VIEWBAR_MAP";
inline constexpr const char* kViewBarAdministration = "UI_VIEWBAR_ADMINISTRATION";
inline constexpr const char* kViewBarFamily = "UI_VIEWBAR_FAMILY";
inline constexpr const char* kViewBarVillage = "UI_VIEWBAR_VILLAGE";
inline constexpr const char* kViewBarDice = "UI_VIEWBAR_DICE";
inline constexpr const char* kViewBarGotoMap = "UI_VIEWBAR_GOTO_MAP";
inline constexpr const char* kViewBarGotoKingdom = "UI_VIEWBAR_GOTO_KINGDOM";
inline constexpr const char* kTabMissions = "UI_TAB_MISSIONS";
inline constexpr const char* kTabClose = "UI_TAB_CLOSE";
inline constexpr const char* kFxNoMoreMoney = "UI_FX_NO_MORE_MONEY";
inline constexpr const char* kFxTapAndHold = "UI_FX_TAP_AND_HOLD";
inline constexpr const char* kSettingsTitle = "UI_SETTINGS_TITLE";
inline constexpr const char* kSettingsSound = "UI_SETTINGS_SOUND";
inline constexpr const char* kSettingsVibration = "UI_SETTINGS_VIBRATION";
inline constexpr const char* kSettingsFeedback = "UI_SETTINGS_FEEDBACK";
inline constexpr const char* kSettingsClose = "UI_SETTINGS_CLOSE";
inline constexpr const char* kSettingsVersion = "UI_SETTINGS_VERSION";
inline constexpr const char* kSettingsPassword = "UI_SETTINGS_PASSWORD";
inline constexpr const char* kSettingsUnlock = "UI_SETTINGS_UNLOCK";
inline constexpr const char* kSettingsLanguage = "UI_SETTINGS_LANGUAGE";
inline constexpr const char* kSettingsMusic = "UI_SETTINGS_MUSIC";
inline constexpr const char* kSettingsHaptics = "UI_SETTINGS_HAPTICS";
inline constexpr const char* kPopulationPopUpTitle = "UI_POPULATION_POPUP_TITLE";
inline constexpr const char* kPopulationPopUpText = "UI_POPULATION_POPUP_TEXT";
inline constexpr const char* kKingdomNewName = "UI_KINGDOM_NEW_NAME";
inline constexpr const char* kKingdomRename = "UI_KINGDOM_RENAME";
inline constexpr const char* kMapStageBrightwind = "UI_MAP_STAGE_BRIGHTWIND";
inline constexpr const char* kMapStageDreadmire = "UI_MAP_STAGE_DREADMIRE";
inline constexpr const char* kMapCapitalInfo = "UI_MAP_CAPITAL_INFO";
// The village buildings' shown names, one per kind.
inline constexpr const char* kBuildingCarriage = "UI_BUILDING_CARRIAGE";
inline constexpr const char* kBuildingHouse = "UI_BUILDING_HOUSE";
inline constexpr const char* kBuildingFarm = "UI_BUILDING_FARM";
inline constexpr const char* kBuildingCookhouse = "UI_BUILDING_COOKHOUSE";
inline constexpr const char* kBuildingWatermill = "UI_BUILDING_WATERMILL";
inline constexpr const char* kBuildingStoneyard = "UI_BUILDING_STONEYARD";
inline constexpr const char* kBuildingStoneCutting = "UI_BUILDING_STONECUTTING";
inline constexpr const char* kBuildingTradePost = "UI_BUILDING_TRADEPOST";
inline constexpr const char* kBuildingFoodPost = "UI_BUILDING_FOODPOST";
inline constexpr const char* kBuildingTownHall = "UI_BUILDING_TOWNHALL";
inline constexpr const char* kBuildingBarracks = "UI_BUILDING_BARRACKS";
inline constexpr const char* kBuildingRoyalhouse = "UI_BUILDING_ROYALHOUSE";
inline constexpr const char* kBuildingSawmill = "UI_BUILDING_SAWMILL";
inline constexpr const char* kBuildingBlacksmith = "UI_BUILDING_BLACKSMITH";
inline constexpr const char* kBuildingRoyalGarden = "UI_BUILDING_ROYALGARDEN";
inline constexpr const char* kBuildingTavern = "UI_BUILDING_TAVERN";
inline constexpr const char* kWarningCookhouseFull = "UI_WARNING_COOKHOUSE_FULL";
inline constexpr const char* kWarningStoneyardFull = "UI_WARNING_STONEYARD_FULL";
inline constexpr const char* kWarningNoWater = "UI_WARNING_NO_WATER";
inline constexpr const char* kButtonRemoveRubble = "UI_BUTTON_REMOVE_RUBBLE";
inline constexpr const char* kMapForceKingInfo = "UI_MAP_FORCE_KING_INFO";
inline constexpr const char* kMapForceKingChoose = "UI_MAP_FORCE_KING_CHOOSE";
// The offline earnings pop-up: the captions before the time away and before
// the two multipliers, and the collect buttons.
inline constexpr const char* kOfflineAway = "UI_OFFLINE_AWAY";
inline constexpr const char* kOfflineWatch = "UI_OFFLINE_WATCH";
inline constexpr const char* kOfflineGems = "UI_OFFLINE_GEMS";
inline constexpr const char* kOfflineCollect = "UI_OFFLINE_COLLECT";
// The land panels of the map.
inline constexpr const char* kLandPanelBuy = "UI_LAND_PANEL_BUY";
inline constexpr const char* kLandPanelAttack = "UI_LAND_PANEL_ATTACK";
inline constexpr const char* kLandPanelChance = "UI_LAND_PANEL_CHANCE";
inline constexpr const char* kLandPanelChanceLine = "UI_LAND_PANEL_CHANCE_LINE";
inline constexpr const char* kLandPanelNeighbourNote = "UI_LAND_PANEL_NEIGHBOUR_NOTE";
inline constexpr const char* kLandPanelTutorial = "UI_LAND_PANEL_TUTORIAL";
inline constexpr const char* kLandPanelAttackTutorial = "UI_LAND_PANEL_ATTACK_TUTORIAL";
inline constexpr const char* kLandPanelDiplomacy = "UI_LAND_PANEL_DIPLOMACY";
inline constexpr const char* kLandPanelRemove = "UI_LAND_PANEL_REMOVE";
inline constexpr const char* kLandPanelAssign = "UI_LAND_PANEL_ASSIGN";
inline constexpr const char* kLandPanelNoLandlord = "UI_LAND_PANEL_NO_LANDLORD";
inline constexpr const char* kLandPanelClaim = "UI_LAND_PANEL_CLAIM";
// The map view's widgets and timed offers ("#": the number of lands missing).
inline constexpr const char* kMapLeaderboard = "UI_MAP_LEADERBOARD";
inline constexpr const char* kMapLeaderboardTitle = "UI_MAP_LEADERBOARD_TITLE";
inline constexpr const char* kMapLeaderboardClose = "UI_MAP_LEADERBOARD_CLOSE";
inline constexpr const char* kMapDiceLock = "UI_MAP_DICE_LOCK";
inline constexpr const char* kMapDiceLockOneLand = "UI_MAP_DICE_LOCK_ONE";
inline constexpr const char* kMapOfferMoney = "UI_MAP_OFFER_MONEY";
inline constexpr const char* kMapOfferPopulation = "UI_MAP_OFFER_POPULATION";
inline constexpr const char* kGoldenWagonOffer = "UI_GOLDEN_WAGON_OFFER";
// The conquest pop-up: the word in front of the reward multiplier ("Get x3").
inline constexpr const char* kLandTakenGet = "UI_LAND_TAKEN_GET";
// The loot leaderboard of the map view and the village's market.
inline constexpr const char* kLootLeaderboard = "UI_LOOT_LEADERBOARD";
inline constexpr const char* kLootLeaderboardTitle = "UI_LOOT_LEADERBOARD_TITLE";
inline constexpr const char* kMarket = "UI_MARKET";
inline constexpr const char* kMarketTitle = "UI_MARKET_TITLE";
inline constexpr const char* kMarketClose = "UI_MARKET_CLOSE";
inline constexpr const char* kSell = "UI_SELL";
inline constexpr const char* kSell50x = "UI_SELL_50X";
inline constexpr const char* kGoodFood = "UI_GOOD_FOOD";
inline constexpr const char* kGoodStone = "UI_GOOD_STONE";
inline constexpr const char* kGoodWood = "UI_GOOD_WOOD";
inline constexpr const char* kGoodMetal = "UI_GOOD_METAL";
// The village view's hint and info panels, the prestige pop-up and the technology panel.
inline constexpr const char* kVillageLowMoneyHint = "UI_VILLAGE_LOW_MONEY_HINT";
inline constexpr const char* kVillageInfo = "UI_VILLAGE_INFO";
inline constexpr const char* kPrestigeTitle = "UI_PRESTIGE_TITLE";
inline constexpr const char* kPrestigeText = "UI_PRESTIGE_TEXT";
inline constexpr const char* kPrestigeAccept = "UI_PRESTIGE_ACCEPT";
inline constexpr const char* kPrestigeDecline = "UI_PRESTIGE_DECLINE";
inline constexpr const char* kPrestigeIcon = "UI_PRESTIGE_ICON";
inline constexpr const char* kTechnologyButton = "UI_TECH_BUTTON";
inline constexpr const char* kTechnologyTitle = "UI_TECH_TITLE";
inline constexpr const char* kTechnologyClose = "UI_TECH_CLOSE";
inline constexpr const char* kTechnologyPurchased = "UI_TECH_PURCHASED";
inline constexpr const char* kTechnologyTabIncome = "UI_TECH_TAB_INCOME";
inline constexpr const char* kTechnologyTabPopulation = "UI_TECH_TAB_POPULATION";
inline constexpr const char* kTechnologyTabMilitary = "UI_TECH_TAB_MILITARY";
inline constexpr const char* kLandlordTitle = "UI_LANDLORD_TITLE";
inline constexpr const char* kLandlordNone = "UI_LANDLORD_NONE";
inline constexpr const char* kLandlordAssign = "UI_LANDLORD_ASSIGN";
inline constexpr const char* kLandlordFire = "UI_LANDLORD_FIRE";
inline constexpr const char* kLandlordFireText = "UI_LANDLORD_FIRE_TEXT";
inline constexpr const char* kLandlordYes = "UI_LANDLORD_YES";
inline constexpr const char* kLandlordNo = "UI_LANDLORD_NO";
inline constexpr const char* kLandlordRewarded = "UI_LANDLORD_REWARDED";
inline constexpr const char* kLandlordRewardedEnd = "UI_LANDLORD_REWARDED_END";
inline constexpr const char* kLandlordHire = "UI_LANDLORD_HIRE";
// The castle page: building captions and descriptions, value captions, the level word, the land types.
inline constexpr const char* kCastleTownHall = "UI_CASTLE_TOWN_HALL";
inline constexpr const char* kCastleTownHallDesc = "UI_CASTLE_TOWN_HALL_DESC";
inline constexpr const char* kCastleBarracks = "UI_CASTLE_BARRACKS";
inline constexpr const char* kCastleBarracksDesc = "UI_CASTLE_BARRACKS_DESC";
inline constexpr const char* kCastleMine = "UI_CASTLE_MINE";
inline constexpr const char* kCastleMineDesc = "UI_CASTLE_MINE_DESC";
inline constexpr const char* kCastleFortress = "UI_CASTLE_FORTRESS";
inline constexpr const char* kCastleFortressDesc = "UI_CASTLE_FORTRESS_DESC";
inline constexpr const char* kCastleFarm = "UI_CASTLE_FARM";
inline constexpr const char* kCastleFarmDesc = "UI_CASTLE_FARM_DESC";
inline constexpr const char* kCastleIncome = "UI_CASTLE_INCOME";
inline constexpr const char* kCastlePopulation = "UI_CASTLE_POPULATION";
inline constexpr const char* kCastleAttack = "UI_CASTLE_ATTACK";
inline constexpr const char* kCastleDefence = "UI_CASTLE_DEFENCE";
inline constexpr const char* kCastleWatch = "UI_CASTLE_WATCH";
inline constexpr const char* kCastleLevel = "UI_CASTLE_LEVEL";
inline constexpr const char* kCastleInfo = "UI_CASTLE_INFO";
inline constexpr const char* kCastleInfoTitle = "UI_CASTLE_INFO_TITLE";
inline constexpr const char* kCastleTypeVillage = "UI_CASTLE_TYPE_VILLAGE";
inline constexpr const char* kCastleTypeCastle = "UI_CASTLE_TYPE_CASTLE";
inline constexpr const char* kCastleTypePost = "UI_CASTLE_TYPE_POST";
inline constexpr const char* kCastleTypeCity = "UI_CASTLE_TYPE_CITY";
// The diplomacy page, the relation bar and the allies section of the land panel.
inline constexpr const char* kDiplomacyTitle = "UI_DIPLOMACY_TITLE";
inline constexpr const char* kDiplomacyBack = "UI_DIPLOMACY_BACK";
inline constexpr const char* kDiplomacyOutcomeClose = "UI_DIPLOMACY_OUTCOME_CLOSE";
inline constexpr const char* kDiplomacyRelationHeader = "UI_DIPLOMACY_RELATION_HEADER";
inline constexpr const char* kDiplomacyFreeLandHeader = "UI_DIPLOMACY_FREE_LAND_HEADER";
inline constexpr const char* kRelationEnemy = "UI_RELATION_ENEMY";
inline constexpr const char* kRelationNeutral = "UI_RELATION_NEUTRAL";
inline constexpr const char* kRelationAlly = "UI_RELATION_ALLY";
inline constexpr const char* kDiplomacyButtonRelation = "UI_DIPLOMACY_BUTTON_RELATION";
inline constexpr const char* kDiplomacyButtonPopulation = "UI_DIPLOMACY_BUTTON_POPULATION";
inline constexpr const char* kDiplomacyButtonChance = "UI_DIPLOMACY_BUTTON_CHANCE";
inline constexpr const char* kDiplomacyRulerOf = "UI_DIPLOMACY_RULER_OF";
inline constexpr const char* kDiplomacyRulerOfSuccess = "UI_DIPLOMACY_RULER_OF_SUCCESS";
inline constexpr const char* kDiplomacyRulerOfFail = "UI_DIPLOMACY_RULER_OF_FAIL";
inline constexpr const char* kDiplomacyTotalMoney = "UI_DIPLOMACY_TOTAL_MONEY";
inline constexpr const char* kDiplomacyTotalPopulation = "UI_DIPLOMACY_TOTAL_POPULATION";
inline constexpr const char* kDiplomacyMoney = "UI_DIPLOMACY_MONEY";
inline constexpr const char* kDiplomacyPopulation = "UI_DIPLOMACY_POPULATION";
inline constexpr const char* kDiplomacyTutorialFirst = "UI_DIPLOMACY_TUTORIAL_FIRST";
inline constexpr const char* kDiplomacyTutorialSecond = "UI_DIPLOMACY_TUTORIAL_SECOND";
inline constexpr const char* kAlliesHas = "UI_ALLIES_HAS";
inline constexpr const char* kAlliesNone = "UI_ALLIES_NONE";
// The building panels' level word, the unit of a capacity and the movers' capacity caption.
inline constexpr const char* kPanelLevel = "UI_PANEL_LEVEL";
inline constexpr const char* kPanelTon = "UI_PANEL_TON";
inline constexpr const char* kPanelCapacity = "UI_PANEL_CAPACITY";
// The caption of a panel's watch button for an upgrade by advertisement.
inline constexpr const char* kPanelWatch = "UI_PANEL_WATCH";
// The seven houses' own names, in the village's house order.
inline constexpr const char* kBuildingHouseNames[] = {
    "UI_BUILDING_HOUSE_1", "UI_BUILDING_HOUSE_2", "UI_BUILDING_HOUSE_3", "UI_BUILDING_HOUSE_4",
    "UI_BUILDING_HOUSE_5", "UI_BUILDING_HOUSE_6", "UI_BUILDING_HOUSE_7"};

struct Entry {
  std::string key;
  std::string english;
};

// Every text of the list, in panel order.
const std::vector<Entry>& List();

// One text asset per entry (English until a language is applied), registered
// under kResourcePrefix + key; the assets by key.
std::map<std::string, eng::AssetRef<TextSO>> Register(eng::Resources& resources);

// The label shows the text of that key in the current language (a
// TextConverter on its object); a key without a text leaves it as it is.
eng::TextLabel& Localize(eng::TextLabel& label, const std::map<std::string, eng::AssetRef<TextSO>>& texts,
                         const char* key);
// The text asset of that key; null when there is none.
eng::AssetRef<TextSO> Find(const std::map<std::string, eng::AssetRef<TextSO>>& texts, const char* key);

}  // namespace InterfaceTexts
