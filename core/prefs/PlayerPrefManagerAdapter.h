/*
 * Gives the plugin's facade the game's own interface type. Calls and values pass through
 * unchanged, and the facade is held by value, so it lives exactly as long as the adapter.
 */
#pragma once
// Forwards to the save plugin's PlayerPrefManagerFacade, which it creates.
#include "core/prefs/IPlayerPrefManagerFacade.h"
#include "core/prefs/plugin/PlayerPrefManagerFacade.h"

class PlayerPrefManagerAdapter : public IPlayerPrefManagerFacade {
 public:
  int GetLevelProgress() override { return facade_.GetLevelProgress(); }
  void SetLevelProgress(int level) override { facade_.SetLevelProgress(level); }
  int GetSelectedTheme() override { return facade_.GetSelectedTheme(); }
  void SetSelectedTheme(int theme) override { facade_.SetSelectedTheme(theme); }

 private:
  Wrenfall::SaveLoadManager::PlayerPrefManagerFacade facade_;
};
