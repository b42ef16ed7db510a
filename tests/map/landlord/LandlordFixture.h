#pragma once
// The map scene with the landlord slot in the castle page's frame and the
// member list's rewarded landlord offer, on a new game whose player owns
// land 2 without a landlord. The castle page opens as a tap on an own land
// opens it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/data/DataManager.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/Node.h"
#include "map/scene/BuildLandOwner.h"
#include "tests/map/lands/MapFixture.h"

namespace landlord_test {

class LandlordTest : public map_test::MapTest {
 protected:
  void AddToScene(eng::Scene& scene, CourtObjects& court) override {
    slot_.emplace(BuildCastleLandOwner(scene, map_->panels, court.selection));
    offer_.emplace(BuildRewardedLandlordOffer(scene, court.selection));
    selection_ = &court.selection;
  }
  void SetUp() override {
    MapTest::SetUp();
    Own(2, KingdomFamily::DERADUR);
    Record(2).LandOwner = nullptr;
    Tile(2).SetWarning();
  }

  LandOwner& Slot() { return slot_->slot; }
  LandPanelHandler& Castle() { return map_->panels.castle; }
  CharacterSelectionCanvasHandler& Selection() { return *selection_; }
  // The map panel selects the land and the castle page opens for it.
  void OpenCastle(int id) {
    CloseCastle();
    map_->panels.canvas.SetSelectedLand(&Tile(id));
    Castle().InitPanel(&Tile(id));
    Castle().ActivateMainCastle(true);
    w_.Frames(1);
  }
  void CloseCastle() {
    if (Castle().IsMainCastleActive()) Castle().ActivateMainCastle(false);
  }
  // The selected-land panel's no-landlord marker.
  bool PanelWarningShown() { return map_->panels.canvas._warningObject->ActiveSelf(); }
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

  std::optional<LandOwnerObjects> slot_;
  std::optional<RewardedLandlordOffer> offer_;
  CharacterSelectionCanvasHandler* selection_ = nullptr;
};

}  // namespace landlord_test
