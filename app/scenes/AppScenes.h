#pragma once
// The scenes the game ships, registered by name and build index: the game
// scene (1) for now; the boot scene (0) joins once it exists.
#include "app/scenes/GameScene.h"

namespace eng {
class SceneManager;
}

namespace app {

// The observer sees the game scene's objects each time the scene is built.
void RegisterScenes(eng::SceneManager& scenes, const GameSceneObserver& observer = {});

}  // namespace app
