#pragma once
// The scenes the game ships, registered by name and build index: the boot
// scene (0), where the game starts, and the game scene (1) it hands over to.
#include "app/scenes/GameScene.h"

namespace eng {
class SceneManager;
}

namespace app {

// The observer sees the game scene's objects each time the scene is built.
void RegisterScenes(eng::SceneManager& scenes, const GameSceneObserver& observer = {});

}  // namespace app
