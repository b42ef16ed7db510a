#pragma once
// The scenes the game ships, registered by name and build index: the boot
// scene (0), where the game starts, and the game scene (1) it hands over to.
namespace eng {
class SceneManager;
}

namespace app {

void RegisterScenes(eng::SceneManager& scenes);

}  // namespace app
