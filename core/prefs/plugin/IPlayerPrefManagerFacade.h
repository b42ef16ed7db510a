#pragma once
// The template level-progress and theme keys as the save plugin offers them.
namespace Wrenfall::SaveLoadManager {

class IPlayerPrefManagerFacade {
 public:
  virtual ~IPlayerPrefManagerFacade() = default;
  virtual int GetLevelProgress() = 0;
  virtual void SetLevelProgress(int level) = 0;
  virtual int GetSelectedTheme() = 0;
  virtual void SetSelectedTheme(int theme) = 0;
};

}  // namespace Wrenfall::SaveLoadManager
