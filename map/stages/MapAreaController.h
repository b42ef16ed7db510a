#pragma once
// The map's stage area: the stage texts that show over the stages still to
// come, the focus buttons and tutorial arrows of each stage, the map's place
// by view (raised in the map view, lowered in the others) and the map's
// per-second resource hook, which floats the castle texts of the player's
// visible lands and pays one income and one population tick while the map
// view has stopped game time.
#include <vector>

#include "core/neighbours/IMapAreaController.h"
#include "core/save/LandLevel.h"
#include "core/state/GameStateDependency.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneObject.h"
#include "map/stages/StageTutorials.h"

class MapAreaController : public GameStateDependency, public IMapAreaController {
 public:
  // Scene data.
  std::vector<StageTutorials> _stageTutorials;
  eng::Ref<eng::SceneObject> _mapAttackHand;
  eng::Vec3 _activePosition{0, 1, 0};
  eng::Vec3 _passivePosition{0, -1, 0};

  eng::SceneObject* MapAttackHand() const { return _mapAttackHand.Get(); }

  // Registers and moves to the passive position.
  void OnCreate() override;
  // Follows the stage and the resource hook; shows the current stage's texts;
  // raised at once in the map view.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnStateChangeCallback(GameStates state) override;

  // The texts of the stages at or above the level show, the others hide.
  void OnLandLevelChanged(LandLevel level);
  // The first entry of that stage; null when there is none.
  const StageTutorials* FindStage(LandLevel level) const;
  // Of the current stage's entry; null without one.
  eng::SceneObject* GetActiveFocusButton() const override;
  eng::SceneObject* GetActiveTutorialArrow() const override;
  void OnMapResourceGeneration();

 private:
  bool _subscribed = false;
};
