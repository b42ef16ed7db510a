#pragma once
// The publisher SDK's analytics as the decision pop-up feeds them: the
// "pop_up_q" record of every shown result, the collect hook and the
// land-action record of an enemy attack; and the water figure of the
// village-upgrade event being prepared, which the house panel's water label
// writes.
#include <string>

#include "core/neighbours/RegisteredNeighbour.h"

// The fields of "pop_up_q", in order.
struct PopupEventData {
  std::string quesion_id;
  std::string triggered_by;
  bool rv_option = false;
  bool rv_watch = false;
  bool new_member = false;
  bool new_king = false;
  bool king_died = false;
  bool new_marriage = false;
  int hc = 0;
  int soft_a = 0;
  int soft_b = 0;
  int soft_c = 0;
  int soft_d = 0;
  int soft_e = 0;
  int soft_f = 0;
  int soft_g = 0;
};

// The fields of "land_action", in order: what happened to which land.
struct LandActionEventData {
  std::string land_id;
  std::string land_action;
  std::string land_type;
  std::string triggered_by;
  int landCountOld = 0;
  int landCountNow = 0;
  int result = 0;
  int total_rv_watch = 0;
  int attack_chance_before = 0;
  int attack_chance_after = 0;
  int hc = 0;
  int soft_a = 0;
  int soft_b = 0;
  int soft_c = 0;
  int soft_d = 0;
  int soft_e = 0;
  int soft_f = 0;
  int soft_g = 0;

  // The counts, the result, the views and the eight resource figures back to 0.
  void Reset() {
    landCountOld = landCountNow = result = total_rv_watch = 0;
    hc = soft_a = soft_b = soft_c = soft_d = soft_e = soft_f = soft_g = 0;
  }
};

// The fields of "land_upgrade": one visit of a land's castle page, its
// upgrades by kind, the views watched and the money spent (negative).
struct LandUpgradeEventData {
  std::string land_id;
  std::string land_type;
  int upgrades = 0;
  int farm_upgrades = 0;
  int village_upgrades = 0;
  int townhall_upgrades = 0;
  int baracks_upgrades = 0;
  int walls_upgrades = 0;
  int total_rv_watch = 0;
  int hc = 0;
};

// The fields of "tycoon_upgrade": what one visit of a building panel bought.
struct TycoonUpgradeEventData {
  std::string building_type;
  int upgrades = 0;
  int total_rv_watch = 0;
  int hc = 0;
  int soft_c = 0;
  int soft_e = 0;
  int soft_f = 0;
  int soft_h = 0;

  void Reset() { *this = TycoonUpgradeEventData{}; }
};

class IQuillonEventManager : public RegisteredNeighbour<IQuillonEventManager> {
 public:
  virtual ~IQuillonEventManager() = default;
  // Sends "pop_up_q" with the record when the publisher's SDK is ready.
  virtual void SendPopupEvent(const PopupEventData& data) = 0;
  // The collect hook of a shown result (sends nothing).
  virtual void SendCollectEvent(const std::string& source, const std::string& placement,
                                const std::string& item, const std::string& itemType,
                                const std::string& location, int count, int amount) = 0;
  // The collect hook of a map gain (a land taken, a reward multiplied):
  // amounts cut to whole numbers; sends nothing.
  virtual void SendCollectEvent(const std::string& /*triggeredBy*/, const std::string& /*source*/,
                                const std::string& /*itemType*/, const std::string& /*offerType*/,
                                const std::string& /*uiName*/, int /*gem*/, int /*coin*/, int /*population*/,
                                int /*happiness*/, int /*coupon*/) {}
  // Starts the enemy-attack land-action record and marks an attack under way.
  virtual void InitAttackEventData() = 0;
  // Completes and sends the land-action record of the land.
  virtual void SendLandActionEvent(int landId, bool rewarded, bool positive) = 0;
  // Sends "land_action" with the record's fields, the two chances as text
  // followed by "%", when the publisher's SDK is ready.
  virtual void SendLandActionEvent(const LandActionEventData& /*data*/) {}
  // Sends "land_upgrade" with the record's fields when the publisher's SDK is ready.
  virtual void SendLandUpgradeEvent(const LandUpgradeEventData& /*data*/) {}
  // The upgrade hook of a castle upgrade (sends nothing).
  virtual void SendUpgradeEvent(const std::string& /*triggeredBy*/, const std::string& /*page*/,
                                const std::string& /*name*/, const std::string& /*missionId*/, int /*cost*/,
                                int /*levelBefore*/, int /*levelAfter*/) {}
  // The water field (soft_e) of the village-upgrade event data (tycoonEvent).
  virtual void SetTycoonEventWater(int /*water*/) {}
  // The record of the open building panel's visit (TycoonUpgradeEvent):
  // reset when a panel opens, filled by its upgrade buttons, sent with
  // "tycoon_upgrade" when the panel closes, only when upgrades were bought.
  virtual TycoonUpgradeEventData* TycoonUpgradeEvent() { return nullptr; }
  virtual void ResetTycoonUpgradeEvent() {}
  virtual void SendTycoonUpgradeEvent() {}
  // The upgrade hook of a purchase (sends nothing).
  virtual void SendUpgradeEvent(const std::string& /*trigger*/, const std::string& /*page*/,
                                const std::string& /*name*/, const std::string& /*missionId*/,
                                const std::string& /*available*/, int /*startLevel*/, int /*endLevel*/) {}
};
