#pragma once
// Plays haptic patterns while vibration is switched on in the save's settings
// and drives the on/off haptics slider of the settings panel (above 0.5 is on).
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "presentation/audio/VibrationTypes.h"

class VibrationController : public eng::Component {
 public:
  static constexpr float kGlideSeconds = 0.25f;

  // The controller set by the latest creation step (null once it is destroyed).
  static VibrationController* Instance();

  eng::Ref<eng::Slider> _hapticSlider;
  eng::Ref<eng::Image> _hapticSliderHandle;
  eng::Ref<eng::Image> _hapticSliderFill;
  eng::AssetRef<eng::Sprite> _hapticSliderHandleOn;
  eng::AssetRef<eng::Sprite> _hapticSliderHandleOff;
  eng::AssetRef<eng::Sprite> _hapticSliderFillOn;
  eng::AssetRef<eng::Sprite> _hapticSliderFillOff;

  bool HapticOn() const { return _hapticOn; }

  // Nothing unless the saved Vibration is on; else the plug-in's pattern of the same name.
  void Haptic(VibrationTypes vibrationType);
  // The slider's change while dragging: stores Vibration = (val > 0.5).
  void OnHapticSlider(float val);
  // The pointer left the slider: it glides to 1 (on) or 0 (off) and the sprites follow.
  void OnPointerExit();
  // Re-reads the saved setting and refreshes the slider.
  void HapticButtonClicked();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Refresh();

  bool _hapticOn = false;
  static inline eng::ProcessStatic<eng::Ref<VibrationController>> instance_{};
};
