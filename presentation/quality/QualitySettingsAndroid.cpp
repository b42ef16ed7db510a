/*
 * Sorts the device into a quality tier by its memory and applies that tier's settings. OnUpdate
 * waits for the general component and runs QualitySettingOnEnable once; that parses the threshold
 * text, picks the tier and writes the results into the general component, the engine and the
 * pipeline asset.
 */
#include "presentation/quality/QualitySettingsAndroid.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/log/Log.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Quality.h"

using Tier = QualitySettingsGeneral::DeviceCapabilities;

namespace {

// Trims blanks and accepts the piece only if all of it is one finite number.
std::optional<float> ParseNumber(std::string_view piece) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!piece.empty() && space(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && space(piece.back())) piece.remove_suffix(1);
  // from_chars takes no leading plus, so "+7.3" is read as "7.3".
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  float value = 0;
  const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // The end check refuses trailing text such as "7.3GB"; isfinite refuses "inf" and "nan", which
  // from_chars does accept.
  if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The render scale of the tier as the remote defaults give it.
float RemoteRenderScale(const RemoteConfig& c, Tier tier) {
  return QualitySettingsGeneral::ForTier(tier, c.RenderScaleForVeryLowEnd, c.RenderScaleForLowEnd,
                                         c.RenderScaleForNormalLevel, c.RenderScaleForHighEnd);
}

}  // namespace

void QualitySettingsAndroid::OnUpdate() {
  QualitySettingsGeneral* general = QualitySettingsGeneral::Instance();
  // The flag is set only after these checks pass, so the step is retried each frame until the
  // general component is ready.
  if (_isSetted || !general || !general->QualityManagerAvailable) return;
  _isSetted = true;
  QualitySettingOnEnable();
}

std::optional<std::array<float, 3>> QualitySettingsAndroid::ParseRamThresholds(
    const std::optional<std::string>& values) {
  if (!values) return std::nullopt;
  std::vector<std::string_view> pieces;
  std::string_view rest = *values;
  for (std::size_t slash; (slash = rest.find('/')) != std::string_view::npos; rest.remove_prefix(slash + 1))
    pieces.push_back(rest.substr(0, slash));
  // The loop stops at the last slash, so the final piece is added here: "7.3/5.3/3.6" gives two
  // pieces in the loop and "3.6" now.
  pieces.push_back(rest);
  if (pieces.size() < 3) return std::nullopt;
  std::array<float, 3> out{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto number = ParseNumber(pieces[i]);
    if (!number) return std::nullopt;
    out[i] = *number;
  }
  return out;
}

// The first threshold reached wins, so they must run from highest to lowest. With 7.3/5.3/3.6,
// 6144 MB is 6.0 GB: below 7.3 but at least 5.3, hence NORMAL.
Tier QualitySettingsAndroid::TierFor(float memoryGb, const std::array<float, 3>& thresholds) {
  if (memoryGb >= thresholds[0]) return Tier::HIGH;
  if (memoryGb >= thresholds[1]) return Tier::NORMAL;
  if (memoryGb >= thresholds[2]) return Tier::LOW;
  return Tier::VERY_LOW;
}

void QualitySettingsAndroid::QualitySettingOnEnable() {
  QualitySettingsGeneral* general = QualitySettingsGeneral::Instance();
  if (!general) return;
  const float memoryGb = static_cast<float>(eng::SystemInfo::MemoryMb()) / 1024.0f;
  Tier tier = Tier::NORMAL;
  if (const auto thresholds = ParseRamThresholds(general->AndroidRamValues())) {
    tier = TierFor(memoryGb, *thresholds);
  } else {
    eng::Log::Warning("The memory thresholds \"" + general->AndroidRamValues().value_or("") +
                          "\" are not three numbers; the device counts as NORMAL.",
                      this);
  }
  general->CurrentDeviceCapability = tier;
  general->_qualityIndex = general->QualityIndexFor(tier);
  eng::Quality::SetLevel(general->_qualityIndex);

  const auto& pipeline = general->PipelineFor(tier);
  // Without an asset for the tier, the quality level set above still holds.
  if (!pipeline) return;
  eng::Quality::SetActivePipeline(pipeline);
  const RemoteConfig* config = GlobalVariables::RemoteConfig->get();
  // Reads the config as it is now; the values the general component holds serve only when there is
  // none.
  pipeline->renderScale = config ? RemoteRenderScale(*config, tier) : general->RenderScaleFor(tier);
}
