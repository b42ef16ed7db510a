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
  ::KingdomFamily KingdomFamily() const override;
  save::Ptr<LandData> GetLandData() const override;
  std::vector<ILand*> NeighbourLandList() const override;
  eng::Transform& GetEffectTransform() override { return GetTransform(); }
  void ApplyCanvasEffect() override;
  // The record passes to the kingdom, the player's land list is rebuilt and the change announced.
  void ChangeLandOwner(::KingdomFamily newKingdom, bool skipResourceChange, bool multiplyReward) override;
  void SetLandTakingEffect(::KingdomFamily) override {}
  void SetWarning() override;
  bool IsWarningShown() const override;
};
