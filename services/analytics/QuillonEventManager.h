#pragma once
// The publisher SDK's analytics of the decision cards: the "pop_up_q" event
// of every shown result, sent once the SDK is ready, and the land-action
// record of an enemy attack (started with the attack, completed when its
// answer is shown), the map's land actions ("land_action") and the record
// of a village building panel's visit ("tycoon_upgrade").
#include <string>

#include "core/neighbours/IQuillonEventManager.h"
#include "engine/scene/Component.h"

class QuillonEventManager : public eng::Component, public IQuillonEventManager {
 public:
  void OnCreate() override;
  void OnDestroy() override;

  void SendPopupEvent(const PopupEventData& data) override;
  void SendCollectEvent(const std::string& source, const std::string& placement, const std::string& item,
                        const std::string& itemType, const std::string& location, int count,
                        int amount) override;
  void InitAttackEventData() override;
  void SendLandActionEvent(int landId, bool rewarded, bool positive) override;
  void SendLandActionEvent(const LandActionEventData& data) override;
  void SendLandUpgradeEvent(const LandUpgradeEventData& data) override;
  void SetTycoonEventWater(int water) override { tycoonEvent_.soft_e = water; }
  TycoonUpgradeEventData* TycoonUpgradeEvent() override { return &tycoonEvent_; }
  void ResetTycoonUpgradeEvent() override { tycoonEvent_.Reset(); }
  // "tycoon_upgrade" with the record, when it counts upgrades and the SDK is ready.
  void SendTycoonUpgradeEvent() override;

 private:
  TycoonUpgradeEventData tycoonEvent_;
};
