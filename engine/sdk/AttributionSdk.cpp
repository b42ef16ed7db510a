/*
 * Turns stored conversion text into a map of its top-level JSON entries, leaving nested values as
 * JSON.
 */
#include "engine/sdk/AttributionSdk.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace eng {

std::map<std::string, nlohmann::json> AttributionSdk::ParseConversionData(const std::string& text) {
  std::map<std::string, nlohmann::json> out;
  if (text.empty()) return out;
  // With exceptions turned off, malformed text gives a discarded value, which the check below
  // catches.
  auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Log::Warning("Attribution conversion data is not a JSON object; ignored.");
    return out;
  }
  for (auto it = parsed.begin(); it != parsed.end(); ++it) out[it.key()] = it.value();
  return out;
}

}  // namespace eng
