/*
 * Registers the boot and game scenes, each with its name, builder and build index.
 */
#include "app/scenes/AppScenes.h"

#include "app/scenes/BootScene.h"
#include "engine/scene/SceneManager.h"

namespace app {

void RegisterScenes(eng::SceneManager& scenes, const GameSceneObserver& observer) {
  scenes.Register(kBootSceneName, BuildBootScene, kBootSceneBuildIndex);
  // The lambda holds a copy of the observer, so the scene can be built after the caller's own is
  // gone.
  scenes.Register(
      kGameSceneName, [observer](eng::Scene& scene) { BuildGameScene(scene, observer); },
      kGameSceneBuildIndex);
}

}  // namespace app
