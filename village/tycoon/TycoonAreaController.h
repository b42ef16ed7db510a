#pragma once
// The whole village area: far below the scene in every view but the
// village's, in place while the village view shows. Each placement on a
// game-state change is announced (the village's workers keep their height
// on it); the placement when the area is created is not.
//
// The area carries the village, its roads and its ambient life, which are
// laid out in world space: Carry takes them in so that they stand where they
// were laid out while the area is in place, and leaves the area there until
// its creation step (which, in a scene being built, runs once the build is
// done, so the builders that follow still see the village where it was laid out).
#include <string>
#include <vector>

#include "core/state/GameStateDependency.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

class TycoonAreaController : public GameStateDependency {
 public:
  static inline eng::ProcessStatic<eng::Event<>> OnPositionChanged{};

  eng::Vec3 _activePosition{0, 2, 0};
  eng::Vec3 _passivePosition{0, -400, 0};
  // Euler angles in degrees.
  eng::Vec3 _initialRotation{0, 315, 0};

  void OnCreate() override;
  // Takes the objects in, keeping where they stand in the world for the area in place.
  void Carry(const std::vector<eng::SceneObject*>& objects);
  // The same for the scene's root objects of those names (a name of none is skipped).
  void Carry(const eng::Scene& scene, const std::vector<std::string>& roots);
  void OnStateChangeCallback(GameStates state) override;
};
