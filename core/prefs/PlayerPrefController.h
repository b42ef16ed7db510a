#pragma once
// The typed door to the engine's key-value store for the keys of
// PlayerPrefKeys, and to the template level-progress and theme keys. One
// instance, kept across scene loads; a second one destroys its own object.
//
//   PlayerPrefController::Instance()->Set(PlayerPrefKeys::TUTORIAL_STEP_INDEX, 3);
//   int step = std::any_cast<int>(controller.Get(PlayerPrefKeys::TUTORIAL_STEP_INDEX, 0));
//
// Values are ints, floats and strings (a C string counts as a string). Writes
// reach the disk when the engine saves the store (at the latest at quit).
#include <any>

#include "core/prefs/PlayerPrefKeys.h"
#include "core/prefs/PlayerPrefManagerAdapter.h"
#include "core/singleton/SoleInstance.h"

class PlayerPrefController : public SoleInstance<PlayerPrefController> {
 public:
  // Stores an int, float or string under the key's name and returns true.
  // Any other value (a double, nothing) stores nothing, logs "PlayerPref
  // Exception : ..." and returns false.
  bool Set(PlayerPrefKeys key, const std::any& value);
  // The stored value of the default's type, or the default when the key is
  // missing (nothing is stored). A default that is not an int, float or
  // string (or nothing) is returned as it is, with "Exception : ..." logged.
  std::any Get(PlayerPrefKeys key, const std::any& defaultValue);

  int GetLevelProgress() { return _playerPrefManager.GetLevelProgress(); }
  void SetLevelProgress(int level) { _playerPrefManager.SetLevelProgress(level); }
  int GetSelectedTheme() { return _playerPrefManager.GetSelectedTheme(); }
  void SetSelectedTheme(int theme) { _playerPrefManager.SetSelectedTheme(theme); }

  void OnCreate() override;

 private:
  PlayerPrefManagerAdapter _playerPrefManager;
};
