/*
 * Makes one hidden world-space offer canvas per listed land and offer kind and hands each to the
 * MapOfferManager it creates. The caption texts and the land lists are read once; then two loops,
 * one per kind, build the canvases under a common parent and record land and canvas together in
 * the manager's list. Nothing is shown from here, because each canvas is switched off before it is
 * handed over.
 */
#include "map/scene/BuildMapOffers.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "map/hud/MapHudTexts.h"
#include "map/offers/MapOfferLayout.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

// Over the land labels.
constexpr float kCanvasScale = 0.05f;
constexpr int kOfferOrder = 2;
// In canvas units: with the scale of 0.05 an offer covers 16 x 13 world units.
const eng::Vec2 kOfferSize{320, 260};

eng::SceneObject& BuildOffer(eng::Scene& scene, eng::SceneObject& parent, const std::string& name,
                             const MapHudTexts::Texts& texts, const char* captionKey) {
  UiBuilder ui(scene);
  eng::SceneObject& canvas = scene.CreateRectObject(name, &parent.GetTransform());
  auto& c = canvas.AddComponent<eng::Canvas>();
  c.renderMode = eng::RenderMode::WorldSpace;
  c.SetSortingOrder(kOfferOrder);
  UiBuilder::RectOf(canvas).SetSizeDelta(kOfferSize);
  canvas.GetTransform().SetLocalScale({kCanvasScale, kCanvasScale, kCanvasScale});
  InterfaceTexts::Localize(ui.Label(canvas, "Title", " ", {0, 100}, {320, 60}, 30), texts, captionKey);
  // The manager's entry is given the canvas alone, not its children, so code that needs the
  // button, the fill or the countdown has to look them up below it. Keep the child names stable.
  ui.Button(canvas, "OfferButton", {0, 10}, {300, 110}, "0", std::make_shared<eng::Sprite>("MapOffer"));
  eng::Image& fill =
      ui.Image(canvas, "Fill", std::make_shared<eng::Sprite>("MapOfferFill"), {0, -80}, {300, 24});
  fill.SetType(eng::ImageType::Filled);
  ui.Label(canvas, "Timer", "", {0, -110}, {200, 40}, 28);
  canvas.SetActive(false);
  return canvas;
}

}  // namespace

MapOfferManager& BuildMapOffers(eng::Scene& scene, const std::filesystem::path& offersFile) {
  eng::SceneObject& object = scene.CreateObject("MapOfferManager");
  auto& offers = object.AddComponent<MapOfferManager>();
  eng::SceneObject& parent = scene.CreateObject("OfferParent", &object.GetTransform());
  offers.OfferParent = &parent;
  const MapHudTexts::Texts texts =
      MapHudTexts::Fixed(eng::Engine::Current().Resources(),
                         {InterfaceTexts::kMapOfferMoney, InterfaceTexts::kMapOfferPopulation});
  const MapOfferLayout layout = MapOfferLayout::Load(offersFile);
  // A land listed under both kinds gets two separate canvases, for example "MoneyOffer 12" and
  // "PopulationOffer 12".
  for (const int land : layout.money)
    offers.mapIncomeOffers.push_back(
        MapOfferEntry{land,
                      {},
                      &BuildOffer(scene, parent, "MoneyOffer " + std::to_string(land), texts,
                                  InterfaceTexts::kMapOfferMoney)});
  for (const int land : layout.population)
    offers.mapPopulationOffers.push_back(
        MapOfferEntry{land,
                      {},
                      &BuildOffer(scene, parent, "PopulationOffer " + std::to_string(land), texts,
                                  InterfaceTexts::kMapOfferPopulation)});
  return offers;
}
