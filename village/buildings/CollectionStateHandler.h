#pragma once
// The rubble lying on a building in the Collection state. The count is taken
// from the building's row (stoneCollection) the first time and saved at once
// under the full key + "TotalStone", then read back from the save. Rubble
// carts take it away with GetStone; when none is left the building moves on
// (Build, or Countdown without a stone price) and OnBuildingCollected is
// raised. The bar fills from 20 % (all rubble there) to 100 % (none left) and
// the heap shrinks with the count, never below 2 % of its height.
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class UpgradeableBuilding;

class CollectionStateHandler : public eng::Component {
 public:
  static constexpr float kMinHeapScale = 0.02f;
  static constexpr float kHeapTweenSeconds = 0.1f;

  // The building whose last rubble was removed.
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*>> OnBuildingCollected{};

  eng::Ref<UpgradeableBuilding> Building;
  int TotalStone = 0;
  eng::Ref<eng::Transform> _demolitionObject;
  eng::Ref<eng::TextLabel> _barText;
  eng::Ref<eng::Image> _bar;

  void OnStart() override;
  // A cart loaded `amount` rubble here.
  void GetStone(int amount);

 private:
  void Initialize();
  void SetDisplay();
  void SetHeap();
  void CheckCompleted();

  bool initialized_ = false;
  eng::Tween heapTween_;
};
