#pragma once
// Something the player unlocks by owning enough lands: every owner change,
// every reload of the content tables and the start count the player's lands
// and, from the required count on, raise the unlock event at each check.
#include <cstdint>

#include "engine/core/SceneEvent.h"
#include "engine/scene/Component.h"

class UnlockWithLand : public eng::Component {
 public:
  int requireCount = 0;
  int ownedLandCount = 0;
  eng::SceneEvent<> onUnlock;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { UpdateLandData(); }

  virtual int GetRequiredCount();
  virtual void UpdateLandData();
  void OnDataChanged(std::int32_t landId);

 private:
  void OnEconomyLoaded() { UpdateLandData(); }
  bool subscribed_ = false;
};
