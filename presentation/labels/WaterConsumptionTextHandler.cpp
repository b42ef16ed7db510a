/*
 * Shows the selected house's water consumption and reports the same figure to the event manager.
 * The selection is looked up on each write, and the followed events are subscribed only between
 * enabling and disabling.
 */
#include "presentation/labels/WaterConsumptionTextHandler.h"

#include "core/neighbours/IBuildingManager.h"
#include "core/neighbours/IQuillonEventManager.h"
#include "core/neighbours/IVillageBuilding.h"
#include "engine/core/CompatFormat.h"
#include "engine/scene/SceneObject.h"

void WaterConsumptionTextHandler::OnCreate() {
  _waterConsumptionText = eng::Ref<eng::TextLabel>(Owner().GetComponent<eng::TextLabel>());
}

void WaterConsumptionTextHandler::OnEnable() {
  SetText();
  refresh_.Subscribe();
}

void WaterConsumptionTextHandler::OnDisable() {
  refresh_.Unsubscribe();
}

void WaterConsumptionTextHandler::SetText() {
  const IBuildingManager* buildings = IBuildingManager::Current();
  // Null when nothing is selected or the building is not a house; the label then keeps its earlier
  // text and no figure is reported.
  const auto* house = buildings ? dynamic_cast<const IHouse*>(buildings->SelectedBuilding()) : nullptr;
  if (!house) return;
  const float water = house->GetWaterConsumption();
  if (eng::TextLabel* label = _waterConsumptionText.Get())
    label->SetText(eng::CompatFormat::Float(water) + " kL");
  // Reported even when the label is missing. The cast drops the fraction, so 3.7 is passed on as
  // 3.
  if (IQuillonEventManager* events = IQuillonEventManager::Current())
    events->SetTycoonEventWater(static_cast<int>(water));
}
