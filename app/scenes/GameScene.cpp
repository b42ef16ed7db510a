#include "app/scenes/GameScene.h"

namespace app {

void BuildGameScene(eng::Scene& scene, const GameSceneObserver& observer) {
  CoreObjects core = BuildCoreObjects(scene);
  PresentationObjects view = BuildPresentationObjects(scene, core);
  CourtObjects court = BuildCourtObjects(scene, core, view);
  if (observer) observer(GameSceneObjects{core, view, court});
}

}  // namespace app
