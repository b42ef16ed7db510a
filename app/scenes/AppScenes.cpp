#include "app/scenes/AppScenes.h"

#include "app/scenes/BootScene.h"
#include "app/scenes/GameScene.h"
#include "engine/scene/SceneManager.h"

namespace app {

void RegisterScenes(eng::SceneManager& scenes) {
  scenes.Register(kBootSceneName, BuildBootScene, kBootSceneBuildIndex);
  scenes.Register(kGameSceneName, BuildGameScene, kGameSceneBuildIndex);
}

}  // namespace app
