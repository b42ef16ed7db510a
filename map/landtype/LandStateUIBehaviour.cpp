/*
 * Shows the panel of the selected land in two passes, both keyed by the land type in its save
 * record. The first switches scene objects through a map built in OnCreate, which therefore has to
 * run before the first update; the second searches uiStates directly and fills the building slots.
 */
#include "map/landtype/LandStateUIBehaviour.h"

#include <string>

#include "core/neighbours/ILand.h"
#include "core/neighbours/ILandCanvasHandler.h"
#include "core/save/LandData.h"
#include "engine/log/Log.h"

namespace {

// The selected land's record; null without a selection or a record.
save::Ptr<LandData> SelectedRecord() {
  const ILandCanvasHandler* canvas = ILandCanvasHandler::Current();
  ILand* land = canvas ? canvas->SelectedLand() : nullptr;
  return land ? land->GetLandData() : nullptr;
}

// A null state clears the widgets instead of leaving the previous land's picture and texts; a
// state lacking one text blanks just that label.
void Show(const LandStateUIBehaviour::BuildingUIState& slot,
          const LandStateUIBehaviour::BuildingSpriteUIState* state) {
  if (eng::Image* image = slot.buildingImage.Get()) image->SetSprite(state ? state->buildingSprite : nullptr);
  if (eng::TextLabel* title = slot.buildingTitle.Get())
    title->SetText(state && state->buildingTitle ? state->buildingTitle->Text : std::string());
  if (eng::TextLabel* description = slot.buildingDescription.Get())
    description->SetText(state && state->buildingDescription ? state->buildingDescription->Text
                                                             : std::string());
}

}  // namespace

const char* LandStateUIBehaviour::TypeName(LandType type) {
  // An empty name means the type has none, and the fallback keeps the warning readable.
  const char* name = LandTypeName(type);
  return *name ? name : "Unknown";
}

void LandStateUIBehaviour::OnCreate() {
  _uiStateMap.clear();
  // try_emplace keeps the first entry of a repeated type, matching the first-match search in
  // SetSelectedType, so objects and slots come from the same state. The lists are copied: a later
  // change to uiStates reaches the slots but not this map.
  for (const LandUIState& state : uiStates) _uiStateMap.try_emplace(state.landType, state.objectsToActivate);
}

void LandStateUIBehaviour::DeactivateAll() {
  for (const eng::Ref<eng::SceneObject>& object : allManagedObjects)
    if (eng::SceneObject* o = object.Get()) o->SetActive(false);
}

void LandStateUIBehaviour::UpdateUIForSelectedLand() {
  const save::Ptr<LandData> land = SelectedRecord();
  if (!land) {
    eng::Log::Warning("Selected land is null. Deactivating all managed UI objects.", this);
    DeactivateAll();
    // Leaves before the slots are touched, so they keep their earlier contents.
    return;
  }
  // Clears what the previous type had switched on. An object missing from allManagedObjects would
  // stay on after a change of type.
  DeactivateAll();
  const auto it = _uiStateMap.find(land->LandType);
  if (it != _uiStateMap.end()) {
    for (const eng::Ref<eng::SceneObject>& object : it->second)
      if (eng::SceneObject* o = object.Get()) o->SetActive(true);
  } else {
    eng::Log::Warning(std::string("No UI configuration found for LandType: ") + TypeName(land->LandType) +
                          ". All objects will remain deactivated.",
                      this);
  }
  // Also reached when the type has no entry in the map; if uiStates has none either, the slots are
  // emptied.
  AssignSpriteToImage();
}

void LandStateUIBehaviour::AssignSpriteToImage() {
  const save::Ptr<LandData> land = SelectedRecord();
  if (!land) {
    eng::Log::Warning("Selected land is null. Cannot set sprites.", this);
    return;
  }
  SetSelectedType(land->LandType);
}

void LandStateUIBehaviour::SetSelectedType(LandType type) {
  const LandUIState* state = nullptr;
  for (const LandUIState& s : uiStates)
    if (s.landType == type) {
      state = &s;
      break;
    }
  Show(farmBuildingUIState, state ? &state->FarmBuildingSpriteUIState : nullptr);
  Show(villageBuildingUIState, state ? &state->VillageBuildingSpriteUIState : nullptr);
  Show(barracksBuildingUIState, state ? &state->BarracksBuildingSpriteUIState : nullptr);
  Show(wallBuildingUIState, state ? &state->WallBuildingSpriteUIState : nullptr);
}
