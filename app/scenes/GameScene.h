#pragma once
// The game scene: every manager of the game on its scene object, built by the
// builder of each subsystem in the order their creation and start steps need
// (the save controller first).
namespace eng {
class Scene;
}

namespace app {

inline constexpr const char* kGameSceneName = "GameScene";
inline constexpr int kGameSceneBuildIndex = 1;

void BuildGameScene(eng::Scene& scene);

}  // namespace app
