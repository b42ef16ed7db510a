/*
 * Builds a hidden panel on which the player picks one of two rulers and then confirms. Both
 * choices and the confirm button call the same handler, which also holds the highlight frames and
 * the confirm button. The manager receives only the canvas, through which the whole panel is shown
 * or hidden.
 */
#include "court/scene/BuildGenderSelection.h"

#include <string>

#include "court/scene/PanelTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

constexpr int kGenderSortingOrder = 25;
constexpr eng::Color kPanelColor{0.13f, 0.10f, 0.08f, 0.97f};
constexpr eng::Color kHighlightColor{0.95f, 0.78f, 0.25f, 1};

// A choice button with its highlight frame behind it (hidden until chosen).
eng::Button& Choice(UiBuilder& ui, const PanelTexts& texts, eng::SceneObject& panel, const char* name,
                    const char* field, float x, eng::Ref<eng::SceneObject>& highlight) {
  // The frame is made before the button so that it lies behind it. Both share a centre, so 400 by
  // 520 around 360 by 480 leaves a border of 20 on each side.
  eng::Image& frame = ui.Image(panel, std::string(name) + "Highlight", nullptr, {x, 60}, {400, 520});
  frame.SetColor(kHighlightColor);
  frame.SetRaycastTarget(false);
  frame.Owner().SetActive(false);
  highlight = &frame.Owner();
  return texts.Bind(ui.Button(panel, name, {x, 60}, {360, 480}, name), field);
}

}  // namespace

GenderSelectionHandler& BuildGenderSelection(eng::Scene& scene, GenderSelectionManager& manager,
                                             const CardLibrary& cards) {
  UiBuilder ui(scene);
  const PanelTexts texts(cards);
  eng::SceneObject& canvas = ui.Canvas("GenderSelectionCanvas", kGenderSortingOrder);
  eng::SceneObject& panel = ui.Box(canvas, "GenderSelectionPanel", {0, 0}, {1000, 1200});
  panel.AddComponent<eng::Image>().SetColor(kPanelColor);
  auto& handler = panel.AddComponent<GenderSelectionHandler>();
  texts.Bind(ui.Label(panel, "Title", "", {0, 460}, {900, 160}, 56), "GenderSelection.Title");

  // At x -210 and 210 the frames span -410 to -10 and 10 to 410, which leaves a gap of 20 and fits
  // the panel's width of 1000.
  eng::Button& king =
      Choice(ui, texts, panel, "KingButton", "GenderSelection.King", -210, handler._maleSelectionImageObject);
  king.OnClick.AddPersistent<&GenderSelectionHandler::SetMaleActive>(&handler);
  eng::Button& queen = Choice(ui, texts, panel, "QueenButton", "GenderSelection.Queen", 210,
                              handler._femaleSelectionImageObject);
  queen.OnClick.AddPersistent<&GenderSelectionHandler::SetWomenActive>(&handler);

  eng::Button& next = texts.Bind(ui.Button(panel, "ContinueButton", {0, -440}, {480, 130}, "Continue"),
                                 "GenderSelection.Continue");
  // Starts locked; the handler gets the button below so that it can unlock it.
  next.SetInteractable(false);
  next.OnClick.AddPersistent<&GenderSelectionHandler::OnConfirmButtonPressed>(&handler);
  handler._continueButton = &next;

  manager._genderSelectionCanvas = &canvas;
  canvas.SetActive(false);
  return handler;
}
