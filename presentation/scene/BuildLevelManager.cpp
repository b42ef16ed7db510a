/*
 * Creates the level manager, registers a template for each level name and gives the manager its
 * list, its environment parent and the developer settings button. The manager must exist before
 * registration, because the path prefix is read from it.
 */
#include "presentation/scene/BuildLevelManager.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/res/Resources.h"
#include "engine/scene/ObjectTemplate.h"

namespace {

constexpr int kLevelCount = 4;
// Counts from zero: index 1 is the level named "2".
constexpr int kRepeatStartingLevel = 1;

void RegisterLevelTemplates(eng::Resources& resources, const std::string& prefix) {
  for (int i = 1; i <= kLevelCount; ++i) {
    const std::string name = std::to_string(i);
    const std::string path = prefix + name;
    // A template already registered under this path is kept, so building the scene again does not
    // replace it.
    if (resources.Has(path)) continue;
    resources.Register(
        path, std::make_shared<eng::ObjectTemplate>(
                  "Level-" + name, [name](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
                    // The name is captured by value because the template outlives this loop pass.
                    return scene.CreateObject("LevelStage-" + name, parent);
                  }));
  }
}

}  // namespace

LevelManager& BuildLevelManager(eng::Scene& scene, HudObjects& hud) {
  auto& levels = scene.CreateObject("LevelManager").AddComponent<LevelManager>();
  RegisterLevelTemplates(eng::Engine::Current().Resources(), levels._defaultLevelPath);
  for (int i = 1; i <= kLevelCount; ++i) levels.LevelResourcePaths.push_back(std::to_string(i));
  levels.RepeatStartingLevel = kRepeatStartingLevel;
  levels.EnvironmentPosition = &scene.CreateObject("Environment").GetTransform();
  levels.SettingsButtonGO = &hud.cheatSettingsButton.Owner();
  return levels;
}
