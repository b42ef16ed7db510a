#pragma once
// A short text message that hides itself after a given time, and an activity
// indicator shown while something loads. One instance, kept across scene
// loads. A newer message replaces the text and restarts the hide timer.
//
//   if (auto* toast = Marrowby::Toast::Instance()) toast->Show("Economy Download Completed", 1.5f);
#include <string>

#include "core/singleton/MarrowbySingleton.h"
#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"

namespace Marrowby {

class Toast : public Singleton<Toast> {
 public:
  // Height above the pointer of a toast shown at the pointer.
  static constexpr float kAbovePointer = 30;

  // Scene values.
  eng::Ref<eng::SceneObject> toastObject;  // the panel: a canvas group and a label among its children
  eng::Ref<eng::SceneObject> activityIndicator;
  eng::Ref<eng::RectTransform> UIVFXParent;  // where a pointer position is converted
  float toastDefaultheight = 0;              // the panel's height when not at the pointer
  // Found on the panel at creation.
  eng::Ref<eng::TextLabel> toast_Text;
  eng::Ref<eng::CanvasGroup> _canvasGroup;

  void Show(const std::string& message, float hideDelay) { Show(message, false, hideDelay); }
  // Shows the message for hideDelay seconds of game time, centred
  // horizontally: at the default height, or kAbovePointer above the pointer.
  // Nothing without a label.
  void Show(const std::string& message, bool atTouchPoint, float hideDelay);
  void Hide();
  void ShowActivityIndicator();
  void HideActivityIndicator();

  // True while the message shows (alpha above 0).
  bool IsShown() const;

  void OnCreate() override;
  void OnStart() override;

 private:
  eng::Tween pendingHide_;
};

}  // namespace Marrowby
