#pragma once
// The map scene with the castle page that hosts the landlord slot and the
// member list's rewarded landlord offer, on a new game whose player owns
// land 2 without a landlord. The map's land panel is a recording stand-in
// that names the land the castle page opens for.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/data/DataManager.h"
#include "core/neighbours/ILandCanvasHandler.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/Node.h"
#include "map/scene/BuildLandOwner.h"
#include "tests/map/lands/MapFixture.h"

namespace landlord_test {

class RecordingLandPanel : public eng::Component, public ILandCanvasHandler {
 public:
  ILand* land = nullptr;
  int warningRefreshes = 0;

  void OnCreate() override { ILandCanvasHandler::Register(*this, *this); }
  void OnDestroy() override { ILandCanvasHandler::Unregister(this); }
  ILand* SelectedLand() const override { return land; }
  float GetKingdomChancePossibility(ILand&) override { return 0; }
  void SetWarningState() override { ++warningRefreshes; }
};

class LandlordTest : public map_test::MapTest {
 protected:
  void AddToScene(eng::Scene& scene, CourtObjects& court) override {
    castle_.emplace(BuildMainCastlePage(scene, court.selection));
    offer_.emplace(BuildRewardedLandlordOffer(scene, court.selection));
    selection_ = &court.selection;
    panel_ = &scene.CreateObject("LandPanel").AddComponent<RecordingLandPanel>();
  }
  void SetUp() override {
    MapTest::SetUp();
    Own(2, KingdomFamily::DERADUR);
    Record(2).LandOwner = nullptr;
    Tile(2).SetWarning();
  }

  LandOwner& Slot() { return castle_->landOwner.slot; }
  CharacterSelectionCanvasHandler& Selection() { return *selection_; }
  // The map panel selects the land and the castle page opens for it.
  void OpenCastle(int id) {
    panel_->land = &Tile(id);
    castle_->page.Open();
    w_.Frames(1);
  }
  Character& Member(int id) {
    Node* node = FamilyTreeManager::RegisteredInstance()->GetNodeFromId(id);
    EXPECT_NE(node, nullptr) << "no member " << id;
    return *node->GetComponent<Character>();
  }
  bool Shown(const eng::Ref<eng::SceneObject>& face) { return face.Get() && face->ActiveInHierarchy(); }
  bool Contains(const LandData& land, const NodeData* member) {
    if (!land.LandPeopleList) return false;
    for (const auto& p : *land.LandPeopleList)
      if (p.get() == member) return true;
    return false;
  }
  // The content's row of that key (renamed away to make it missing).
  std::shared_ptr<ContainerIntData> IntRow(const char* key) {
    return DataManager::RegisteredInstance()->GetIntData(key);
  }

  std::optional<MainCastlePageObjects> castle_;
  std::optional<RewardedLandlordOffer> offer_;
  CharacterSelectionCanvasHandler* selection_ = nullptr;
  RecordingLandPanel* panel_ = nullptr;
};

}  // namespace landlord_test
