#pragma once
// The hub of the second analytics SDK: one component of the game scene that
// sends the game's progression events, the game events of the decision
// cards ("Levels", map attacks, earned dice) and the court's game events (the
// first ruler's sex, cabinet appointments and firings). The switch of the
// second SDK (on by default) decides whether an event reaches the SDK. A
// custom event reaches it as its name and one text of "key=value" pairs
// joined with ";".
#include <string>
#include <utility>
#include <vector>

#include "core/neighbours/IEventManager.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class EventManager : public eng::Component, public IEventManager {
 public:
  // The live component, set at creation.
  static EventManager* Instance();

  // The second analytics SDK is in use.
  bool useSecondAnalytics = true;

  void OnCreate() override;
  void OnDestroy() override;

  // Reaches the SDK as status type - 1, environment "Level" and stage "Level_<number>".
  void SendProgressionEvent(ProgressionTypes eventType, int levelNumber) override;
  // "Levels": level_status, player_unique_level, player_selection,
  // level_stage, new_member (family size), new_king, new_marriage.
  void SendLevelEvent(int cardId, const std::string& levelStatus, int selectionIndex) override;
  void SendMapEvent(int landId, int attackChance, const std::string& result) override;
  void MapUpgradeEvent(const std::string& landType, int landId, const std::string& upgradeType,
                       int level) override;
  void SendDiceRollEarnedEvent(const std::string& type, int reward) override;
  // "GenderSelection": gender ("King" when GameData.Family.IsKingMale, else "Queen").
  void GenderEvent() override;
  // "Ministers": minister_id, minister_fired (GameData.MinisterFired),
  // minister_assigned (GameData.MinisterAssigned).
  void SendMinisterEvent(const std::string& ministerType) override;
  // "Upgrades": building_type and upgrade_type in lower case, upgrade_level.
  void SendBuildingUpgradeEvent(const std::string& buildingId, const std::string& upgradeType,
                                int level) override;

  // The SDK hand-off of a custom event: the pairs in order.
  void SendCustomEventMultiParameters(const std::string& key,
                                      const std::vector<std::pair<std::string, std::string>>& keyValuePairs);

 private:
  static inline eng::ProcessStatic<eng::Ref<EventManager>> instance_{};
};
