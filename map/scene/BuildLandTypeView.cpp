/*
 * Builds the hidden land type panel from the states in a JSON file. The text keys of every state
 * are gathered and registered in one call, then the panel gets one image per object name and four
 * building slots. Last, each state is copied into the view component with its names turned into
 * object references and its keys into texts. The states can only be copied once both the objects
 * and the texts exist.
 */
#include "map/scene/BuildLandTypeView.h"

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "map/hud/MapHudTexts.h"
#include "map/landtype/LandTypeLayout.h"
#include "presentation/scene/UiBuilder.h"

namespace {

const eng::Vec2 kPanelSize{900, 1000};
// Slot centres lie 440 apart across and 360 apart down (x -220 and 220, y 160 and -200), so this
// size leaves gaps of 20 and 60 between them.
const eng::Vec2 kSlotSize{420, 300};

LandStateUIBehaviour::BuildingUIState Slot(UiBuilder& ui, eng::SceneObject& panel, const std::string& name,
                                           eng::Vec2 position) {
  eng::SceneObject& slot = ui.Box(panel, name, position, kSlotSize);
  return {&ui.Image(slot, "Picture", nullptr, {0, 70}, {160, 160}),
          &ui.Label(slot, "Title", "", {0, -40}, {400, 50}, 36),
          &ui.Label(slot, "Description", "", {0, -110}, {400, 80}, 26)};
}

}  // namespace

LandStateUIBehaviour* BuildLandTypeView(eng::Scene& scene, const std::filesystem::path& statesFile) {
  eng::SceneObject* canvas = scene.Find("MapViewCanvas");
  // Returns before the file is read, so a scene without the canvas is left unchanged.
  if (!canvas) return nullptr;
  const LandTypeLayout layout = LandTypeLayout::Load(statesFile);
  // A set, because several slots may share a key; each key is then registered once, and empty ones
  // not at all.
  std::set<std::string> keys;
  for (const LandTypeLayout::State& state : layout.states)
    for (const LandTypeLayout::Slot* slot : {&state.farm, &state.village, &state.barracks, &state.wall})
      for (const std::string& key : {slot->title, slot->description})
        if (!key.empty()) keys.insert(key);
  const MapHudTexts::Texts texts = MapHudTexts::Register(eng::Engine::Current().Resources(), keys);
  const auto text = [&](const std::string& key) -> eng::AssetRef<TextSO> {
    // A key that is not in the table gives a null text instead of failing.
    const auto it = texts.find(key);
    return it == texts.end() ? nullptr : it->second;
  };

  UiBuilder ui(scene);
  eng::SceneObject& panel = ui.Box(*canvas, "LandTypeView", {0, 0}, kPanelSize);
  std::map<std::string, eng::SceneObject*> objects;
  auto& view = panel.AddComponent<LandStateUIBehaviour>();
  // Each image sits 10 below the one before it: 440, 430, 420 and so on, in the order of the
  // layout's list.
  float y = 440;
  for (const std::string& name : layout.objects) {
    eng::SceneObject& object =
        ui.Image(panel, name, std::make_shared<eng::Sprite>(name), {0, y}, {600, 40}).Owner();
    object.SetActive(false);
    objects[name] = &object;
    // The view is given every object here, while a state lists only the ones it switches on.
    view.allManagedObjects.emplace_back(object);
    y -= 10;
  }
  view.farmBuildingUIState = Slot(ui, panel, "FarmSlot", {-220, 160});
  view.villageBuildingUIState = Slot(ui, panel, "VillageSlot", {220, 160});
  view.barracksBuildingUIState = Slot(ui, panel, "BarracksSlot", {-220, -200});
  view.wallBuildingUIState = Slot(ui, panel, "WallSlot", {220, -200});
  const auto sprites = [&](const LandTypeLayout::Slot& slot) {
    // An empty sprite name becomes a null sprite, so no sprite is made for a name that isn't
    // there.
    return LandStateUIBehaviour::BuildingSpriteUIState{
        slot.sprite.empty() ? nullptr : std::make_shared<eng::Sprite>(slot.sprite), text(slot.title),
        text(slot.description)};
  };
  for (const LandTypeLayout::State& state : layout.states) {
    LandStateUIBehaviour::LandUIState ui_state;
    ui_state.landType = state.landType;
    for (const std::string& name : state.objects) ui_state.objectsToActivate.emplace_back(*objects[name]);
    ui_state.FarmBuildingSpriteUIState = sprites(state.farm);
    ui_state.VillageBuildingSpriteUIState = sprites(state.village);
    ui_state.BarracksBuildingSpriteUIState = sprites(state.barracks);
    ui_state.WallBuildingSpriteUIState = sprites(state.wall);
    view.uiStates.push_back(std::move(ui_state));
  }
  panel.SetActive(false);
  return &view;
}
