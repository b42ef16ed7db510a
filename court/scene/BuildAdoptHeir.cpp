/*
 * Builds the offer button on the family view's canvas and the pop-up on a canvas of its own, and
 * hands their parts to a newly created manager. The claim button is returned without a click
 * listener, so whoever receives it has to attach one. Both pieces are switched off at the end,
 * once their parts are in place.
 */
#include "court/scene/BuildAdoptHeir.h"

#include <functional>

#include "court/scene/PanelParts.h"
#include "court/scene/PanelTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

constexpr int kPopupSortingOrder = 25;
constexpr eng::Color kPanelColor{0.20f, 0.15f, 0.10f, 0.97f};

// A caption and its value on one row of the pop-up.
eng::TextLabel& Row(UiBuilder& ui, const PanelTexts& texts, eng::SceneObject& panel, const char* name,
                    const char* captionField, float y) {
  // The caption takes its text from captionField; only the value label is returned, for the
  // manager to hold.
  texts.Bind(ui.Label(panel, std::string(name) + "Caption", "", {-150, y}, {300, 70}, 40), captionField);
  return ui.Label(panel, name, "", {150, y}, {200, 70}, 44);
}

}  // namespace

AdoptHeirObjects BuildAdoptHeir(eng::Scene& scene, const CardLibrary& cards,
                                eng::SceneObject& familyViewCanvas, PopUpManager& popUps) {
  UiBuilder ui(scene);
  const PanelTexts texts(cards);
  auto& manager = scene.CreateObject("AdoptHeirManager").AddComponent<AdoptHeirManager>();

  eng::Button& offer =
      ui.Button(familyViewCanvas, "AdoptHeirButton", {-110, -520}, {160, 160}, "", nullptr, {1, 1});
  manager._buttonImage = offer.Owner().GetComponent<eng::Image>();
  texts.Bind(ui.Label(offer.Owner(), "Caption", "", {0, -100}, {220, 50}, 30), "AdoptHeir.Offer");

  eng::SceneObject& canvas = ui.Canvas("AdoptHeirCanvas", kPopupSortingOrder);
  eng::SceneObject& popup = ui.Box(canvas, "AdoptHeirPopup", {0, 0}, {860, 1100});
  popup.AddComponent<eng::Image>().SetColor(kPanelColor);
  texts.Bind(ui.Label(popup, "Title", "", {0, 450}, {800, 90}, 56), "AdoptHeir.Title");
  const PortraitImages portrait = Portrait(ui, popup, {0, 250}, 240);
  manager._popupImage = &portrait.portrait;
  manager._nameText = &ui.Label(popup, "Name", "", {0, 90}, {760, 80}, 60);
  manager._ageText = &Row(ui, texts, popup, "Age", "Panels.Age", 0);
  // Each row's y is 80 less than the one before, from 0 for Age to -240 for Military.
  manager._iqText = &Row(ui, texts, popup, "IQ", "Panels.IQ", -80);
  manager._influenceText = &Row(ui, texts, popup, "Influence", "Panels.Influence", -160);
  manager._militaryText = &Row(ui, texts, popup, "Military", "Panels.Military", -240);
  eng::Button& adopt =
      texts.Bind(ui.Button(popup, "AdoptButton", {0, -380}, {520, 130}, "Adopt"), "AdoptHeir.Adopt");
  eng::Button& close = texts.Bind(ui.Button(popup, "Close", {350, 470}, {110, 110}, "X"), "Panels.Close");
  // The listener keeps an eng::Ref and looks the object up on each click, so a click that finds no
  // pop-up does nothing.
  const eng::Ref<eng::SceneObject> popupRef(popup);
  close.OnClick.AddPersistent(std::function<void()>([popupRef] {
                                if (eng::SceneObject* p = popupRef.Get()) p->SetActive(false);
                              }),
                              &manager);

  manager.canvasButton = &offer;
  manager.offerPopup = &popup;
  // The pop-up itself is registered and not its canvas, because the pop-up is the object that is
  // switched on and off.
  popUps.PopUpObjects.emplace_back(popup);
  // Hiding the button's owner hides the caption as well, which was added to the same object.
  offer.Owner().SetActive(false);
  popup.SetActive(false);
  return AdoptHeirObjects{manager, offer, popup, adopt};
}
