#pragma once
// The game scene up to the village for the tests of the buildings, with
// recording missions and a village tutorial that the test sets: Build()
// builds the core and presentation, lets the test edit the save and the
// rows, then puts the village in and runs its start steps.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/neighbours/IMissionManager.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "engine/drive/GestureDriver.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "tests/presentation/scene/PresentationRig.h"
#include "village/scene/BuildBuildingPanels.h"
#include "village/scene/BuildVillageObjects.h"

namespace village_test {

struct FakeMissions : IMissionManager {
  int checks = 0;
  void CheckMissionProgress(bool) override { ++checks; }
  void ActivateEventMission(const save::Ptr<ContainerMissionData>&) override {}
  void ActivateMissionTab() override {}
  IVillageBuilding* GetBuildingTargetType(const std::string&) override { return nullptr; }
  bool IsCurrentMissionShown() const override { return false; }
  void HighlightMissionTabs() override {}
};

struct FakeTutorial : ITycoonTutorialManager {
  bool bypass = false;
  bool BypassTutorial() const override { return bypass; }
};

class VillageTest : public ::testing::Test {
 protected:
  void TearDown() override {
    IMissionManager::Unregister(&missions_);
    ITycoonTutorialManager::Unregister(&tutorial_);
  }

  // The scene with the village; `before` edits the save and the rows before the buildings start.
  void Build(const std::function<void(GameData&)>& before = {}) {
    IMissionManager::Register(&missions_);
    ITycoonTutorialManager::Register(&tutorial_);
    rig_.emplace(PresentationRig::Build(w_));
    if (before) before(Game());
    village_.emplace(BuildVillageObjects(*w_.Engine().Scenes().LoadedScenes().front()));
    panels_ = BuildBuildingPanels(*w_.Engine().Scenes().LoadedScenes().front(), *village_,
                                  rig_->view.canvases.tycoon);
    w_.Frames(1);
  }

  static GameData& Game() { return *GlobalVariables::GameData.Get(); }
  UpgradeableBuilding& B(const char* object) { return *village_->Building(object); }
  eng::SceneObject& StateObject(const char* object, const char* state) {
    return *w_.Find<eng::SceneObject>(std::string("Village/") + object + "/" + object + state);
  }
  std::shared_ptr<ContainerBuildingData> Row(const char* id) { return rig_->core.data.GetBuildingData(id); }
  // The village view once the camera has settled (a tap is a press and release
  // with the camera standing still).
  void ToVillage() {
    rig_->To(GameStates::TYCOON);
    w_.Seconds(3);
  }
  // The middle of the object's collider on screen.
  static eng::Vec2 ScreenPoint(const eng::SceneObject& o) {
    const eng::Vec3 s =
        eng::Camera::Main()->WorldToScreenPoint(o.GetComponent<eng::Collider>()->Shape().center);
    return {s.x, s.y};
  }
  eng::GestureDriver Gestures() { return eng::GestureDriver(w_.Driver()); }
  // A tap on the middle of the object's collider; then the camera settles (and
  // the next tap is no double tap).
  void Tap(eng::SceneObject& o) {
    Gestures().TapAt(ScreenPoint(o));
    w_.Seconds(2);
  }

  eng::testing::TestWorld w_;
  FakeMissions missions_;
  FakeTutorial tutorial_;
  std::optional<PresentationRig> rig_;
  BuildingPanelObjects panels_;
  std::optional<VillageObjects> village_;
};

}  // namespace village_test
