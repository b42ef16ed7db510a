#pragma once
// A designer asset whose player-facing texts change with the language. The
// language loader finds these among the loaded assets, keys them by
// LocalizationKey() and writes the current language's texts into them.
#include <string>
#include <unordered_map>

using LocalizationDictionary = std::unordered_map<std::string, std::string>;

class ILocalizable {
 public:
  virtual ~ILocalizable() = default;

  virtual const std::string& LocalizationKey() const = 0;
  virtual void SetLocalizationKey(std::string key) = 0;

  // Writes the text found under the asset's key into the field its kind
  // localizes; kinds with a derived key (a card's "_title") look it up in texts
  // and keep their field when it is absent.
  virtual void ApplyLocalization(const std::string& value, const LocalizationDictionary& texts) = 0;
};
