/*
 * Holds the quality values of each tier and applies them to the light, the engine's quality level
 * and the pipeline assets. OnCreate registers the component and loads the values, then OnStart
 * sets the shadows and the normal level. The other setters and the lookups by tier serve callers
 * that have settled on a tier. Shadow setters depend on _isShadowsOn and render scale writers on
 * _currentRenderScaleValue, so the steps that fill these must run first.
 */
#include "presentation/quality/QualitySettingsGeneral.h"

#include <fmt/format.h>

#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/log/Log.h"

using Tier = QualitySettingsGeneral::DeviceCapabilities;

const char* DeviceCapabilityName(Tier tier) {
  switch (tier) {
    case Tier::VERY_LOW:
      return "VERY_LOW";
    case Tier::LOW:
      return "LOW";
    case Tier::NORMAL:
      return "NORMAL";
    case Tier::HIGH:
      return "HIGH";
  }
  // Reached only by a value cast from outside the enum.
  return "?";
}

void QualitySettingsGeneral::OnCreate() {
  // The availability test comes first, so a disabled component never tries to register.
  // registered_ then stays false and OnStart does nothing, even if the flag is turned on in
  // between.
  if (!QualityManagerAvailable || !RegisterOrLeave()) return;
  registered_ = true;
  SetVariables();
}

void QualitySettingsGeneral::OnStart() {
  if (!QualityManagerAvailable || !registered_) return;
  // The mode for all acts as a master switch. With 0 the light casts nothing and the normal
  // level's mode is skipped; with 1 the light turns hard first and then takes the normal level's
  // mode, which may itself be 0.
  _isShadowsOn = HandleShadowsForAll();
  if (_isShadowsOn) SetShadowForNormalLevel();
  _qualityIndex = _qualityIndexForNormalLevel;
  SetQualityIndex();
}

void QualitySettingsGeneral::SetVariables() {
  const RemoteConfig* config = GlobalVariables::RemoteConfig->get();
  // Without a config the fields keep their scene values.
  if (!config) return;
  // _isIOS must be set before OnCreate, since it selects here which set of values is copied.
  if (!_isIOS) {
    _toggleShadowForAll = config->ToggleShadowForAll;
    _toggleShadowForVeryLowEnd = config->ToggleShadowForVeryLowEnd;
    _toggleShadowForLowEnd = config->ToggleShadowForLowEnd;
    _toggleShadowForNormalLevel = config->ToggleShadowForNormalLevel;
    _toggleShadowForHighEnd = config->ToggleShadowForHighEnd;
    _qualityIndexForVeryLowEnd = config->QualityIndexForVeryLowEnd;
    _qualityIndexForLowEnd = config->QualityIndexForLowEnd;
    _qualityIndexForNormalLevel = config->QualityIndexForNormalLevel;
    _qualityIndexForHighEnd = config->QualityIndexForHighEnd;
    _androidRamValues = config->AndroidRamValues;
    _renderScaleForVeryLowEnd = config->RenderScaleForVeryLowEnd;
    _renderScaleForLowEnd = config->RenderScaleForLowEnd;
    _renderScaleForNormalLevel = config->RenderScaleForNormalLevel;
    _renderScaleForHighEnd = config->RenderScaleForHighEnd;
    return;
  }
  // iOS has no very-low tier and no memory thresholds: those fields stay.
  _toggleShadowForAll = config->ToggleShadowForAllIOS;
  _toggleShadowForLowEnd = config->ToggleShadowForLowEndIOS;
  _toggleShadowForNormalLevel = config->ToggleShadowForNormalLevelIOS;
  _toggleShadowForHighEnd = config->ToggleShadowForHighEndIOS;
  _qualityIndexForLowEnd = config->QualityIndexForLowEndIOS;
  _qualityIndexForNormalLevel = config->QualityIndexForNormalLevelIOS;
  _qualityIndexForHighEnd = config->QualityIndexForHighEndIOS;
  _renderScaleForLowEnd = config->RenderScaleForLowEndIOS;
  _renderScaleForNormalLevel = config->RenderScaleForNormalLevelIOS;
  _renderScaleForHighEnd = config->RenderScaleForHighEndIOS;
}

// Both failure cases only log: a missing light is left alone, and an unknown mode such as 3
// becomes 0.
void QualitySettingsGeneral::SetLightShadows(int mode) {
  eng::Light* light = directionalLight.Get();
  if (!light) {
    eng::Log::Warning("QualitySettingsGeneral: the directional light is not assigned; shadows unchanged.",
                      this);
    return;
  }
  if (mode < 0 || mode > 2) {
    eng::Log::Warning(fmt::format("Light shadow mode {} is not 0, 1 or 2; shadows switched off.", mode),
                      this);
    mode = 0;
  }
  // The range check above keeps this cast within the three modes.
  light->shadows = static_cast<eng::LightShadows>(mode);
}

bool QualitySettingsGeneral::HandleShadowsForAll() {
  SetLightShadows(_toggleShadowForAll);
  const eng::Light* light = directionalLight.Get();
  // Reads the light back instead of the requested mode, so a missing light or a rejected mode also
  // counts as shadows off.
  return light && light->shadows != eng::LightShadows::None;
}

