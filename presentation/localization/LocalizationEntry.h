#pragma once
// One text of a language file: a localization key and its text.
#include <string>

struct LocalizationEntry {
  std::string key;
  std::string value;
};
