#include "app/scenes/GameScene.h"

#include "core/scene/BuildCoreObjects.h"
#include "court/scene/BuildCourtObjects.h"
#include "presentation/scene/BuildPresentationObjects.h"

namespace app {

void BuildGameScene(eng::Scene& scene, const GameSceneObserver& observer) {
  CoreObjects core = BuildCoreObjects(scene);
  PresentationObjects view = BuildPresentationObjects(scene, core);
  CourtObjects court = BuildCourtObjects(scene, core, view);
  if (observer) observer(GameSceneObjects{core, view, court});
}

}  // namespace app
