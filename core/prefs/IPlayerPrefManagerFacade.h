#pragma once
// The level-progress and theme keys as the game's key-value wrapper offers them.
class IPlayerPrefManagerFacade {
 public:
  virtual ~IPlayerPrefManagerFacade() = default;
  virtual int GetLevelProgress() = 0;
  virtual void SetLevelProgress(int level) = 0;
  virtual int GetSelectedTheme() = 0;
  virtual void SetSelectedTheme(int theme) = 0;
};
