#pragma once
// The game scene as the program builds it up to the map (core, presentation,
// court and map), on a new game with the shipped content: 88 lands, the
// dynasty founded and the family view shown. Helpers reach tiles and records
// and hand lands to kingdoms; a recording publisher hears the collect hook.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/neighbours/IQuillonEventManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/scene/BuildCoreObjects.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/GenderSelectionManager.h"
#include "court/scene/BuildCourtObjects.h"
#include "engine/testing/TestWorld.h"
#include "map/lands/LandManager.h"
#include "map/scene/BuildMapObjects.h"
#include "presentation/scene/BuildPresentationObjects.h"

namespace map_test {

// The collect hook's map gains and the land actions, as the publisher hears them.
class RecordingPublisher : public eng::Component, public IQuillonEventManager {
 public:
  struct Collect {
    std::string triggeredBy;
    int coin, population;
  };
  std::vector<Collect> collects;
  std::vector<LandActionEventData> landActions;
  std::vector<LandUpgradeEventData> landUpgrades;

  void OnCreate() override { IQuillonEventManager::Register(*this, *this); }
  void OnDestroy() override { IQuillonEventManager::Unregister(this); }
  void SendPopupEvent(const PopupEventData&) override {}
  void SendCollectEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, int, int) override {}
  void SendCollectEvent(const std::string& triggeredBy, const std::string&, const std::string&,
                        const std::string&, const std::string&, int, int coin, int population, int,
                        int) override {
    collects.push_back({triggeredBy, coin, population});
  }
  void InitAttackEventData() override {}
  void SendLandActionEvent(int, bool, bool) override {}
  void SendLandActionEvent(const LandActionEventData& data) override { landActions.push_back(data); }
  void SendLandUpgradeEvent(const LandUpgradeEventData& data) override { landUpgrades.push_back(data); }
};

class MapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w_.Engine().Scenes().Register(
        "GameScene",
        [this](eng::Scene& scene) {
          CoreObjects core = BuildCoreObjects(scene);
          PresentationObjects view = BuildPresentationObjects(scene, core);
          CourtObjects court = BuildCourtObjects(scene, core, view);
          map_.emplace(BuildMapObjects(scene, core.data));
          publisher_ = &scene.CreateObject("Publisher").AddComponent<RecordingPublisher>();
          AddToScene(scene, court);
        },
        1);
    w_.Engine().Scenes().LoadScene("GameScene");
    w_.Frames(2);
    FamilyTreeManager::RegisteredInstance()->GameStart(true);
    GameStateManager::Instance()->StartGameAfterGenderSelection();
    GenderSelectionManager::RegisteredInstance()->CloseGenderSelectionCanvas();
    w_.Frames(2);
  }

  // What a test adds to the scene after the map.
  virtual void AddToScene(eng::Scene&, CourtObjects&) {}

  LandManager& Lands() { return map_->lands; }
  GameData& Game() { return *GlobalVariables::GameData.Get(); }
  MapData& Map() { return *Game().Map; }
  LandData& Record(int id) { return *Map().GetSelectedLandData(id); }
  Land& Tile(int id) {
    for (const eng::Ref<Land>& ref : Lands().Tiles())
      if (Land* land = ref.Get(); land && land->LandID() == id) return *land;
    ADD_FAILURE() << "no tile " << id;
    return *Lands().Tiles().front().Get();
  }
  // The land passes to the kingdom without any of the owner change's steps.
  void Own(int id, KingdomFamily family) {
    Record(id).Family = family;
    Tile(id).LoadData();
    Map().SetOwnedLandList();
  }
  void OwnAll(KingdomFamily family) {
    for (const eng::Ref<Land>& ref : Lands().Tiles()) Own(ref->LandID(), family);
  }
  void ChangeState(GameStates state) {
    GameStateManager::Instance()->ChangeState(state);
    w_.Frames(1);
  }
  std::vector<int> Ids(const std::vector<Land*>& lands) {
    std::vector<int> ids;
    for (const Land* land : lands) ids.push_back(land->LandID());
    return ids;
  }
  int Faults() { return w_.Logs().Count(eng::LogLevel::Error) + w_.Logs().Count(eng::LogLevel::Exception); }

  eng::testing::TestWorld w_;
  std::optional<MapObjects> map_;
  RecordingPublisher* publisher_ = nullptr;
};

}  // namespace map_test
