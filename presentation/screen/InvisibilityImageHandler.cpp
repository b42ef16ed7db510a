/*
 * Turns pointer down and up into the card's alpha and, through Show, into the control's sprite and
 * scale. Only the alpha changes during a hold; the card's interactable flag is set once at the
 * start.
 */
#include "presentation/screen/InvisibilityImageHandler.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tw.h"
#include "presentation/audio/AudioManager.h"

void InvisibilityImageHandler::OnCreate() {
  _invisibilityImage = GetComponent<eng::Image>();
}

void InvisibilityImageHandler::OnStart() {
  if (eng::Image* image = _invisibilityImage.Get()) {
    // The image has to be a raycast target for pointer events to reach this control.
    image->SetRaycastTarget(true);
    image->SetSprite(_visibilitySprite);
  }
  if (eng::CanvasGroup* card = _actionCanvasGroup.Get()) {
    card->SetInteractable(true);
    card->SetAlpha(1);
  }
}

void InvisibilityImageHandler::OnPointerDown(const eng::PointerEvent&) {
  if (eng::CanvasGroup* card = _actionCanvasGroup.Get()) card->SetAlpha(0);
  if (auto* audio = Vorlund::Audio::AudioManager::GetInstance()) audio->Play(kPressSound);
  Show(false, _pressedScale);
}

void InvisibilityImageHandler::OnPointerUp(const eng::PointerEvent&) {
  if (eng::CanvasGroup* card = _actionCanvasGroup.Get()) card->SetAlpha(1);
  Show(true, 1);
}

void InvisibilityImageHandler::Show(bool cardVisible, float scale) {
  eng::Image* image = _invisibilityImage.Get();
  if (!image) return;
  image->SetSprite(cardVisible ? _visibilitySprite : _invisibilitySprite);
  eng::Transform& t = image->GetTransform();
  // Ends the scale animation still running from a quick press and release, so that two tweens
  // don't drive the same transform.
  eng::tw::Kill(t);
  eng::tw::Scale(t, scale, _animationDuration);
}
