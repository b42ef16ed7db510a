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
// The building panels' level word, the unit of a capacity and the movers' capacity caption.
inline constexpr const char* kPanelLevel = "UI_PANEL_LEVEL";
inline constexpr const char* kPanelTon = "UI_PANEL_TON";
inline constexpr const char* kPanelCapacity = "UI_PANEL_CAPACITY";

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
