/*
 * Reads a language file in two steps: Parse() checks the shape and keeps the usable entries in
 * file order, then ToDictionary() turns them into a lookup by key.
 */
#include "presentation/localization/LocalizationJsonWrapper.h"

#include <nlohmann/json.hpp>

LocalizationDictionary LocalizationJsonWrapper::ToDictionary() const {
  LocalizationDictionary out;
  out.reserve(entries.size());
  for (const LocalizationEntry& e : entries) {
    if (e.key.empty()) continue;
    // Assignment rather than insertion lets the last entry win: "b" = "x" followed by "b" = "y"
    // leaves "y".
    out[e.key] = e.value;
  }
  return out;
}

std::optional<LocalizationJsonWrapper> LocalizationJsonWrapper::Parse(std::string_view text,
                                                                      std::string* error) {
  const auto fail = [error](std::string why) -> std::optional<LocalizationJsonWrapper> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // With exceptions off, bad input comes back as a discarded value, which the next line tests.
  nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return fail("the text is not valid JSON");
  if (!doc.is_object()) return fail("the top level is not a JSON object");
  const auto it = doc.find("entries");
  if (it == doc.end() || !it->is_array()) return fail("it has no \"entries\" array");

  LocalizationJsonWrapper out;
  out.entries.reserve(it->size());
  for (const nlohmann::json& e : *it) {
    if (!e.is_object()) continue;
    LocalizationEntry entry;
    if (const auto k = e.find("key"); k != e.end()) {
      if (!k->is_string()) continue;
      entry.key = k->get<std::string>();
    }
    // A missing value leaves an empty text but keeps the entry, whereas a value of 5 drops it.
    if (const auto v = e.find("value"); v != e.end()) {
      if (!v->is_string()) continue;
      entry.value = v->get<std::string>();
    }
    out.entries.push_back(std::move(entry));
  }
  return out;
}
