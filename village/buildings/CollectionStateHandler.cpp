/*
 * Counts down the rubble on a building and keeps the save, the bar and the heap in step with it.
 * Initialize loads the count once, then each GetStone call lowers it, redraws, saves and tests for
 * completion. The building's row supplies both the starting count and the total that the bar and
 * heap are measured against.
 */
#include "village/buildings/CollectionStateHandler.h"

#include <algorithm>

#include "core/save/GameData.h"
#include "core/util/Utility.h"
#include "engine/tween/Tw.h"
#include "village/buildings/UpgradeableBuilding.h"

void CollectionStateHandler::OnStart() {
  Initialize();
}

void CollectionStateHandler::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  Building = GetComponentInParent<UpgradeableBuilding>();
  const UpgradeableBuilding* building = Building.Get();
  if (!building) return;
  GameData* game = BaseBuilding::Game();
  const std::string key = building->GetFullKey() + "TotalStone";
  const int saved = game ? game->GetInt(key, -1) : -1;
  // -1 means nothing was saved yet. A saved 0 is a real count, so cleared rubble is not filled up
  // again.
  if (saved == -1) {
    const auto row = building->GetBuildingData();
    TotalStone = row ? row->stoneCollection : 0;
    if (game) game->SetInt(key, TotalStone);
  } else {
    TotalStone = saved;
  }
  SetHeap();
  SetDisplay();
}

void CollectionStateHandler::GetStone(int amount) {
  // A cart may arrive before OnStart; without this the count would still be 0 and the building
  // would complete at once.
  Initialize();
  UpgradeableBuilding* building = Building.Get();
  if (!building) return;
  const auto row = building->GetBuildingData();
  const int most = row ? row->stoneCollection : TotalStone;
  // Taking 50 from 30 gives -20, which is raised to 0; the row's total is the upper limit.
  TotalStone = std::max(std::min(TotalStone - amount, most), 0);
  SetDisplay();
  SetHeap();
  if (GameData* game = BaseBuilding::Game()) game->SetInt(building->GetFullKey() + "TotalStone", TotalStone);
  CheckCompleted();
}

void CollectionStateHandler::SetDisplay() {
  const UpgradeableBuilding* building = Building.Get();
  if (!building) return;
  if (eng::TextLabel* text = _barText.Get()) text->SetText(Utility::FormatCash(TotalStone));
  const auto row = building->GetBuildingData();
  const int total = row ? row->stoneCollection : TotalStone;
  // With 25 of 100 left, the fill is 0.75 * 0.8 + 0.2 = 0.8.
  if (eng::Image* bar = _bar.Get(); bar && total > 0)
    bar->SetFillAmount((1 - static_cast<float>(TotalStone) / static_cast<float>(total)) * 0.8f + 0.2f);
}

void CollectionStateHandler::SetHeap() {
  eng::Transform* heap = _demolitionObject.Get();
  const UpgradeableBuilding* building = Building.Get();
  if (!heap || !building) return;
  const auto row = building->GetBuildingData();
  const int total = row ? row->stoneCollection : 1;
  if (total <= 0) return;
  const eng::Vec3 scale = heap->LocalScale();
  // The limit is the heap's present height, so this tween can only shrink it or leave it alone.
  const float height =
      std::min(std::max(static_cast<float>(TotalStone) / static_cast<float>(total), kMinHeapScale), scale.y);
  heapTween_.Kill();
  heapTween_ = eng::tw::Scale(*heap, eng::Vec3{scale.x, height, scale.z}, kHeapTweenSeconds);
}

void CollectionStateHandler::CheckCompleted() {
  UpgradeableBuilding* building = Building.Get();
  if (!building || TotalStone > 0) return;
  // The building moves on before the event is raised, so listeners run after that call.
  building->BuildBuilding();
  OnBuildingCollected->Raise(building);
}
