#pragma once
// The content of one language file: {"entries": [{"key": ..., "value": ...}, ...]}.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/localization/ILocalizable.h"
#include "presentation/localization/LocalizationEntry.h"

struct LocalizationJsonWrapper {
  std::vector<LocalizationEntry> entries;

  // Entries in file order; an entry with a missing or empty key is skipped and
  // a repeated key takes the value of its last entry.
  LocalizationDictionary ToDictionary() const;

  // Parses a language file. Members other than "entries" are ignored; an entry
  // that is not an object or whose key or value is not a string is skipped
  // (a missing key counts as empty). Nullopt with the reason in error when the
  // text is not JSON or has no "entries" array.
  static std::optional<LocalizationJsonWrapper> Parse(std::string_view text, std::string* error = nullptr);
};
