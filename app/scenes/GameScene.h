#pragma once
// The game scene: every manager of the game on its scene object, built by the
// builder of each subsystem in the order their creation and start steps need
// (the save controller first).
#include <functional>

namespace eng {
class Scene;
}

// What the builders return (core/scene/BuildCoreObjects.h,
// presentation/scene/BuildPresentationObjects.h, court/scene/BuildCourtObjects.h).
struct CoreObjects;
struct PresentationObjects;
struct CourtObjects;

namespace app {

inline constexpr const char* kGameSceneName = "GameScene";
inline constexpr int kGameSceneBuildIndex = 1;

// What each subsystem's builder put into the game scene; valid while the
// observer runs (the references stay valid while the scene lives).
struct GameSceneObjects {
  CoreObjects& core;
  PresentationObjects& view;
  CourtObjects& court;
};
using GameSceneObserver = std::function<void(const GameSceneObjects&)>;

void BuildGameScene(eng::Scene& scene, const GameSceneObserver& observer = {});

}  // namespace app
