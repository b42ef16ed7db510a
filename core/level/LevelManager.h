#pragma once
// The level manager of the game scene: in its start step it sets the game's
// 60 frames a second and the tween capacities, takes the saved level number
// (a new game stores its own, 1), loads that level's object template under
// the environment and decides between the development build (developer
// objects shown, every log line written) and the release build (developer
// objects hidden, only errors and exceptions logged).
//
// Levels run once in order and then cycle from RepeatStartingLevel to the
// last. Scene data that cannot work (a repeat index outside the level names,
// a remote level order too short for the level) falls back to the first
// level of LevelResourcePaths; with no level names, or a name whose template
// is missing, an error is logged and no level object is loaded.
#include <functional>
#include <string>
#include <vector>
#include "core/neighbours/SceneHook.h"

#include "core/neighbours/ILevelManager.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextLabel.h"

class LevelManager : public Singleton<LevelManager>, public ILevelManager {
 public:
  using BuildTypes = ILevelManager::BuildTypes;

  static constexpr int kTargetFrameRate = 60;
  static constexpr int kTweenCapacity = 500;
  static constexpr int kSequenceCapacity = 50;

  static LevelManager* Instance() { return RegisteredInstance(); }

  std::string _defaultLevelPath = "Levels/Level-";
  std::vector<std::string> LevelResourcePaths;
  eng::Ref<eng::Transform> EnvironmentPosition;
  eng::Ref<eng::SceneObject> Level;
  int _levelIndex = 0;
  int _levelNumber = 1;
  int RepeatStartingLevel = 0;
  int StartingLevel = 1;
  eng::Event<> OnResetSceneEvent;
  eng::Ref<eng::SceneObject> LevelEditor;
  BuildTypes BuildType = BuildTypes::RELEASE;
  // Shown only in development builds.
  eng::Ref<eng::SceneObject> FrameRateCounter;
  eng::Ref<eng::SceneObject> LogConsole;
  eng::Ref<eng::SceneObject> SettingsButtonGO;
  eng::Ref<eng::SceneObject> CheatButtons;
  eng::Ref<eng::SceneObject> CheatButtonsMap;
  eng::Ref<eng::SceneObject> CheatButtonsTycoon;
  eng::Ref<eng::SceneObject> CheatButtonsDiceBoard;
  eng::Ref<eng::TextLabel> economyTypeIndex;
  // The tile-grid level generator of the level editor, handed each level name.
  SceneHook<void(const std::string&)> SetLevelData{"LevelManager.SetLevelData"};

  // ILevelManager.
  int LevelNumber() const override { return _levelNumber; }
  void NextLevel() override;
  void RetryLevel() override;
  eng::Event<>* OnResetScene() override { return &OnResetSceneEvent; }
  void SetBuildType(BuildTypes type) override { BuildType = type; }
  void ChangeBuildType() override;

  void LoadLevelManually(int levelNumber);
  void ResetTheScene();
  void SetLevelIndex(int levelNumber);
  void LoadLevel();
  int LevelIndex() const { return _levelIndex; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // The level names the current index is read from.
  std::vector<std::string> LevelNames() const;
  void ShowDeveloperObjects(bool shown);
  eng::LogLevel previousLogLevel_ = eng::LogLevel::Info;
};
