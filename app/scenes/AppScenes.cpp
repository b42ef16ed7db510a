#include "app/scenes/AppScenes.h"

#include "engine/scene/SceneManager.h"

namespace app {

void RegisterScenes(eng::SceneManager& scenes, const GameSceneObserver& observer) {
  // "Boot" (0) is registered here once it exists.
  scenes.Register(
      kGameSceneName, [observer](eng::Scene& scene) { BuildGameScene(scene, observer); },
      kGameSceneBuildIndex);
}

}  // namespace app
