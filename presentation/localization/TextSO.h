/*
 * Holds one text that each language load overwrites in place, found by its key.
 */
#pragma once
// One translatable text used by panels and cards.
#include <string>

#include "engine/res/Asset.h"
#include "presentation/localization/ILocalizable.h"

class TextSO : public eng::Asset, public ILocalizable {
 public:
  explicit TextSO(std::string name = {}) : eng::Asset(std::move(name)) {}

  const std::string& LocalizationKey() const override { return localizationKey; }
  void SetLocalizationKey(std::string key) override { localizationKey = std::move(key); }
  // Needs no derived key, so the dictionary goes unused; an empty value also replaces the text.
  void ApplyLocalization(const std::string& value, const LocalizationDictionary&) override { Text = value; }

  std::string localizationKey;
  std::string Text;
};
