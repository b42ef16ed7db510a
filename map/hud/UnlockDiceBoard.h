#pragma once
// The map's lock of the dice board: "# lands to go" until the player owns
// the content's "UnlockDiceboardCount" lands, then the unlock lets the dice
// board open (unless it is open already).
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "map/hud/UnlockWithLand.h"
#include "presentation/localization/TextSO.h"

class UnlockDiceBoard : public UnlockWithLand {
 public:
  static constexpr const char* kCountKey = "UnlockDiceboardCount";

  // "#" stands for the number of lands missing: two or more / one or fewer.
  eng::AssetRef<TextSO> textSO;
  eng::AssetRef<TextSO> textSOOneLand;
  eng::Ref<eng::TextLabel> unlockText;
  eng::Ref<eng::SceneObject> controlLock;
  eng::Ref<eng::SceneObject> abLock;

  void OnEnable() override;
  // The content's count when the row exists (kept in requireCount), else requireCount.
  int GetRequiredCount() override;
  void UpdateLandData() override;
  // Sets the save's CanDiceRollActived unless the dice board is active already.
  void OnUnlock();
};
