/*
 * Builds the toast's canvas, message panel and spinner, then hands these parts to the Toast
 * component on the canvas. The work is done once: while a Toast instance exists, BuildToast
 * returns it and creates nothing.
 */
#include "presentation/scene/BuildToast.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace {

constexpr int kToastSortingOrder = 50;
// The message sits in the lower third of the screen, clear of the view bar.
constexpr float kDefaultHeight = -560;

// The cast is unchecked, so pass only objects made with CreateRectObject.
eng::RectTransform& RectOf(eng::SceneObject& o) {
  return static_cast<eng::RectTransform&>(o.GetTransform());
}

}  // namespace

Marrowby::Toast& BuildToast(eng::Scene& scene) {
  if (Marrowby::Toast* kept = Marrowby::Toast::Instance()) return *kept;

  auto& canvasObject = scene.CreateRectObject("ToastCanvas");
  canvasObject.AddComponent<eng::Canvas>().SetSortingOrder(kToastSortingOrder);
  canvasObject.AddComponent<eng::CanvasScaler>();

  auto& panel = scene.CreateRectObject("ToastPanel", &canvasObject.GetTransform());
  RectOf(panel).SetSizeDelta({820, 140});
  auto& group = panel.AddComponent<eng::CanvasGroup>();
  // The group keeps the panel and its label from taking input.
  group.SetInteractable(false);
  group.SetBlocksRaycasts(false);
  auto& background = panel.AddComponent<eng::Image>();
  background.SetColor(eng::Color(0.08f, 0.06f, 0.05f, 0.85f));
  background.SetRaycastTarget(false);
  auto& textObject = scene.CreateRectObject("ToastText", &panel.GetTransform());
  RectOf(textObject).SetSizeDelta({780, 120});
  auto& text = textObject.AddComponent<eng::TextLabel>();
  text.SetFontSize(40);
  text.SetRaycastTarget(false);

  auto& indicator = scene.CreateRectObject("ActivityIndicator", &canvasObject.GetTransform());
  RectOf(indicator).SetSizeDelta({120, 120});
  // The spinner is a sibling of the panel, outside its group, so its image needs its own switch to
  // let taps through.
  indicator.AddComponent<eng::Image>().SetRaycastTarget(false);

  // The component sits on the canvas, not on the panel it is given as toastObject.
  auto& toast = canvasObject.AddComponent<Marrowby::Toast>();
  toast.toastObject = &panel;
  toast.activityIndicator = &indicator;
  toast.UIVFXParent = &RectOf(canvasObject);
  toast.toastDefaultheight = kDefaultHeight;
  return toast;
}
