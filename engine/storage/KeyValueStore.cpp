/*
 * Holds typed entries in a sorted map and converts them to and from a JSON object with the
 * sections "int", "float" and "string". Constructing with a path loads the file through Parse; a
 * text that Parse rejects is moved aside and the store stays empty. Setters and deletions change
 * only memory and mark the store dirty, and Save turns the entries into text and replaces the file
 * if that mark is set. A key has one entry whatever its type, because the three sections share one
 * map.
 */
#include "engine/storage/KeyValueStore.h"

#include <cmath>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace eng {
namespace {

using Json = nlohmann::ordered_json;

// JSON has no non-finite numbers; those floats are written as text.
Json FloatToJson(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // Widening to the JSON number's double is exact, so a finite float reads back unchanged.
  return v;
}

// Reverses FloatToJson. Whole numbers are accepted too, so a 2 in the float section loads as 2.0f;
// text other than the three special spellings gives nullopt, and Parse skips the entry.
std::optional<float> FloatFromJson(const Json& j) {
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN") return std::nanf("");
    if (s == "Infinity") return INFINITY;
    if (s == "-Infinity") return -INFINITY;
  }
  return std::nullopt;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
  Load();
}

void KeyValueStore::Load() {
  auto text = Files::ReadAll(file_);
  // No file yet is a normal start with an empty store, not an error.
  if (!text) return;
  std::string why;
  if (Parse(*text, &why)) return;
  // Kept for the player under a name of its own; an earlier one stays.
  const auto aside = Files::KeepAside(file_);
  Log::Error(fmt::format("KeyValueStore: \"{}\" is corrupt ({}); starting empty. {}", file_.string(), why,
                         aside ? fmt::format("The file was kept as \"{}\".", aside->string())
                               : std::string("The file could not be kept aside.")));
}

bool KeyValueStore::Parse(std::string_view text, std::string* error) {
  // Cleared before parsing, so a rejected text leaves the store empty rather than holding the
  // previous entries.
  entries_.clear();
  // The false argument turns exceptions off; malformed text comes back as a discarded value,
  // checked next.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    if (error) *error = "not a JSON object";
    return false;
  }
  // An absent section, or one that is not an object, yields null and is passed over silently, so
  // "{}" is a valid store with no entries.
  auto section = [&](const char* name) -> const Json* {
    auto it = root.find(name);
    if (it == root.end()) return nullptr;
    return it->is_object() ? &*it : nullptr;
  };
  if (const Json* ints = section("int")) {
    for (const auto& [k, v] : ints->items()) {
      if (v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        // Read as 64 bits first so the range can be checked before narrowing: 3000000000 exceeds
        // INT32_MAX (2147483647) and is skipped with a warning instead of wrapping.
        if (n >= INT32_MIN && n <= INT32_MAX) {
          entries_[k] = static_cast<int>(n);
          continue;
        }
      }
      Log::Warning(fmt::format("KeyValueStore: entry \"{}\" is not an int; skipped.", k));
    }
  }
  // Sections load in the order int, float, string into the same map, so a key present in several
  // keeps the value from the last valid one.
  if (const Json* floats = section("float")) {
    for (const auto& [k, v] : floats->items()) {
      if (auto f = FloatFromJson(v))
        entries_[k] = *f;
      else
        Log::Warning(fmt::format("KeyValueStore: entry \"{}\" is not a float; skipped.", k));
    }
  }
  if (const Json* strings = section("string")) {
    for (const auto& [k, v] : strings->items()) {
      if (v.is_string())
        entries_[k] = v.get<std::string>();
      else
        Log::Warning(fmt::format("KeyValueStore: entry \"{}\" is not a string; skipped.", k));
    }
  }
  return true;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  // Replaces the entry whatever type it held: after SetInt on a key that held a string, GetString
  // returns its default.
  entries_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  entries_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}

void KeyValueStore::SetString(std::string_view key, std::string value) {
  entries_.insert_or_assign(std::string(key), std::move(value));
  dirty_ = true;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return defaultValue;
  // Types are not converted: an entry stored as a float makes GetInt return the default, even if
  // its value is whole.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::string(defaultValue);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
  return entries_.find(key) != entries_.end();
}

void KeyValueStore::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  // Deleting an unknown key leaves the dirty mark alone, so it causes no file write.
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
}

void KeyValueStore::DeleteAll() {
  entries_.clear();
  dirty_ = true;
}

std::optional<std::string> KeyValueStore::ToText() const {
  // The three sections are created up front, so they appear in the file even when empty.
  Json root = {{"int", Json::object()}, {"float", Json::object()}, {"string", Json::object()}};
  for (const auto& [k, v] : entries_) {
    if (const int* i = std::get_if<int>(&v))
      root["int"][k] = *i;
    else if (const float* f = std::get_if<float>(&v))
      root["float"][k] = FloatToJson(*f);
    else
      root["string"][k] = std::get<std::string>(v);
  }
  try {
    return root.dump(2, ' ', false, Json::error_handler_t::replace);
  } catch (const nlohmann::json::exception& e) {
    // Only text that is not UTF-8 can fail here.
    Log::Error(fmt::format("KeyValueStore: cannot write \"{}\": {}", file_.string(), e.what()));
    return std::nullopt;
  }
}

bool KeyValueStore::Save() {
  // A store without a path reports success here and keeps its dirty mark.
  if (file_.empty() || !dirty_) return true;
  const auto text = ToText();
  if (!text || !Files::WriteAtomic(file_, *text)) return false;
  // Cleared only after the file was replaced; after a failure the mark stays, so the next Save
  // tries again.
  dirty_ = false;
  return true;
}

}  // namespace eng
