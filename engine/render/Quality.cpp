#include "engine/render/Quality.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/platform/DeviceServices.h"

namespace eng {

QualitySettings::QualitySettings() : names_{"Very Low", "Low", "Medium", "High"} {}

void QualitySettings::SetLevel(int level) {
  const int last = static_cast<int>(names_.size()) - 1;
  if (level < 0 || level > last) {
    Log::Warning(fmt::format("Quality level {} is out of range 0..{}; clamped.", level, last));
    level = std::clamp(level, 0, std::max(0, last));
  }
  level_ = level;
}

void QualitySettings::SetNames(std::vector<std::string> names) {
  names_ = std::move(names);
  level_ = std::clamp(level_, 0, std::max(0, static_cast<int>(names_.size()) - 1));
}

int Quality::Level() {
  return DeviceServices::Current().Quality().Level();
}
void Quality::SetLevel(int level) {
  DeviceServices::Current().Quality().SetLevel(level);
}
const std::vector<std::string>& Quality::Names() {
  return DeviceServices::Current().Quality().Names();
}
RenderPipelineAsset& Quality::ActivePipeline() {
  return DeviceServices::Current().Quality().ActivePipeline();
}
const std::shared_ptr<RenderPipelineAsset>& Quality::ActivePipelineAsset() {
  return DeviceServices::Current().Quality().ActivePipelineAsset();
}
void Quality::SetActivePipeline(std::shared_ptr<RenderPipelineAsset> asset) {
  DeviceServices::Current().Quality().SetActivePipeline(std::move(asset));
}

}  // namespace eng
