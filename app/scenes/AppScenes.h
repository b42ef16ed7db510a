#pragma once
// The scenes the game ships, registered by name and build index. Empty until
// the boot and game scenes exist.
namespace eng {
class SceneManager;
}

namespace app {

void RegisterScenes(eng::SceneManager& scenes);

}  // namespace app
