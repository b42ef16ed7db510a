/*
 * Goes straight to the store on every call and caches nothing.
 */
#include "core/prefs/plugin/PlayerPrefManager.h"

#include "engine/storage/Prefs.h"

namespace Wrenfall::SaveLoadManager {

int PlayerPrefManager::GetLevelProgress() const {
  return eng::Prefs::GetInt(levelProgressionKey, 1);
}

void PlayerPrefManager::SetLevelProgress(int level) {
  // Not flushed here, unlike the theme below, so the new level waits for a later save of the
  // store.
  eng::Prefs::SetInt(levelProgressionKey, level);
}

int PlayerPrefManager::GetSelectedTheme() const {
  return eng::Prefs::GetInt(selectedThemeKey, 1);
}

void PlayerPrefManager::SetSelectedTheme(int theme) {
  eng::Prefs::SetInt(selectedThemeKey, theme);
  eng::Prefs::Save();
}

}  // namespace Wrenfall::SaveLoadManager
