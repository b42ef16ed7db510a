#pragma once
// The Android side of the device quality: in its first frame after the start
// steps it sorts the device into a tier by its memory and applies that tier's
// quality level, pipeline asset and render scale (replacing the normal level
// the general start step set). The tier is decided once per scene start.
#include <array>
#include <optional>
#include <string>

#include "core/singleton/SoleInstance.h"
#include "presentation/quality/QualitySettingsGeneral.h"

class QualitySettingsAndroid : public SoleInstance<QualitySettingsAndroid> {
 public:
  bool _isSetted = false;

  // The tier decision on the general component's values. Memory thresholds
  // that do not read as three numbers fall back to the NORMAL tier (logged).
  void QualitySettingOnEnable();

  // The memory thresholds (GB, highest first) of "7.3/5.3/3.6": the first
  // three pieces, read with a point as decimal separator; none when there
  // are fewer than three or one of them is not a number.
  static std::optional<std::array<float, 3>> ParseRamThresholds(const std::optional<std::string>& values);
  // HIGH from the first threshold on, NORMAL from the second, LOW from the third, else VERY_LOW.
  static QualitySettingsGeneral::DeviceCapabilities TierFor(float memoryGb,
                                                            const std::array<float, 3>& thresholds);

  void OnUpdate() override;
};
