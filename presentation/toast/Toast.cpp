/*
 * Shows one message at a time by raising the canvas group's alpha, and lowers it again after a
 * delay. OnCreate finds the group and label under toastObject, which the other methods then use.
 * The activity indicator is switched separately and has no timer.
 */
#include "presentation/toast/Toast.h"
#include "engine/tween/Tw.h"

#include "engine/input/Input.h"
#include "engine/tween/TimeMode.h"
#include "engine/ui/RectTransformUtility.h"

namespace Marrowby {

void Toast::OnCreate() {
  Singleton<Toast>::OnCreate();
  DontDestroyOnLoad();
  if (eng::SceneObject* panel = toastObject.Get()) {
    _canvasGroup = panel->GetComponent<eng::CanvasGroup>();
    toast_Text = panel->GetComponentInChildren<eng::TextLabel>(true);
  }
  if (eng::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0);
}

void Toast::OnStart() {
  Hide();
  HideActivityIndicator();
}

void Toast::Show(const std::string& message, bool atTouchPoint, float hideDelay) {
  eng::TextLabel* label = toast_Text.Get();
  if (!label) return;
  label->SetText(message);
  if (eng::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1);
  // Cancels the previous message's timer. Otherwise a message shown at 0 s for 2 s would also hide
  // one shown at 1.5 s after only half a second.
  pendingHide_.Kill();
  pendingHide_ = eng::tw::After(
      *this, hideDelay, [this] { Hide(); }, eng::TimeMode::Scaled);

  eng::SceneObject* panel = toastObject.Get();
  if (!panel) return;
  float height = toastDefaultheight;
  if (atTouchPoint) {
    const eng::RectTransform* area = UIVFXParent.Get();
    const auto local = area ? eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                  *area, eng::Input::PointerPosition(), nullptr)
                            : std::nullopt;
    // If there is no area or the conversion fails, the default height stays. Only the height
    // follows the pointer; x remains 0.
    if (local) height = local->y + kAbovePointer;
  }
  panel->GetTransform().SetLocalPosition({0, height, 0});
}

// Only the alpha changes, so the panel object stays active, and IsShown reads that same alpha.
void Toast::Hide() {
  if (eng::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0);
}

void Toast::ShowActivityIndicator() {
  if (eng::SceneObject* indicator = activityIndicator.Get()) indicator->SetActive(true);
}

void Toast::HideActivityIndicator() {
  if (eng::SceneObject* indicator = activityIndicator.Get()) indicator->SetActive(false);
}

bool Toast::IsShown() const {
  const eng::CanvasGroup* group = _canvasGroup.Get();
  return group && group->Alpha() > 0;
}

}  // namespace Marrowby
