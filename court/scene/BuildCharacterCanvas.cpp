/*
 * Builds the detail card as a box on its own canvas and hands the handler references to the labels
 * and images that make it up. Fixed captions get their words through PanelTexts, while the value
 * labels start empty. ValueRow makes one line of the card and passes its value and shadow labels
 * back through reference parameters. The handler sits on the canvas, which stays active; the card
 * beneath it is what gets hidden.
 */
#include "court/scene/BuildCharacterCanvas.h"

#include <functional>
#include <string>

#include "court/scene/PanelParts.h"
#include "court/scene/PanelTexts.h"
#include "engine/ui/Image.h"
#include "presentation/scene/UiBuilder.h"

namespace {

// Above the selection panel's 20 and the decision canvas's 5, so the card is drawn over both when
// they are open.
constexpr int kCardSortingOrder = 30;
constexpr eng::Color kCardColor{0.16f, 0.12f, 0.09f, 0.96f};
constexpr eng::Color kShadowColor{0, 0, 0, 0.6f};

// A row of the card: its caption on the left, the value and its shadow on the right.
void ValueRow(UiBuilder& ui, const PanelTexts& texts, eng::SceneObject& card, const char* name,
              const char* captionField, float y, eng::Ref<eng::TextLabel>& value,
              eng::Ref<eng::TextLabel>& shadow) {
  texts.Bind(ui.Label(card, std::string(name) + "Caption", "", {-190, y}, {360, 70}, 40), captionField);
  // The shadow is made before the value so that it lies beneath it. For the IQ row at y 40 it sits
  // at (193, 37) and the value at (190, 40).
  eng::TextLabel& s = ui.Label(card, std::string(name) + "Shadow", "", {193, y - 3}, {360, 70}, 42);
  s.SetColor(kShadowColor);
  shadow = &s;
  value = &ui.Label(card, name, "", {190, y}, {360, 70}, 42);
}

}  // namespace

CharacterCanvasHandler& BuildCharacterCanvas(eng::Scene& scene, const CardLibrary& cards, TimeManager& time) {
  UiBuilder ui(scene);
  const PanelTexts texts(cards);
  eng::SceneObject& canvas = ui.Canvas("CharacterCanvas", kCardSortingOrder);
  auto& handler = canvas.AddComponent<CharacterCanvasHandler>();

  eng::SceneObject& card = ui.Box(canvas, "Card", {0, 0}, {820, 1200});
  card.AddComponent<eng::Image>().SetColor(kCardColor);
  handler._characterObject = &card;
  const PortraitImages portrait = Portrait(ui, card, {0, 400}, 260);
  handler._iconBGImage = &portrait.background;
  handler._iconImage = &portrait.portrait;
  handler._nameText = &ui.Label(card, "Name", "", {0, 215}, {760, 90}, 64);
  texts.Bind(ui.Label(card, "AgeCaption", "", {-60, 140}, {200, 60}, 40), "Panels.Age");
  handler._ageText = &ui.Label(card, "Age", "", {80, 140}, {120, 60}, 44);
  ValueRow(ui, texts, card, "IQ", "Panels.IQ", 40, handler._iqPowerText, handler._iqPowerTextShadow);
  ValueRow(ui, texts, card, "Influence", "Panels.Influence", -50, handler._influencePowerText,
           handler._influencePowerTextShadow);
  ValueRow(ui, texts, card, "Military", "Panels.Military", -140, handler._militaryPowerText,
           handler._militaryPowerTextShadow);
  ValueRow(ui, texts, card, "Income", "Panels.Income", -230, handler._incomePerSec,
           handler._incomePerSecShadow);
  ValueRow(ui, texts, card, "Population", "Panels.Population", -320, handler._populationPerSecText,
           handler._populationPerSecTextShadow);
  ValueRow(ui, texts, card, "Job", "Panels.Job", -410, handler._jobText, handler._jobTextShadow);

  eng::Button& close = ui.Button(card, "Close", {330, 520}, {120, 120}, "X");
  close.OnClick.AddPersistent<&CharacterCanvasHandler::CloseCanvas>(&handler);
  card.SetActive(false);
  // TimeManager gets the card rather than the canvas, because only the card is switched on and
  // off.
  time._characterCanvas = &card;
  return handler;
}
