#include "app/scenes/GameScene.h"

#include "core/scene/BuildCoreObjects.h"
#include "court/scene/BuildCourtObjects.h"
#include "presentation/scene/BuildPresentationObjects.h"

namespace app {

void BuildGameScene(eng::Scene& scene) {
  CoreObjects core = BuildCoreObjects(scene);
  PresentationObjects view = BuildPresentationObjects(scene, core);
  BuildCourtObjects(scene, core, view);
}

}  // namespace app
