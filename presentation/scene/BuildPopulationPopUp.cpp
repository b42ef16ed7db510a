/*
 * Builds the population pop-up on its own canvas and leaves it hidden. The finished panel is given
 * to the population manager, which opens it, and added to the general pop-up list, so both
 * managers refer to the same object.
 */
#include "presentation/scene/BuildPopulationPopUp.h"

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "presentation/animation/SequentialScaleAnimator.h"
#include "presentation/animation/UIOpeningEffectHandler.h"
#include "presentation/scene/EntryTween.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

void BuildPopulationPopUp(eng::Scene& scene, PopulationPopUpManager& manager, PopUpManager& popUps,
                          const std::map<std::string, eng::AssetRef<TextSO>>& texts) {
  UiBuilder ui(scene);
  eng::SceneObject& canvas = ui.Canvas("PopulationPopUpCanvas", 50);
  eng::SceneObject& panel = ui.Box(canvas, "PopulationPopUp", {0, 0}, {900, 700});
  panel.AddComponent<eng::Image>().SetColor(eng::Color{0.16f, 0.12f, 0.08f, 0.95f});
  eng::TextLabel& title = InterfaceTexts::Localize(ui.Label(panel, "Title", "", {0, 200}, {820, 100}, 56),
                                                   texts, InterfaceTexts::kPopulationPopUpTitle);
  eng::TextLabel& text = InterfaceTexts::Localize(ui.Label(panel, "Text", "", {0, 40}, {820, 160}, 40), texts,
                                                  InterfaceTexts::kPopulationPopUpText);
  eng::Button& close = ui.Button(panel, "CloseButton", {360, 280}, {110, 110}, "X");
  // The panel opens from a smaller scale, and its title, text and button scale in one after another.
  AddEntryTween(panel).AddComponent<UIOpeningEffectHandler>();
  auto& rows = panel.AddComponent<SequentialScaleAnimator>();
  // The list order is the order of appearance, so the close button scales in last.
  rows._animatedTransforms = {&title.GetTransform(), &text.GetTransform(), &close.GetTransform()};
  // The listener keeps this reference by value, because it runs long after this function has
  // returned. If the panel is gone by then, Get gives null and the tap does nothing.
  eng::Ref<eng::SceneObject> shown(panel);
  close.OnClick.AddPersistent(std::function<void()>([shown] {
                                if (eng::SceneObject* p = shown.Get()) p->SetActive(false);
                              }),
                              &panel);
  // Deactivated once its children, effects and listener are all attached, so the manager receives
  // a complete but hidden panel.
  panel.SetActive(false);
  manager._populationPopUp = &panel;
  popUps.PopUpObjects.emplace_back(panel);
}
