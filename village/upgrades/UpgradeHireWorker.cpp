/*
 * After a purchase the mover is created first, then the sibling buttons are refreshed, and
 * missions and tutorial are checked last. The capacity line is separate from this path: it is
 * rewritten on a layer change or when RefreshCapacityText is called from outside.
 */
#include "village/upgrades/UpgradeHireWorker.h"

#include <fmt/format.h>

#include "core/neighbours/ITycoonSubStepHolder.h"
#include "presentation/scene/InterfaceTexts.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/UpgradeableBuilding.h"

void UpgradeHireWorker::OnLayerChange(int index) {
  // The base class handles the new layer before the capacity text is written for it.
  BaseUpgradeButton::OnLayerChange(index);
  RefreshCapacityText();
}

void UpgradeHireWorker::RefreshCapacityText() {
  const UpgradeableBuilding* building = Building();
  const BuildingManager* manager = BuildingManager::RegisteredInstance();
  if (eng::TextLabel* text = _capacityText.Get(); text && building && manager)
    text->SetText(PanelText(InterfaceTexts::kPanelCapacity, "Capacity : ") +
                  std::to_string(manager->GetVehicleCapacity(*building)));
}

void UpgradeHireWorker::SetLevelTexts(int level, int cap) {
  // Level 2 of a cap of 5 reads "2/5".
  if (eng::TextLabel* text = _levelCurrentText.Get()) text->SetText(fmt::format("{}/{}", level, cap));
}

void UpgradeHireWorker::UpgradeEffect() {
  UpgradeableBuilding* building = Building();
  // Without a building the whole effect is skipped, the mission check included.
  if (!building) return;
  // Has to come before the loop over the siblings, whose interactivity depends on the layer having
  // a mover.
  if (BuildingFinder* finder = BuildingFinder::RegisteredInstance())
    finder->CreateHireObject(building->Type(), SelectedIndex);
  // The panel's other buttons, off while a layer had no mover, take the new hire in at once.
  if (const eng::Transform* parent = GetTransform().Parent())
    for (BaseUpgradeButton* other : parent->Owner().GetComponentsInChildren<BaseUpgradeButton>())
      if (other != this) other->UpdateButtonInteractivity();
  CheckMissions();
  // Both sub-steps share one limit. The test is "at least", so a player already beyond level 3
  // when the sub-step begins completes it with the next hire.
  for (auto getter :
       {&ITycoonSubStepHolder::CarriageHireWorkerSubStep, &ITycoonSubStepHolder::WorkerHireSubStep})
    if (const ITutorialSubstep* step = CurrentSubStep(getter))
      if (CurrentLevel() >= LevelToCompleteTutorial) CompleteSubStep(step);
}

void UpgradeHireWorker::SetWorkerIcon(const eng::AssetRef<eng::Sprite>& sprite) {
  // An empty sprite keeps both images as they are, so the icon and its shadow stay a matching
  // pair.
  if (!sprite) return;
  if (eng::Image* icon = _iconImage.Get()) icon->SetSprite(sprite);
  if (eng::Image* shadow = _iconShadowImage.Get()) shadow->SetSprite(sprite);
}
