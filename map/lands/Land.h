#pragma once
// A land tile of the world map: its id and saved record, the kingdom that
// owns it, its bordering lands and its warning marker (shown while a player
// land other than the main land and the capital has no landlord). The tile's
// own object is the camera's focus point.
#include <vector>

#include "core/neighbours/ILand.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class Land : public ILand {
 public:
  int landID = 0;
  std::vector<eng::Ref<ILand>> neighbourLandList;
  eng::Ref<eng::SceneObject> warningObject;

  int LandID() const override { return landID; }
  // The owner as the tile shows it: taken from the record when the tile is
  // enabled or starts, then changed by ChangeLandOwner.
  ::KingdomFamily KingdomFamily() const override { return _kingdomFamily; }
  ::KingdomFamily PreviousKingdomFamily() const { return _previousKingdomFamily; }
  // KingdomFamily = the record's Family, or FREE_LAND without a record.
  void LoadData();
  void OnEnable() override;
  void OnStart() override;
  save::Ptr<LandData> GetLandData() const override;
  std::vector<ILand*> NeighbourLandList() const override;
  eng::Transform& GetEffectTransform() override { return GetTransform(); }
  void ApplyCanvasEffect() override;
  // The tile passes to the kingdom, then its record (SaveData).
  void ChangeLandOwner(::KingdomFamily newKingdom, bool skipResourceChange, bool multiplyReward) override;
  // The record takes the tile's owner (LandData::ChangeLandOwner), when there is a record.
  void SaveData();
  void SetLandTakingEffect(::KingdomFamily) override {}
  void SetWarning() override;
  bool IsWarningShown() const override;

 private:
  ::KingdomFamily _kingdomFamily = ::KingdomFamily::FREE_LAND;
  ::KingdomFamily _previousKingdomFamily = ::KingdomFamily::FREE_LAND;
};
