#pragma once
// The level manager of the game scene (frame rate, the level's object
// template, the level number) as the panels reach it.
#include "core/neighbours/RegisteredNeighbour.h"
#include "engine/core/Event.h"

class ILevelManager : public RegisteredNeighbour<ILevelManager> {
 public:
  enum class BuildTypes { DEVELOPMENT = 0, RELEASE = 1 };

  virtual ~ILevelManager() = default;
  // The current level number (1 in a new game).
  virtual int LevelNumber() const = 0;
  // The next level: number + 1, saved, its template loaded, the scene reset.
  virtual void NextLevel() = 0;
  // The current level again: its template reloaded and the scene reset.
  virtual void RetryLevel() = 0;
  // Raised by every level reload after the state has changed to TREE_VIEW;
  // null when the level manager offers no such event.
  virtual eng::Event<>* OnResetScene() { return nullptr; }
  // The build type the next ChangeBuildType applies.
  virtual void SetBuildType(BuildTypes /*type*/) {}
  // Applies the build type: in development the developer objects show and
  // every log message passes; in release they hide and only errors pass.
  virtual void ChangeBuildType() {}
};
