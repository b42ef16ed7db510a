#include "app/scenes/AppScenes.h"

#include "app/scenes/GameScene.h"
#include "engine/scene/SceneManager.h"

namespace app {

void RegisterScenes(eng::SceneManager& scenes) {
  // "Boot" (0) is registered here once it exists.
  scenes.Register(kGameSceneName, BuildGameScene, kGameSceneBuildIndex);
}

}  // namespace app
