#include "app/scenes/GameScene.h"

#include "core/scene/BuildCoreObjects.h"
#include "court/scene/BuildCourtObjects.h"
#include "map/scene/BuildMapObjects.h"
#include "presentation/scene/BuildPresentationObjects.h"
#include "services/scene/BuildServicesObjects.h"

namespace app {

void BuildGameScene(eng::Scene& scene) {
  CoreObjects core = BuildCoreObjects(scene);
  PresentationObjects view = BuildPresentationObjects(scene, core);
  BuildCourtObjects(scene, core, view);
  BuildMapObjects(scene);
  BuildServicesObjects(scene);
}

}  // namespace app
