#pragma once
// The game scene up to the village's keeper for the tests of the village
// manager, its area, panels and technology cards: the core and presentation,
// a land manager whose capital is land 38, the save's lands as the test lays
// them out (the player's first land holding the money it is given), then the
// game scene's village builder (BuildTycoon) and one frame of start steps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "tests/court/actions/CardFixture.h"
#include "tests/presentation/scene/PresentationRig.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/scene/BuildTycoon.h"

namespace tycoon_test {

class TycoonTest : public ::testing::Test {
 protected:
  static constexpr int kCapital = 38;

  void TearDown() override {
    IMissionManager::Unregister(&missions_);
    ITycoonTutorialManager::Unregister(&tutorial_);
  }

  // `before` edits the save before the village is built; `cards` replaces the shipped cards.
  void Build(const std::function<void(GameData&)>& before = {},
             std::optional<TechnologyTemplate> cards = {}) {
    IMissionManager::Register(&missions_);
    ITycoonTutorialManager::Register(&tutorial_);
    rig_.emplace(PresentationRig::Build(w_));
    eng::Scene& scene = *w_.Engine().Scenes().LoadedScenes().front();
    scene.CreateObject("LandManager").AddComponent<card_test::TestLandManager>();
    Lands(0, false);
    if (before) before(Game());
    const TechnologyTemplate technology =
        cards ? *cards : TechnologyTemplate::Load(TechnologyTemplate::ShippedFile());
    tycoon_.emplace(BuildTycoon(
        scene, rig_->view.canvases.tycoon, [](eng::Scene& s) { return BuildVillageObjects(s); }, technology));
    w_.Frames(1);
  }

  static GameData& Game() { return *GlobalVariables::GameData.Get(); }
  // The player's first land with that money and, when `capital`, the capital too.
  static void Lands(double money, bool capital) {
    MapData& map = *Game().Map;
    map.LandList = save::NewList<save::Ptr<LandData>>();
    for (int id : {1, kCapital})
      map.LandList->push_back(std::make_shared<LandData>(
          id, id == 1 || capital ? KingdomFamily::DERADUR : KingdomFamily::FREE_LAND, id == 1 ? money : 0.0,
          50.0, 60, LandLevel::Level1, 0, 1, 2, 1, 0, 0, 0, 0, LandType::Castle));
    map.SetOwnedLandList();
  }
  static LandData& FirstLand() { return *Game().Map->GetInitialLandData(); }
  TycoonObjects& T() { return *tycoon_; }
  eng::SceneObject& Village() { return T().village.finder.Owner(); }

  eng::testing::TestWorld w_;
  village_test::FakeMissions missions_;
  village_test::FakeTutorial tutorial_;
  std::optional<PresentationRig> rig_;
  std::optional<TycoonObjects> tycoon_;
};

}  // namespace tycoon_test
