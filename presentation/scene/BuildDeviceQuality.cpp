/*
 * Puts the general quality component and one platform component on a single object, and gives the
 * general one its light and a pipeline for each tier. The platform flag is set early because the
 * choice of the second component reads it.
 */
#include "presentation/scene/BuildDeviceQuality.h"

#include <memory>

#include "engine/platform/Application.h"
#include "presentation/quality/QualitySettingsAndroid.h"
#include "presentation/quality/QualitySettingsIos.h"

namespace {

std::shared_ptr<eng::RenderPipelineAsset> Pipeline(const char* name) {
  return std::make_shared<eng::RenderPipelineAsset>(eng::RenderPipelineAsset{name, 1});
}

}  // namespace

DeviceQualityObjects BuildDeviceQuality(eng::Scene& scene, eng::Light& mainLight) {
  auto& object = scene.CreateObject("QualityManager");
  auto& general = object.AddComponent<QualitySettingsGeneral>();
  general.QualityManagerAvailable = true;
  general._isIOS = eng::Application::Platform() == eng::RuntimePlatform::Ios;
  general.directionalLight = &mainLight;
  general._veryLowEndPipeline = Pipeline("VeryLowPipeline");
  general._lowEndPipeline = Pipeline("LowPipeline");
  general._normalLevelPipeline = Pipeline("MediumPipeline");
  general._highEndPipeline = Pipeline("HighPipeline");
  // Just the chosen branch runs, so one platform component is added. The cast gives both branches
  // the common type Component&.
  eng::Component& platform = general._isIOS
                                 ? static_cast<eng::Component&>(object.AddComponent<QualitySettingsIos>())
                                 : object.AddComponent<QualitySettingsAndroid>();
  return DeviceQualityObjects{general, platform};
}
