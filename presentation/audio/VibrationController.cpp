/*
 * Gates haptic playback on the saved Vibration setting and mirrors that setting in a slider.
 * Dragging writes the setting at once through OnHapticSlider, while the handle position and
 * sprites are settled later by OnPointerExit. Refresh goes the other way, from the save to
 * _hapticOn and then to the slider.
 */
#include "presentation/audio/VibrationController.h"

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/Engine.h"
#include "engine/audio/Haptics.h"
#include "engine/platform/DeviceServices.h"
#include "engine/tween/Tw.h"
#include "engine/ui/UiTweens.h"

namespace {

SettingsData* Settings() {
  const auto& game = GlobalVariables::GameData.Get();
  return game ? game->Settings.get() : nullptr;
}

eng::HapticPattern PatternOf(VibrationTypes type) {
  switch (type) {
    case VibrationTypes::DEFAULT:
      return eng::HapticPattern::Default;
    case VibrationTypes::FAILURE:
      return eng::HapticPattern::Failure;
    case VibrationTypes::HEAVY:
      return eng::HapticPattern::Heavy;
    case VibrationTypes::LIGHT:
      return eng::HapticPattern::Light;
    case VibrationTypes::MEDIUM:
      return eng::HapticPattern::Medium;
    case VibrationTypes::NOPE:
      return eng::HapticPattern::Nope;
    case VibrationTypes::PEEK:
      return eng::HapticPattern::Peek;
    case VibrationTypes::POP:
      return eng::HapticPattern::Pop;
    case VibrationTypes::SUCCESS:
      return eng::HapticPattern::Success;
    case VibrationTypes::WARNING:
      return eng::HapticPattern::Warning;
  }
  // Reached only by a value outside the listed enumerators, such as one cast from a number.
  return eng::HapticPattern::Default;
}

void SetSprite(const eng::Ref<eng::Image>& image, const eng::AssetRef<eng::Sprite>& sprite) {
  if (eng::Image* i = image.Get()) i->SetSprite(sprite);
}

}  // namespace

VibrationController* VibrationController::Instance() {
  VibrationController* p = instance_->Get();
  // The reference may still hold a controller that is no longer alive, so that case is reported as
  // null too.
  return p && p->IsAlive() ? p : nullptr;
}

void VibrationController::OnCreate() {
  instance_ = eng::Ref<VibrationController>(this);
  eng::Engine::Current().Device().Haptics().Initialize();
}

void VibrationController::OnDestroy() {
  // Only the registered controller clears the reference; an older one destroyed after a newer one
  // was created must leave the newer one in place.
  if (instance_->Get() == this) instance_->Reset();
}

void VibrationController::OnStart() {
  Refresh();
}

void VibrationController::HapticButtonClicked() {
  Refresh();
}

void VibrationController::Haptic(VibrationTypes vibrationType) {
  const SettingsData* settings = Settings();
  // Reads the save and not _hapticOn, so a setting changed elsewhere counts at once.
  if (!settings || !settings->Vibration) return;
  eng::Engine::Current().Device().Haptics().Play(PatternOf(vibrationType));
}

void VibrationController::OnHapticSlider(float val) {
  // Exactly 0.5 counts as off. The sprites do not change here.
  _hapticOn = val > 0.5f;
  if (SettingsData* settings = Settings()) settings->Vibration = _hapticOn;
}

void VibrationController::OnPointerExit() {
  eng::Slider* slider = _hapticSlider.Get();
  if (slider) {
    // A glide still under way is ended first, so that two tweens do not pull the slider to
    // different ends.
    eng::tw::Kill(*slider);
    eng::tw::Value(*slider, _hapticOn ? 1.0f : 0.0f, kGlideSeconds);
  }
  SetSprite(_hapticSliderHandle, _hapticOn ? _hapticSliderHandleOn : _hapticSliderHandleOff);
  SetSprite(_hapticSliderFill, _hapticOn ? _hapticSliderFillOn : _hapticSliderFillOff);
}

void VibrationController::Refresh() {
  const SettingsData* settings = Settings();
  // Without settings the slider shows off, which agrees with Haptic playing nothing then.
  _hapticOn = settings && settings->Vibration;
  OnPointerExit();
}
