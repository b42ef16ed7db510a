#pragma once
// The device's quality setup: at creation it copies the thresholds and
// per-tier values from the remote defaults (Android or iOS values), in its
// start step it sets the main light's shadows and the normal quality level.
// The platform component (QualitySettingsAndroid) then sorts the device into
// a tier by its memory in its first frame. Everything is off while
// QualityManagerAvailable is false.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/singleton/SoleInstance.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"

class QualitySettingsGeneral : public SoleInstance<QualitySettingsGeneral> {
 public:
  enum class DeviceCapabilities : std::uint8_t { VERY_LOW = 0, LOW = 1, NORMAL = 2, HIGH = 3 };

  // Scene values.
  eng::Ref<eng::Light> directionalLight;
  int _qualityIndex = 0;
  bool _isShadowsOn = false;
  // Light shadow modes: 0 none, 1 hard, 2 soft.
  int _toggleShadowForAll = 0;
  int _toggleShadowForVeryLowEnd = 0;
  int _toggleShadowForLowEnd = 0;
  int _toggleShadowForNormalLevel = 0;
  int _toggleShadowForHighEnd = 0;
  int _qualityIndexForVeryLowEnd = 0;
  int _qualityIndexForLowEnd = 1;
  int _qualityIndexForNormalLevel = 2;
  int _qualityIndexForHighEnd = 3;
  // Memory thresholds in GB, "/"-separated, highest first.
  std::optional<std::string> _androidRamValues;
  float _renderScaleForVeryLowEnd = 0.3f;
  float _renderScaleForLowEnd = 0.5f;
  float _renderScaleForNormalLevel = 0.8f;
  float _renderScaleForHighEnd = 1.0f;
  float _currentRenderScaleValue = 0;
  std::shared_ptr<eng::RenderPipelineAsset> _veryLowEndPipeline;
  std::shared_ptr<eng::RenderPipelineAsset> _lowEndPipeline;
  std::shared_ptr<eng::RenderPipelineAsset> _normalLevelPipeline;
  std::shared_ptr<eng::RenderPipelineAsset> _highEndPipeline;
  bool QualityManagerAvailable = false;
  DeviceCapabilities CurrentDeviceCapability = DeviceCapabilities::VERY_LOW;
  bool _isIOS = false;

  const std::optional<std::string>& AndroidRamValues() const { return _androidRamValues; }
  void SetAndroidRamValues(std::optional<std::string> values) { _androidRamValues = std::move(values); }

  // Copies the remote defaults into the fields (see the header comment).
  void SetVariables();
  // The light's shadows to the mode for all; whether it now casts shadows.
  bool HandleShadowsForAll();
  void SetShadowForNormalLevel();
  void SetShadowsForVeryLowEnd();
  void SetShadowsForLowEnd();
  void SetShadowForHighEnd();
  void SetQualityIndexForVeryLowEnd();
  void SetQualityIndexForLowEnd();
  void SetQualityIndexForNormalLevel();
  void SetQualityIndexForHighEnd();
  // Applies _qualityIndex to the engine.
  void SetQualityIndex();
  // _currentRenderScaleValue = the render scale of the current tier.
  void SetCurrentRenderScaleValue();
  void SetRenderScaleForVeryLowEnd();
  void SetRenderScaleForLowEnd();
  void SetRenderScaleForNormalLevel();
  void SetRenderScaleForHighEnd();
  // The current tier's scale into the pipeline asset of the engine's quality level.
  void SetRenderScale();
  void LogRenderScale() const;
  // A fresh set of remote defaults for the whole game.
  void EnableQualityManager();

  // The value of the tier among the four (NORMAL's for a value outside them).
  template <class T>
  static const T& ForTier(DeviceCapabilities tier, const T& veryLow, const T& low, const T& normal,
                          const T& high) {
    switch (tier) {
      case DeviceCapabilities::VERY_LOW:
        return veryLow;
      case DeviceCapabilities::LOW:
        return low;
      case DeviceCapabilities::HIGH:
        return high;
      case DeviceCapabilities::NORMAL:
        break;
    }
    return normal;
  }
  // The quality level, render scale and pipeline asset of a tier.
  int QualityIndexFor(DeviceCapabilities tier) const;
  float RenderScaleFor(DeviceCapabilities tier) const;
  const std::shared_ptr<eng::RenderPipelineAsset>& PipelineFor(DeviceCapabilities tier) const;

  void OnCreate() override;
  void OnStart() override;

 private:
  void SetLightShadows(int mode);
  static void WriteRenderScale(const std::shared_ptr<eng::RenderPipelineAsset>& asset, float scale);

  bool registered_ = false;
};

// "VERY_LOW", ... for log lines and the play screen.
const char* DeviceCapabilityName(QualitySettingsGeneral::DeviceCapabilities tier);
