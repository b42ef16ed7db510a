#include "court/scene/BuildCharacterCanvas.h"

#include <functional>

#include "engine/ui/Image.h"
#include "presentation/scene/UiBuilder.h"

namespace {

constexpr int kCardSortingOrder = 30;

}  // namespace

CharacterCanvasHandler& BuildCharacterCanvas(eng::Scene& scene) {
  UiBuilder ui(scene);
  eng::SceneObject& canvas = ui.Canvas("CharacterCanvas", kCardSortingOrder);
  auto& handler = canvas.AddComponent<CharacterCanvasHandler>();

  eng::SceneObject& card = ui.Box(canvas, "Card", {0, 0}, {820, 1000});
  card.AddComponent<eng::Image>().SetColor(eng::Color{0.16f, 0.12f, 0.09f, 0.96f});
  handler._characterObject = &card;
  handler._nameText = &ui.Label(card, "Name", "", {0, 300}, {760, 90}, 64);
  handler._ageText = &ui.Label(card, "Age", "", {0, 190}, {760, 90}, 48);

  eng::Button& close = ui.Button(card, "Close", {330, 420}, {120, 120}, "X");
  eng::Ref<CharacterCanvasHandler> ref(handler);
  close.OnClick.AddPersistent(std::function<void()>([ref] {
                                if (CharacterCanvasHandler* h = ref.Get()) h->CloseCanvas();
                              }),
                              &handler);
  card.SetActive(false);
  return handler;
}