// Has no _isShadowsOn test of its own, unlike the setters for the other tiers; OnStart makes that
// test before calling.
void QualitySettingsGeneral::SetShadowForNormalLevel() {
  SetLightShadows(_toggleShadowForNormalLevel);
}
// Does nothing when the mode for all left the light without shadows, so a tier cannot turn them
// back on.
void QualitySettingsGeneral::SetShadowsForVeryLowEnd() {
  if (_isShadowsOn) SetLightShadows(_toggleShadowForVeryLowEnd);
}
void QualitySettingsGeneral::SetShadowsForLowEnd() {
  if (_isShadowsOn) SetLightShadows(_toggleShadowForLowEnd);
}
void QualitySettingsGeneral::SetShadowForHighEnd() {
  if (_isShadowsOn) SetLightShadows(_toggleShadowForHighEnd);
}

void QualitySettingsGeneral::SetQualityIndex() {
  eng::Quality::SetLevel(_qualityIndex);
}
// These four setters store the index before applying it, because SetQualityIndex takes no argument
// and sends whatever _qualityIndex holds.
void QualitySettingsGeneral::SetQualityIndexForVeryLowEnd() {
  _qualityIndex = _qualityIndexForVeryLowEnd;
  SetQualityIndex();
}
void QualitySettingsGeneral::SetQualityIndexForLowEnd() {
  _qualityIndex = _qualityIndexForLowEnd;
  SetQualityIndex();
}
void QualitySettingsGeneral::SetQualityIndexForNormalLevel() {
  _qualityIndex = _qualityIndexForNormalLevel;
  SetQualityIndex();
}
void QualitySettingsGeneral::SetQualityIndexForHighEnd() {
  _qualityIndex = _qualityIndexForHighEnd;
  SetQualityIndex();
}

int QualitySettingsGeneral::QualityIndexFor(Tier tier) const {
  return ForTier(tier, _qualityIndexForVeryLowEnd, _qualityIndexForLowEnd, _qualityIndexForNormalLevel,
                 _qualityIndexForHighEnd);
}

float QualitySettingsGeneral::RenderScaleFor(Tier tier) const {
  return ForTier(tier, _renderScaleForVeryLowEnd, _renderScaleForLowEnd, _renderScaleForNormalLevel,
                 _renderScaleForHighEnd);
}

// Returns a reference to the member itself, so it is valid only as long as this component and can
// hold a null pointer.
const std::shared_ptr<eng::RenderPipelineAsset>& QualitySettingsGeneral::PipelineFor(Tier tier) const {
  return ForTier(tier, _veryLowEndPipeline, _lowEndPipeline, _normalLevelPipeline, _highEndPipeline);
}

// Must run before the four writers below, which store _currentRenderScaleValue without checking
// which tier it came from.
void QualitySettingsGeneral::SetCurrentRenderScaleValue() {
  _currentRenderScaleValue = RenderScaleFor(CurrentDeviceCapability);
}

void QualitySettingsGeneral::WriteRenderScale(const std::shared_ptr<eng::RenderPipelineAsset>& asset,
                                              float scale) {
  // A tier with no asset assigned is skipped silently.
  if (asset) asset->renderScale = scale;
}

void QualitySettingsGeneral::SetRenderScaleForVeryLowEnd() {
  WriteRenderScale(_veryLowEndPipeline, _currentRenderScaleValue);
}
void QualitySettingsGeneral::SetRenderScaleForLowEnd() {
  WriteRenderScale(_lowEndPipeline, _currentRenderScaleValue);
}
void QualitySettingsGeneral::SetRenderScaleForNormalLevel() {
  WriteRenderScale(_normalLevelPipeline, _currentRenderScaleValue);
}
void QualitySettingsGeneral::SetRenderScaleForHighEnd() {
  WriteRenderScale(_highEndPipeline, _currentRenderScaleValue);
}

// The scale follows CurrentDeviceCapability while the asset follows the engine's level. With the
// default values, tier LOW at level 1 writes 0.5 into the low-end asset.
void QualitySettingsGeneral::SetRenderScale() {
  SetCurrentRenderScaleValue();
  switch (eng::Quality::Level()) {
    case 0:
      SetRenderScaleForVeryLowEnd();
      break;
    case 1:
      SetRenderScaleForLowEnd();
      break;
    case 2:
      SetRenderScaleForNormalLevel();
      break;
    // Level 3 and any other value outside 0 to 2 go to the high-end asset.
    default:
      SetRenderScaleForHighEnd();
      break;
  }
}

void QualitySettingsGeneral::LogRenderScale() const {
  const auto& pipeline = eng::Quality::ActivePipelineAsset();
  if (!pipeline) {
    eng::Log::Error("No render pipeline asset is active.", this);
    return;
  }
  eng::Log::Info("Render Pipeline: " + pipeline->name, this);
  eng::Log::Info(fmt::format("Render Scale set to: {}", pipeline->renderScale), this);
}

// Replaces only the shared config. Values that SetVariables copied earlier stay as they are until
// it runs again.
void QualitySettingsGeneral::EnableQualityManager() {
  GlobalVariables::RemoteConfig = std::make_shared<RemoteConfig>();
}
