/*
 * Turns game events into calls on the analytics SDK. The named senders write their values as text
 * pairs, some of them read from the global game data and the family tree, and pass them to
 * SendCustomEventMultiParameters, which joins them into one string; progression events go to the
 * SDK directly. Both ways out do nothing when useSecondAnalytics is off or there are no device
 * services. The component registers itself in OnCreate and withdraws in OnDestroy, and Instance
 * finds it in between.
 */
#include "services/analytics/EventManager.h"

#include <string>

#include "core/save/FamilyData.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "court/family/FamilyTreeManager.h"
#include "engine/platform/DeviceServices.h"
#include "engine/sdk/Sdks.h"

EventManager* EventManager::Instance() {
  EventManager* p = instance_->Get();
  // A stored component that is no longer alive counts as none, so callers must be ready for null.
  return p && p->IsAlive() ? p : nullptr;
}

void EventManager::OnCreate() {
  instance_ = eng::Ref<EventManager>(this);
  IEventManager::Register(*this, *this);
}

void EventManager::OnDestroy() {
  IEventManager::Unregister(this);
  // Only the component held in the slot clears it, so destroying an older one leaves a newer one's
  // entry in place.
  if (instance_->Get() == this) instance_->Reset();
}

void EventManager::SendProgressionEvent(ProgressionTypes eventType, int levelNumber) {
  if (!useSecondAnalytics || !eng::DeviceServices::HasCurrent()) return;
  // The shift by one turns type 1 into status 0 and type 0 into -1; a change to the order of
  // either enum has to keep this distance.
  const int status = static_cast<int>(eventType) - 1;
  if (status < 0) return;  // no progression status stands for an undefined type
  eng::DeviceServices::Current().Sdks().Analytics().ProgressionEvent(
      static_cast<eng::ProgressionStatus>(status), "Level", "Level_" + std::to_string(levelNumber));
}

void EventManager::SendCustomEventMultiParameters(
    const std::string& key, const std::vector<std::pair<std::string, std::string>>& keyValuePairs) {
  if (!useSecondAnalytics || !eng::DeviceServices::HasCurrent()) return;
  // Pairs keep their order, and keys and values go in as they are: type "card" with reward 5
  // becomes "type=card;reward=5". An empty list gives an empty text, and the event is still sent.
  std::string text;
  for (const auto& [k, v] : keyValuePairs) {
    // The separator goes in front of every pair but the first, so the text neither starts nor ends
    // with one.
    if (!text.empty()) text += ";";
    text += k + "=" + v;
  }
  eng::DeviceServices::Current().Sdks().Analytics().CustomEvent(key, text);
}

void EventManager::SendLevelEvent(int cardId, const std::string& levelStatus, int selectionIndex) {
  // Either of these may be null; the counters that depend on it then go out as 0 and the event is
  // still sent.
  const GameData* game = GlobalVariables::GameData.Get().get();
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  SendCustomEventMultiParameters("Levels",
                                 {{"level_status", levelStatus},
                                  {"player_unique_level", std::to_string(cardId)},
                                  {"player_selection", std::to_string(selectionIndex)},
                                  {"level_stage", std::to_string(game ? game->ActionLevelStage : 0)},
                                  {"new_member", std::to_string(tree ? tree->FamilyList().size() : 0)},
                                  {"new_king", std::to_string(game ? game->KingCount : 0)},
                                  {"new_marriage", std::to_string(game ? game->MarriageCount : 0)}});
}

void EventManager::SendMapEvent(int landId, int attackChance, const std::string& result) {
  const GameData* game = GlobalVariables::GameData.Get().get();
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  // Stays 0 when there is no map, no call dictionary, no land for landId or no entry for that
  // land's family. Otherwise it is the count stored for the family: with entries of 2 and 5 calls
  // and the land held by the second family, 5 is sent.
  int calls = 0;
  if (game && game->Map && game->Map->KingdomDiplomaticCallDictionary)
    if (const save::Ptr<LandData> land = game->Map->GetSelectedLandData(landId))
      for (const auto& [kingdom, count] : *game->Map->KingdomDiplomaticCallDictionary)
        if (kingdom == land->Family) calls = count;
  SendCustomEventMultiParameters("Map", {{"land_id", std::to_string(landId)},
                                         {"land_bought", std::to_string(game ? game->LandBought : 0)},
                                         {"castle_attack", std::to_string(game ? game->LandAttack : 0)},
                                         {"new_member", std::to_string(tree ? tree->FamilyList().size() : 0)},
                                         {"attack_chance_level", std::to_string(attackChance)},
                                         {"diplomatic_call", std::to_string(calls)},
                                         {"attack_result", result}});
}

void EventManager::SendDiceRollEarnedEvent(const std::string& type, int reward) {
  SendCustomEventMultiParameters("DiceEarned", {{"type", type}, {"reward", std::to_string(reward)}});
}

void EventManager::GenderEvent() {
  const GameData* game = GlobalVariables::GameData.Get().get();
  // Missing game or family data gives false here, so the event then says "Queen".
  const bool isKingMale = game && game->Family && game->Family->IsKingMale;
  SendCustomEventMultiParameters("GenderSelection", {{"gender", isKingMale ? "King" : "Queen"}});
}

void EventManager::SendMinisterEvent(const std::string& ministerType) {
  const GameData* game = GlobalVariables::GameData.Get().get();
  SendCustomEventMultiParameters("Ministers",
                                 {{"minister_id", ministerType},
                                  {"minister_fired", std::to_string(game ? game->MinisterFired : 0)},
                                  {"minister_assigned", std::to_string(game ? game->MinisterAssigned : 0)}});
}

void EventManager::MapUpgradeEvent(const std::string& landType, int landId, const std::string& upgradeType,
                                   int level) {
  SendCustomEventMultiParameters("MapUpgrade", {{"land_type", landType},
                                                {"land_id", std::to_string(landId)},
                                                {"upgrade_type", upgradeType},
                                                {"level", std::to_string(level)}});
}

void EventManager::SendBuildingUpgradeEvent(const std::string& buildingId, const std::string& upgradeType,
                                            int level) {
  // Takes its text by value, so the caller's string is left alone. Only the letters A to Z are
  // shifted, whatever the locale: "TownHall" becomes "townhall", while digits, underscores and
  // other bytes stay as they are.
  const auto lower = [](std::string text) {
    for (char& c : text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
  };
  SendCustomEventMultiParameters("Upgrades", {{"building_type", lower(buildingId)},
                                              {"upgrade_type", lower(upgradeType)},
                                              {"upgrade_level", std::to_string(level)}});
}
