#pragma once
// Reads and writes the two template keys in the engine's key-value store:
// the level progress "CurrentLevel" and the selected theme "SelectedTheme",
// both 1 when missing. A new theme is written to disk at once.
#include <string>

namespace Wrenfall::SaveLoadManager {

class PlayerPrefManager {
 public:
  std::string levelProgressionKey = "CurrentLevel";
  std::string selectedThemeKey = "SelectedTheme";

  int GetLevelProgress() const;
  void SetLevelProgress(int level);
  int GetSelectedTheme() const;
  void SetSelectedTheme(int theme);
};

}  // namespace Wrenfall::SaveLoadManager
