/*
 * Puts the plugin's virtual interface over the plain PlayerPrefManager, which has no virtual
 * methods. The manager is a value member, so no null check is needed, and it keeps no progress or
 * theme itself.
 */
#pragma once
// Forwards to the PlayerPrefManager it creates.
#include "core/prefs/plugin/IPlayerPrefManagerFacade.h"
#include "core/prefs/plugin/PlayerPrefManager.h"

namespace Wrenfall::SaveLoadManager {

class PlayerPrefManagerFacade : public IPlayerPrefManagerFacade {
 public:
  int GetLevelProgress() override { return manager_.GetLevelProgress(); }
  void SetLevelProgress(int level) override { manager_.SetLevelProgress(level); }
  int GetSelectedTheme() override { return manager_.GetSelectedTheme(); }
  void SetSelectedTheme(int theme) override { manager_.SetSelectedTheme(theme); }

 private:
  PlayerPrefManager manager_;
};

}  // namespace Wrenfall::SaveLoadManager
