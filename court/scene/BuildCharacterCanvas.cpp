#include "court/scene/BuildCharacterCanvas.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace {

constexpr int kCardSortingOrder = 30;

eng::SceneObject& Rect(eng::Scene& scene, const char* name, eng::SceneObject& parent, eng::Vec2 position,
                       eng::Vec2 size) {
  eng::SceneObject& o = scene.CreateRectObject(name, &parent.GetTransform());
  auto& rect = static_cast<eng::RectTransform&>(o.GetTransform());
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return o;
}

eng::TextLabel& Label(eng::Scene& scene, const char* name, eng::SceneObject& parent, eng::Vec2 position,
                      float fontSize) {
  auto& label = Rect(scene, name, parent, position, {760, 90}).AddComponent<eng::TextLabel>();
  label.SetFontSize(fontSize);
  label.SetAlignment(eng::TextAlignment::Center);
  label.SetRaycastTarget(false);
  return label;
}

}  // namespace

CharacterCanvasHandler& BuildCharacterCanvas(eng::Scene& scene) {
  eng::SceneObject& canvasObject = scene.CreateRectObject("CharacterCanvas");
  canvasObject.AddComponent<eng::Canvas>().SetSortingOrder(kCardSortingOrder);
  canvasObject.AddComponent<eng::CanvasScaler>();
  auto& handler = canvasObject.AddComponent<CharacterCanvasHandler>();

  eng::SceneObject& card = Rect(scene, "Card", canvasObject, {0, 0}, {820, 1000});
  card.AddComponent<eng::Image>().SetColor(eng::Color{0.16f, 0.12f, 0.09f, 0.96f});
  handler._characterObject = &card;
  handler._nameText = &Label(scene, "Name", card, {0, 300}, 64);
  handler._ageText = &Label(scene, "Age", card, {0, 190}, 48);

  eng::SceneObject& close = Rect(scene, "Close", card, {330, 420}, {120, 120});
  close.AddComponent<eng::Image>();
  auto& button = close.AddComponent<eng::Button>();
  Label(scene, "Label", close, {0, 0}, 56).SetText("X");
  eng::Ref<CharacterCanvasHandler> ref(handler);
  button.OnClick.AddPersistent(std::function<void()>([ref] {
                                 if (CharacterCanvasHandler* h = ref.Get()) h->CloseCanvas();
                               }),
                               &handler);
  card.SetActive(false);
  return handler;
}
