/*
 * Writes an option's label and keeps its old outcome text when the language lacks one.
 */
#include "map/diplomacy/ButtonActionSO.h"

void ButtonActionSO::ApplyLocalization(const std::string& value, const LocalizationDictionary& texts) {
  description = value;
  if (const auto it = texts.find(localizationKey + kOutcomeSuffix); it != texts.end())
    OutcomeText = it->second;
}
