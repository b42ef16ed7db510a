/*
 * Keeps the selected quality level within the list of names and holds the active pipeline asset.
 * The static Quality calls forward to the one QualitySettings that Service provides, so callers
 * share the same level and asset.
 */
#include "engine/render/Quality.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Service.h"
#include "engine/log/Log.h"

namespace eng {

QualitySettings::QualitySettings() : names_{"Very Low", "Low", "Medium", "High"} {}

void QualitySettings::SetLevel(int level) {
  const int last = static_cast<int>(names_.size()) - 1;
  if (level < 0 || level > last) {
    Log::Warning(fmt::format("Quality level {} is out of range 0..{}; clamped.", level, last));
    // With no names last is -1, and std::clamp needs its upper limit not below its lower one; max
    // makes the level 0 in that case.
    level = std::clamp(level, 0, std::max(0, last));
  }
  level_ = level;
}

void QualitySettings::SetNames(std::vector<std::string> names) {
  names_ = std::move(names);
  // A shorter list can leave the level past its end: going from four names to two turns level 2
  // into 1, without a warning.
  level_ = std::clamp(level_, 0, std::max(0, static_cast<int>(names_.size()) - 1));
}

int Quality::Level() {
  return Service<QualitySettings>::Get().Level();
}
void Quality::SetLevel(int level) {
  Service<QualitySettings>::Get().SetLevel(level);
}
const std::vector<std::string>& Quality::Names() {
  return Service<QualitySettings>::Get().Names();
}
// The reference stays valid only while its asset is held; after a switch to another pipeline,
// fetch it again.
RenderPipelineAsset& Quality::ActivePipeline() {
  return Service<QualitySettings>::Get().ActivePipeline();
}
const std::shared_ptr<RenderPipelineAsset>& Quality::ActivePipelineAsset() {
  return Service<QualitySettings>::Get().ActivePipelineAsset();
}
void Quality::SetActivePipeline(std::shared_ptr<RenderPipelineAsset> asset) {
  Service<QualitySettings>::Get().SetActivePipeline(std::move(asset));
}

}  // namespace eng
