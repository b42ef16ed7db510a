/*
 * Sends the game's records to the publisher SDK as custom events. For pop-ups, land actions and
 * land upgrades the caller passes a filled record, and its fields are copied under fixed names
 * into SdkParams. The tycoon record lives in this component instead: it is filled over time
 * through TycoonUpgradeEvent and SetTycoonEventWater, sent by SendTycoonUpgradeEvent and cleared
 * by ResetTycoonUpgradeEvent. Each of these sends needs device services and a ready publisher. The
 * attack calls only switch the global isAttackAction flag.
 */
#include "services/analytics/QuillonEventManager.h"

#include <string>

#include "core/state/GlobalVariables.h"
#include "engine/platform/DeviceServices.h"
#include "engine/sdk/Sdks.h"

void QuillonEventManager::OnCreate() {
  IQuillonEventManager::Register(*this, *this);
}

void QuillonEventManager::OnDestroy() {
  // Withdrawn here so that callers going through IQuillonEventManager::Current are not handed a
  // destroyed component.
  IQuillonEventManager::Unregister(this);
}

void QuillonEventManager::SendPopupEvent(const PopupEventData& data) {
  if (!eng::DeviceServices::HasCurrent()) return;
  eng::PublisherSdk& publisher = eng::DeviceServices::Current().Sdks().Publisher();
  // Nothing is queued: a record that comes before the SDK is ready is not sent later, and the
  // caller is not told.
  if (!publisher.IsReady()) return;
  // The key texts, quesion_id included, are what the publisher receives, so respelling one changes
  // the event for whoever reads it there. They are written out apart from the field names, and
  // renaming a field does not rename its key.
  publisher.CustomEvent("pop_up_q", eng::SdkParams{{"quesion_id", data.quesion_id},
                                                   {"triggered_by", data.triggered_by},
                                                   {"rv_option", data.rv_option},
                                                   {"rv_watch", data.rv_watch},
                                                   {"new_member", data.new_member},
                                                   {"new_king", data.new_king},
                                                   {"king_died", data.king_died},
                                                   {"new_marriage", data.new_marriage},
                                                   {"hc", data.hc},
                                                   {"soft_a", data.soft_a},
                                                   {"soft_b", data.soft_b},
                                                   {"soft_c", data.soft_c},
                                                   {"soft_d", data.soft_d},
                                                   {"soft_e", data.soft_e},
                                                   {"soft_f", data.soft_f},
                                                   {"soft_g", data.soft_g}});
}

void QuillonEventManager::SendCollectEvent(const std::string&, const std::string&, const std::string&,
                                           const std::string&, const std::string&, int, int) {}

// Marks an attack as under way. The SendLandActionEvent overload with three arguments takes the
// mark away again, so the two belong together around one attack.
void QuillonEventManager::InitAttackEventData() {
  *GlobalVariables::isAttackAction = true;
}

void QuillonEventManager::SendLandActionEvent(int, bool, bool) {
  *GlobalVariables::isAttackAction = false;
}

// Unlike the overload with three arguments, this one sends the record and leaves isAttackAction as
// it is.
void QuillonEventManager::SendLandActionEvent(const LandActionEventData& data) {
  if (!eng::DeviceServices::HasCurrent()) return;
  eng::PublisherSdk& publisher = eng::DeviceServices::Current().Sdks().Publisher();
  if (!publisher.IsReady()) return;
  // The two attack chances are turned into text with a percent sign added, while the other fields
  // are passed on as they stand; the record should therefore hold the bare numbers.
  publisher.CustomEvent(
      "land_action", eng::SdkParams{{"land_id", data.land_id},
                                    {"land_action", data.land_action},
                                    {"land_type", data.land_type},
                                    {"triggered_by", data.triggered_by},
                                    {"landCountOld", data.landCountOld},
                                    {"landCountNow", data.landCountNow},
                                    {"result", data.result},
                                    {"total_rv_watch", data.total_rv_watch},
                                    {"attack_chance_before", std::to_string(data.attack_chance_before) + "%"},
                                    {"attack_chance_after", std::to_string(data.attack_chance_after) + "%"},
                                    {"hc", data.hc},
                                    {"soft_a", data.soft_a},
                                    {"soft_b", data.soft_b},
                                    {"soft_c", data.soft_c},
                                    {"soft_d", data.soft_d},
                                    {"soft_e", data.soft_e},
                                    {"soft_f", data.soft_f},
                                    {"soft_g", data.soft_g}});
}

// Sends whatever the record holds, even with no upgrades counted; the check for an empty record
// exists only for the tycoon event.
void QuillonEventManager::SendLandUpgradeEvent(const LandUpgradeEventData& data) {
  if (!eng::DeviceServices::HasCurrent()) return;
  eng::PublisherSdk& publisher = eng::DeviceServices::Current().Sdks().Publisher();
  if (!publisher.IsReady()) return;
  publisher.CustomEvent("land_upgrade", eng::SdkParams{{"land_id", data.land_id},
                                                       {"land_type", data.land_type},
                                                       {"upgrades", data.upgrades},
                                                       {"farm_upgrades", data.farm_upgrades},
                                                       {"village_upgrades", data.village_upgrades},
                                                       {"townhall_upgrades", data.townhall_upgrades},
                                                       {"baracks_upgrades", data.baracks_upgrades},
                                                       {"walls_upgrades", data.walls_upgrades},
                                                       {"total_rv_watch", data.total_rv_watch},
                                                       {"hc", data.hc}});
}

void QuillonEventManager::SendTycoonUpgradeEvent() {
  // A visit without upgrades sends nothing: at 0 the method returns before it reaches for the SDK.
  // A record that has only its water value set is therefore not sent either.
  if (tycoonEvent_.upgrades <= 0 || !eng::DeviceServices::HasCurrent()) return;
  eng::PublisherSdk& publisher = eng::DeviceServices::Current().Sdks().Publisher();
  if (!publisher.IsReady()) return;
  // The record is only read here and keeps its values after the send. A second call without
  // ResetTycoonUpgradeEvent in between sends the same numbers again, so the reset has to come
  // before the next visit is counted.
  const TycoonUpgradeEventData& d = tycoonEvent_;
  // soft_e is the field that SetTycoonEventWater writes; the others are filled through the pointer
  // that TycoonUpgradeEvent hands out.
  publisher.CustomEvent("tycoon_upgrade", eng::SdkParams{{"building_type", d.building_type},
                                                         {"upgrades", d.upgrades},
                                                         {"total_rv_watch", d.total_rv_watch},
                                                         {"hc", d.hc},
                                                         {"soft_c", d.soft_c},
                                                         {"soft_e", d.soft_e},
                                                         {"soft_f", d.soft_f},
                                                         {"soft_h", d.soft_h}});
}
