/*
 * Gives the buildings that have cards an event handler and a hidden bubble, and joins them to one
 * raiser that asks the building finder for a handler to use. Button and handler point at each
 * other: a click runs the handler's OnBubbleClicked, and the handler holds the bubble's object as
 * its canvas.
 */
#include "village/scene/BuildBuildingEvents.h"

#include <string>

#include "engine/ui/Button.h"
#include "presentation/scene/UiBuilder.h"

namespace {

constexpr eng::Vec2 kBubbleSize{130, 130};

// Where each building's bubble floats on the village view.
eng::Vec2 BubblePlace(std::size_t index) {
  static constexpr eng::Vec2 kPlaces[] = {{-300, 220}, {0, 380}, {300, 160}};
  constexpr std::size_t count = sizeof(kPlaces) / sizeof(kPlaces[0]);
  const eng::Vec2 place = kPlaces[index % count];
  // Every third bubble starts a new row 260 lower: index 4 takes place 1 in row 1, so {0, 380}
  // becomes {0, 120}.
  return {place.x, place.y - 260 * static_cast<float>(index / count)};
}

}  // namespace

BuildingEventObjects BuildBuildingEvents(eng::Scene& scene, VillageObjects& village,
                                         eng::SceneObject& villageCanvas, const CardLibrary& cards) {
  UiBuilder ui(scene);
  auto& raiser = scene.CreateObject("BuildingEventRaiser").AddComponent<BuildingEventRaiser>();
  const eng::Ref<BuildingFinder> finder(village.finder);
  // The finder is looked up through the Ref on every call, so a finder that is gone yields no
  // handler.
  raiser.GetRandomEventHandler = [finder]() -> BuildingEventHandler* {
    const BuildingFinder* f = finder.Get();
    return f ? f->GetRandomEventHandler() : nullptr;
  };

  eng::SceneObject& bubbles = ui.Box(villageCanvas, "EventBubbles", {0, 0}, {1080, 1920});
  BuildingEventObjects out{raiser, {}};
  std::size_t place = 0;
  for (UpgradeableBuilding* b : village.finder.Buildings()) {
    eng::SceneObject& building = b->Owner();
    auto list = cards.List("BuildingEventHandler." + building.Name());
    if (list.empty()) continue;  // a building without cards carries no bubble
    // Counts only buildings with cards, so a skipped building leaves no gap among the bubbles.
    const std::size_t i = place++;
    auto& handler = scene.CreateObject("EventBubbleHandler", &building.GetTransform())
                        .AddComponent<BuildingEventHandler>();
    handler.BuildingActionList = std::move(list);
    eng::Button& bubble =
        ui.Button(bubbles, building.Name() + "EventBubble", BubblePlace(i), kBubbleSize, "", nullptr);
    bubble.OnClick.AddPersistent<&BuildingEventHandler::OnBubbleClicked>(&handler);
    handler._eventRaiseCanvas = &bubble.Owner();
    bubble.Owner().SetActive(false);
    out.handlers.push_back(&handler);
  }
  return out;
}
