#pragma once
// The attribution SDK: it keeps its conversion data as text under the
// key-value entry "AFConversionData"; the parser turns that text into values.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace eng {

inline constexpr const char* kConversionDataKey = "AFConversionData";

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  virtual void Start() = 0;
  // The conversion data as stored; empty before any arrived.
  virtual std::string ConversionDataText() const = 0;
  // A JSON object text into a dictionary; anything else gives an empty one (logged).
  static std::map<std::string, nlohmann::json> ParseConversionData(const std::string& text);
};

}  // namespace eng
