#pragma once
// Applies a language to the loaded designer assets. A language is one text
// resource "Localization/ActionLocalization_<code>" holding {"entries": [...]};
// its texts are written straight into every loaded localizable asset, then
// OnLoad is raised so that labels refresh. The choice is remembered in the
// engine's key-value store under "LocalizationSave" (code) and
// "LocalizationSaveValue" (index).
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/res/Asset.h"

namespace eng {
class KeyValueStore;
class Resources;
}  // namespace eng

class LocalizationLoader {
 public:
  static constexpr std::string_view kResourcePrefix = "Localization/ActionLocalization_";
  static constexpr std::string_view kSaveKey = "LocalizationSave";
  static constexpr std::string_view kSaveValueKey = "LocalizationSaveValue";
  static constexpr std::string_view kDefaultLanguage = "en";

  // Index 0..14: applies and stores that language (stored even when its file
  // is missing or broken). Any other index: warns, stores English and loads nothing.
  static void SetLanguage(int index);
  // Applies the language of that code without storing it.
  static void LoadLocalization(const std::string& locale);
  // Rebuilds the cache of localizable assets by key (the first asset met with a key wins).
  static void CacheAllLocalizationObjects();
  static void SaveCurrentLocalization(const std::string& language, int index);
  // Both stored entries exist.
  static bool IsLocalizationKeyExists();
  static int GetSavedCurrentLanguageIndex();
  static std::string GetSavedCurrentLanguage();
  // Shown name of the stored code; "English" for a code outside the table.
  static std::string GetLanguageName();

  // The same operations on a given asset registry and key-value store; the
  // ones above use the current engine's.
  static void SetLanguage(int index, eng::Resources& resources, eng::KeyValueStore& prefs);
  static void LoadLocalization(const std::string& locale, eng::Resources& resources);
  static void CacheAllLocalizationObjects(const eng::Resources& resources);
  static void SaveCurrentLocalization(const std::string& language, int index, eng::KeyValueStore& prefs);

  // The localizable assets by key, rebuilt on every load.
  static inline eng::ProcessStatic<std::unordered_map<std::string, eng::AssetRef<eng::Asset>>>
      localizationCache{};
  // Raised after a language was applied.
  static inline eng::ProcessStatic<eng::Event<>> OnLoad{};
};
