/*
 * Builds what the land manager needs to run the map: it loads the colour table, makes the map
 * template from three files, and builds a hidden panel whose button has the manager assign a king.
 * Template and panel are handed to the manager before it is subscribed to game state changes, so
 * its handler finds both in place.
 */
#include "map/scene/BuildLandMap.h"

#include "core/state/GameStateController.h"
#include "engine/Engine.h"
#include "map/scene/MapTemplate.h"
#include "presentation/labels/TextConverter.h"
#include "presentation/localization/TextSO.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

// Over the map's own canvases, under the decision card.
constexpr int kForceKingOrder = 4;

// Gives the first controller in the scene's object order, or null. BuildLandMap then leaves the
// manager unsubscribed, so the controller has to exist before the map is built.
GameStateController* StateController(const eng::Scene& scene) {
  for (const auto& object : scene.Objects())
    if (auto* controller = object->GetComponent<GameStateController>()) return controller;
  return nullptr;
}

// A key without a text asset leaves the label as it was built and adds no converter; the labels of
// the force-king panel then stay blank.
void ShowText(eng::TextLabel& label, const char* key) {
  const auto text =
      eng::Engine::Current().Resources().Load<TextSO>(std::string(InterfaceTexts::kResourcePrefix) + key);
  if (!text) return;
  label.Owner().AddComponent<TextConverter>().TextHolder = text;
  label.SetText(text->Text);
}

eng::SceneObject& BuildForceKingPanel(eng::Scene& scene, LandManager& lands) {
  UiBuilder ui(scene);
  eng::SceneObject& canvas = ui.Canvas("ForceKingCanvas", kForceKingOrder);
  eng::SceneObject& panel = ui.Box(canvas, "ForceKingPanel", {0, 0}, {900, 600});
  ui.Image(panel, "Background", nullptr, {0, 0}, {900, 600});
  ShowText(ui.Label(panel, "Info", " ", {0, 120}, {800, 260}, 48), InterfaceTexts::kMapForceKingInfo);
  eng::Button& choose = ui.Button(panel, "ChooseHeirButton", {0, -180}, {520, 140}, " ");
  if (auto* caption = choose.GetComponentInChildren<eng::TextLabel>())
    ShowText(*caption, InterfaceTexts::kMapForceKingChoose);
  choose.OnClick.AddPersistent<&LandManager::ForceAssignKing>(&lands);
  // Hidden again when the heir is chosen.
  choose.OnClick.AddPersistent([&canvas] { canvas.SetActive(false); }, &canvas);
  // The whole canvas is switched, not the panel inside it, and the manager gets this same object
  // as _forceKingUI.
  canvas.SetActive(false);
  return canvas;
}

}  // namespace

LandMapObjects BuildLandMap(eng::Scene& scene, LandManager& lands, const std::filesystem::path& mapDir) {
  auto& colors = scene.CreateObject("LandColorController").AddComponent<LandColorController>();
  colors.LoadTable(mapDir / "KingdomColors.json");
  lands._mapPrefab = MakeMapTemplate(MapLayout::Load(mapDir / "MapTemplate.json"),
                                     LandBorders::Load(mapDir / "LandBorders.json"),
                                     CityVisualConfig::Load(mapDir / "CityVisuals.json"));
  eng::SceneObject& forceKing = BuildForceKingPanel(scene, lands);
  lands._forceKingUI = &forceKing;
  if (GameStateController* states = StateController(scene))
    states->OnGameStateChange.AddPersistent<&LandManager::OnStateChange>(&lands);
  return LandMapObjects{colors, forceKing};
}
