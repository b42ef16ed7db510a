#pragma once
// JSON glue over nlohmann: records are read field by field by name. A missing
// field (or null) keeps the record's default, unknown fields are ignored, a
// field of the wrong type keeps its default with a warning, and a file that is
// not JSON is reported and skipped. Nothing here throws into game code.
//
//   void from_json(const nlohmann::json& j, LanguageEntry& e) {
//     eng::JsonRecord r(j, "LanguageEntry");
//     r.Read("Key", e.Key);
//     r.Read("Value", e.Value);
//   }
//   LanguageFile file;
//   if (!eng::Json::ReadRecord(text, file, "ActionLocalization_en")) return;
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/math/Vec3.h"

namespace eng {

class JsonRecord {
 public:
  JsonRecord(const nlohmann::json& value, std::string_view recordName) : value_(value), name_(recordName) {}

  bool IsObject() const { return value_.is_object(); }
  // The field's value, or null when it is missing (or this is not an object).
  const nlohmann::json* Find(std::string_view field) const {
    if (!value_.is_object()) return nullptr;
    auto it = value_.find(field);
    return it == value_.end() ? nullptr : &*it;
  }
  bool Has(std::string_view field) const { return Find(field) != nullptr; }

  // Reads the field into out; true when it was present and converted.
  template <class T>
  bool Read(std::string_view field, T& out) const {
    const nlohmann::json* v = Find(field);
    if (!v || v->is_null()) return false;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      if (v->is_number() && !FitsIn<T>(*v)) {
        Log::Warning(fmt::format("JSON: field \"{}\" of {} is out of range; default kept.", field, name_));
        return false;
      }
    }
    T tmp = out;
    try {
      v->get_to(tmp);
    } catch (const std::exception& e) {
      Log::Warning(fmt::format("JSON: field \"{}\" of {} could not be read ({}); default kept.", field, name_,
                               e.what()));
      return false;
    }
    out = std::move(tmp);
    return true;
  }

 private:
  // Whether a JSON number converts to the integer type without overflow
  // (fractions are truncated, as the library does).
  template <class T>
  static bool FitsIn(const nlohmann::json& v) {
    using L = std::numeric_limits<T>;
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(L::max());
    if (v.is_number_integer()) {
      auto n = v.get<std::int64_t>();
      if constexpr (std::is_unsigned_v<T>) return n >= 0 && static_cast<std::uint64_t>(n) <= L::max();
      return n >= static_cast<std::int64_t>(L::min()) && n <= static_cast<std::int64_t>(L::max());
    }
    double d = v.get<double>();
    return d > static_cast<double>(L::min()) - 1.0 && d < static_cast<double>(L::max()) + 1.0;
  }

  const nlohmann::json& value_;
  std::string_view name_;
};

class Json {
 public:
  // Parsed JSON, or nullopt with an error naming the source.
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view source);
  static std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view text, std::string_view source);
  // nullopt when the file is missing (not logged) or not JSON (logged).
  static std::optional<nlohmann::json> ReadFile(const std::filesystem::path& file);
  // A position or size written as [x, y, z]; false (out unchanged) for
  // anything but a list of exactly three numbers.
  static bool ReadVec3(const nlohmann::json& j, Vec3& out);

  // Fills out through its from_json. On any failure out is left unchanged,
  // the failure is logged as an error and false returned.
  template <class T>
  static bool ReadRecord(std::string_view text, T& out, std::string_view source) {
    auto j = Parse(text, source);
    if (!j) return false;
    return FromValue(*j, out, source);
  }
  template <class T>
  static bool ReadRecordFile(const std::filesystem::path& file, T& out) {
    auto j = ReadFile(file);
    if (!j) return false;
    return FromValue(*j, out, file.string());
  }
  template <class T>
  static bool FromValue(const nlohmann::json& j, T& out, std::string_view source) {
    T tmp = out;
    try {
      j.get_to(tmp);
    } catch (const std::exception& e) {
      Log::Error(fmt::format("JSON: {} could not be read: {}", source, e.what()));
      return false;
    }
    out = std::move(tmp);
    return true;
  }

  // Indented text as a standard JSON writer gives it (two spaces). Text that
  // is not UTF-8 is replaced rather than thrown.
  static std::string Dump(const nlohmann::ordered_json& value, int indent = 2);
  static std::string Dump(const nlohmann::json& value, int indent = 2);
  // Dump + atomic whole-file write; false (logged) on failure.
  static bool WriteFile(const std::filesystem::path& file, const nlohmann::ordered_json& value,
                        int indent = 2);
};

}  // namespace eng
