/*
 * Links the dropdown to the language loader by position: an option's place in the list is the
 * language index, both when the stored choice is shown and when a new one is applied.
 */
#include "presentation/localization/LanguageHandler.h"

#include "engine/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Dropdown.h"
#include "presentation/localization/LanguageTable.h"
#include "presentation/localization/LocalizationLoader.h"

void LanguageHandler::OnCreate() {
  eng::Dropdown* dropdown = languageDropdown.Get();
  // Options already set in the scene are kept, so they must follow the order of kLanguages.
  if (!dropdown || !dropdown->options.empty()) return;
  std::vector<std::string> names;
  for (const LanguageInfo& l : kLanguages) names.emplace_back(l.shownName);
  dropdown->AddOptions(names);
}

void LanguageHandler::OnEnable() {
  eng::Dropdown* dropdown = languageDropdown.Get();
  if (!dropdown || !eng::Engine::Current().Prefs().HasKey(LocalizationLoader::kSaveValueKey)) return;
  // The stored language is already applied: show it without choosing it again.
  dropdown->SetValueWithoutNotify(LocalizationLoader::GetSavedCurrentLanguageIndex());
  dropdown->RefreshShownValue();
}

void LanguageHandler::OnLanguageChanged(int index) {
  LocalizationLoader::SetLanguage(index);
}
