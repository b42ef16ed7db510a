#pragma once
// While the game has no village tutorial, the village opens as that tutorial
// leaves it: once the village is active (at start, or when it becomes
// active), the tutorial's steps count as completed, so the buildings' panels
// open and the village earns, and every building takes the tap that leaves
// its lock. With a village tutorial in the game (a registered
// ITycoonTutorialManager) it does nothing.
//
//   scene.CreateObject("VillageWithoutTutorial").AddComponent<VillageWithoutTutorial>().finder = &finder;
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class BuildingFinder;

class VillageWithoutTutorial : public eng::Component {
 public:
  eng::Ref<BuildingFinder> finder;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { Open(); }

  // Completes the steps and makes the buildings clickable when the village is
  // active and no village tutorial is in the game.
  void Open();

 private:
  bool subscribed_ = false;
};
