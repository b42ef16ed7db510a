/*
 * Library exceptions from parsing are turned into a logged error and an empty optional, so callers
 * test the result instead of catching. Sorted and insertion-ordered documents share one parsing
 * template, and files go through the same text functions.
 */
#include "engine/serial/Json.h"

#include "engine/storage/Files.h"

namespace eng {
namespace {

template <class J>
std::optional<J> ParseAs(std::string_view text, std::string_view source) {
  try {
    return J::parse(text);
  } catch (const std::exception& e) {
    Log::Error(fmt::format("JSON: {} is not valid JSON: {}", source, e.what()));
    return std::nullopt;
  }
}

}  // namespace

std::optional<nlohmann::json> Json::Parse(std::string_view text, std::string_view source) {
  return ParseAs<nlohmann::json>(text, source);
}

std::optional<nlohmann::ordered_json> Json::ParseOrdered(std::string_view text, std::string_view source) {
  return ParseAs<nlohmann::ordered_json>(text, source);
}

std::optional<nlohmann::json> Json::ReadFile(const std::filesystem::path& file) {
  auto text = Files::ReadAll(file);
  if (!text) return std::nullopt;
  return Parse(*text, file.string());
}

std::string Json::Dump(const nlohmann::ordered_json& value, int indent) {
  // The false leaves non-ASCII characters unescaped, and the replace handler puts U+FFFD where
  // bytes are invalid UTF-8. A negative indent gives one compact line.
  return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Json::Dump(const nlohmann::json& value, int indent) {
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::WriteFile(const std::filesystem::path& file, const nlohmann::ordered_json& value, int indent) {
  return Files::WriteAtomic(file, Dump(value, indent));
}

bool Json::ReadVec3(const nlohmann::json& j, Vec3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  // All three types are checked before out is assigned, because get would throw on a string and a
  // partial result must not reach the caller.
  for (const nlohmann::json& v : j)
    if (!v.is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  return true;
}

}  // namespace eng
