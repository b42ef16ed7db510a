#include "app/scenes/AppScenes.h"

#include "engine/scene/SceneManager.h"

namespace app {

void RegisterScenes(eng::SceneManager& scenes) {
  // "Boot" (0) and "GameScene" (1) are registered here once they exist.
  (void)scenes;
}

}  // namespace app
