#pragma once
// Puts the device quality setup into the game scene: the object
// "QualityManager" with QualitySettingsGeneral (switched on, the main light's
// shadows, one pipeline asset per tier) and the platform's component
// (QualitySettingsIos on iOS, QualitySettingsAndroid elsewhere), over the
// engine's quality levels "Very Low", "Low", "Medium" and "High".
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "presentation/quality/QualitySettingsGeneral.h"

struct DeviceQualityObjects {
  QualitySettingsGeneral& general;
  eng::Component& platform;  // QualitySettingsAndroid or QualitySettingsIos
};

DeviceQualityObjects BuildDeviceQuality(eng::Scene& scene, eng::Light& mainLight);
