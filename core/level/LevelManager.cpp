/*
 * Turns a level number into an index, the index into a template name, and the name into the level
 * object placed in the scene. The number is the lasting value, shared with the saved game data;
 * the index is derived from it and has to be set before LoadLevel runs. Moving on, retrying and
 * jumping to a level all load the level first and then reset the scene. The build type separately
 * controls the developer objects and the lowest log level written.
 */
#include "core/level/LevelManager.h"

#include "core/boot/RemoteConfigController.h"
#include "core/save/GameData.h"
#include "core/save/SaveLoadController.h"
#include "core/state/GameSettingsSO.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/state/LogManager.h"
#include "core/state/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/res/Resources.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tw.h"

namespace {

constexpr int kGameSceneBuildIndex = 1;

// Empty parts are kept, so each name's position still matches its level index: "3//7" gives "3",
// "" and "7", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> out;
  std::string part;
  for (char c : text) {
    if (c == at) {
      out.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  out.push_back(part);
  return out;
}

}  // namespace

void LevelManager::OnCreate() {
  Singleton<LevelManager>::OnCreate();
  if (IsDuplicate()) return;
  ILevelManager::Register(Owner(), *this);
  eng::Ref<LevelManager> self(this);
  // The probe outlives this call, so it holds a reference it can test for null instead of a bare
  // pointer.
  LogManager::SetDevModeProbe([self] { return self && self->BuildType == BuildTypes::DEVELOPMENT; });
}

void LevelManager::OnDestroy() {
  // A duplicate left OnCreate before registering, so it must not clear the probe or the log level
  // that the real instance set.
  if (!IsDuplicate()) {
    ILevelManager::Unregister(this);
    LogManager::SetDevModeProbe({});
    eng::Log::SetMinimumLevel(previousLogLevel_);
  }
  Singleton<LevelManager>::OnDestroy();
}

void LevelManager::OnStart() {
  if (IsDuplicate()) return;
  // Remembered before ChangeBuildType below replaces it, so that OnDestroy can put it back.
  previousLogLevel_ = eng::Log::MinimumLevel();
  if (economyTypeIndex) economyTypeIndex->SetText(std::to_string(eng::Prefs::GetInt("AB_Key", 0)));
  if (eng::DeviceServices::HasCurrent())
    eng::DeviceServices::Current().App().targetFrameRate = kTargetFrameRate;
  eng::tw::SetCapacity(kTweenCapacity, kSequenceCapacity);
  if (const auto& game = GlobalVariables::GameData.Get()) {
    if (game->LevelNumber != 0)
      _levelNumber = game->LevelNumber;
    else
      game->LevelNumber = _levelNumber;
  }
  SetLevelIndex(_levelNumber);
  LoadLevel();
  const auto settings = GameSettingsSO::Setting();
  BuildType = settings && settings->developementMode ? BuildTypes::DEVELOPMENT : BuildTypes::RELEASE;
  ChangeBuildType();
}

void LevelManager::SetLevelIndex(int levelNumber) {
  const int count = static_cast<int>(LevelResourcePaths.size());
  if (count <= 0 || levelNumber < 1) {
    _levelIndex = 0;
    return;
  }
  if (levelNumber <= count) {
    _levelIndex = (levelNumber - 1) % count;
    return;
  }
  // Rejected before the formula below, where a repeat start equal to the count would make the
  // divisor 0.
  if (RepeatStartingLevel < 0 || RepeatStartingLevel >= count) {
    eng::Log::Error("RepeatStartingLevel " + std::to_string(RepeatStartingLevel) + " is not below the " +
                        std::to_string(count) + " level names; level " + std::to_string(levelNumber) +
                        " uses the first level",
                    this);
    _levelIndex = 0;
    return;
  }
  // Counts the levels past the end and wraps them over the repeating part. With 5 names and a
  // repeat start of 2, level 6 gives 2 + 0 % 3 = 2, level 8 gives 2 + 2 % 3 = 4, and level 9 gives
  // 2 + 3 % 3 = 2 again.
  _levelIndex = RepeatStartingLevel + (levelNumber - count - 1) % (count - RepeatStartingLevel);
}

std::vector<std::string> LevelManager::LevelNames() const {
  const RemoteConfigController* boot = RemoteConfigController::Instance();
  if (!boot || !boot->IsRemoveConfigActive) return LevelResourcePaths;
  const auto& config = GlobalVariables::RemoteConfig.Get();
  const auto& game = GlobalVariables::GameData.Get();
  std::string order;
  if (config && config->CurrentLevelOrder && !config->CurrentLevelOrder->empty()) {
    order = *config->CurrentLevelOrder;
    // Stored with the game's settings, so a later call without a configured order can fall back to
    // the last one received.
    if (game && game->Settings) game->Settings->RemoteLevelOrder = order;
  } else if (game && game->Settings && game->Settings->RemoteLevelOrder &&
             !game->Settings->RemoteLevelOrder->empty()) {
    order = *game->Settings->RemoteLevelOrder;
  }
  if (order.empty()) return LevelResourcePaths;
  std::vector<std::string> names = Split(order, '/');
  // The index was computed from the count of LevelResourcePaths, so a shorter remote order may not
  // reach it.
  if (_levelIndex >= static_cast<int>(names.size())) {
    eng::Log::Error("The level order \"" + order + "\" has no entry " + std::to_string(_levelIndex) +
                        "; the scene's level names are used",
                    this);
    return LevelResourcePaths;
  }
  return names;
}

void LevelManager::LoadLevel() {
  if (Level) {
    // The old level goes first, so every failure return below leaves Level empty.
    eng::Destroy(*Level);
    Level = {};
  }
  const std::vector<std::string> names = LevelNames();
  if (names.empty()) {
    eng::Log::Error("The level manager has no level names; no level is loaded", this);
    return;
  }
  if (_levelIndex < 0 || _levelIndex >= static_cast<int>(names.size())) _levelIndex = 0;
  const std::string& name = names[static_cast<std::size_t>(_levelIndex)];
  const std::string path = _defaultLevelPath + name;
  const auto level = eng::Engine::Current().Resources().Load<eng::ObjectTemplate>(path);
  if (!level || !level->IsValid()) {
    eng::Log::Error("Level template \"" + path + "\" not found; no level is loaded", this);
    return;
  }
  eng::SceneObject& instance = eng::Instantiate(*level, EnvironmentPosition.Get());
  instance.GetTransform().SetLocalPosition({0, 0, 0});
  instance.GetTransform().SetLocalRotation(eng::Quat::Identity());
  Level = eng::Ref<eng::SceneObject>(&instance);
  if (LevelEditor && LevelEditor->ActiveInHierarchy() && SetLevelData) SetLevelData(name);
}

void LevelManager::NextLevel() {
  _levelNumber += 1;
  // Has to precede the save, or the file would still hold the level just finished.
  if (const auto& game = GlobalVariables::GameData.Get()) game->LevelNumber = _levelNumber;
  if (SaveLoadController* save = SaveLoadController::Instance()) save->SaveGameData();
  SetLevelIndex(_levelNumber);
  LoadLevel();
  ResetTheScene();
}

void LevelManager::RetryLevel() {
  SetLevelIndex(_levelNumber);
  LoadLevel();
  ResetTheScene();
}

void LevelManager::LoadLevelManually(int levelNumber) {
  // -1 stores the settings panel's starting level, saves it and reloads the scene; the current
  // number and index stay as they are, and OnStart reads the stored number when it runs.
  if (levelNumber == -1) {
    if (const auto& game = GlobalVariables::GameData.Get())
      game->LevelNumber = *GlobalVariables::StartingLevelFromSettingsPanel;
    if (SaveLoadController* save = SaveLoadController::Instance()) save->SaveGameData();
    eng::Engine::Current().Scenes().LoadScene(kGameSceneBuildIndex);
    return;
  }
  _levelNumber = levelNumber;
  const int count = static_cast<int>(LevelResourcePaths.size());
  // Wraps over the whole list and ignores the repeat start: with 5 names, level 6 gives index 0.
  // The saved level number is not touched here.
  _levelIndex = count > 0 && levelNumber >= 1 ? (levelNumber - 1) % count : 0;
  LoadLevel();
  ResetTheScene();
}

void LevelManager::ResetTheScene() {
  // The state changes before the event, so its listeners already run after the switch to
  // TREE_VIEW.
  if (GameStateManager* states = GameStateManager::Instance())
    states->ChangeStateForLevelReset(GameStates::TREE_VIEW);
  OnResetSceneEvent.Raise();
}

void LevelManager::ShowDeveloperObjects(bool shown) {
  for (const auto* object : {&FrameRateCounter, &LogConsole, &SettingsButtonGO, &CheatButtons,
                             &CheatButtonsMap, &CheatButtonsTycoon, &CheatButtonsDiceBoard})
    if (*object) (*object)->SetActive(shown);
}

void LevelManager::ChangeBuildType() {
  // Whatever is not RELEASE counts as development. SetBuildType only stores the type, so this call
  // is what makes it take effect.
  const bool development = BuildType != BuildTypes::RELEASE;
  ShowDeveloperObjects(development);
  eng::Log::SetMinimumLevel(development ? eng::LogLevel::Info : eng::LogLevel::Error);
}
