#pragma once
// Quality levels by name and the rendering pipeline assets with their render
// scale; the game reads and sets them (device tiers). Four levels, 0 to 3,
// start at 2. Data only. The active pipeline is the asset itself: a render
// scale written into the asset is the scale in use while it is active.
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct RenderPipelineAsset {
  std::string name;
  float renderScale = 1;
};

class QualitySettings {
 public:
  QualitySettings();
  const std::vector<std::string>& Names() const { return names_; }
  int Level() const { return level_; }
  // Out-of-range levels are clamped (and logged).
  void SetLevel(int level);
  RenderPipelineAsset& ActivePipeline() { return *pipeline_; }
  const std::shared_ptr<RenderPipelineAsset>& ActivePipelineAsset() const { return pipeline_; }
  // A null asset is ignored.
  void SetActivePipeline(std::shared_ptr<RenderPipelineAsset> asset) {
    if (asset) pipeline_ = std::move(asset);
  }
  void SetNames(std::vector<std::string> names);

 private:
  std::vector<std::string> names_;
  int level_ = 2;
  std::shared_ptr<RenderPipelineAsset> pipeline_ =
      std::make_shared<RenderPipelineAsset>(RenderPipelineAsset{"Default", 1});
};

class Quality {
 public:
  static int Level();
  static void SetLevel(int level);
  static const std::vector<std::string>& Names();
  static RenderPipelineAsset& ActivePipeline();
  static const std::shared_ptr<RenderPipelineAsset>& ActivePipelineAsset();
  static void SetActivePipeline(std::shared_ptr<RenderPipelineAsset> asset);
};

}  // namespace eng
