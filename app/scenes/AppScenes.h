#pragma once
// The scenes the game ships, registered by name and build index: the game
// scene (1) for now; the boot scene (0) joins once it exists.
namespace eng {
class SceneManager;
}

namespace app {

void RegisterScenes(eng::SceneManager& scenes);

}  // namespace app
