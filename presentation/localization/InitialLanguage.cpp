/*
 * Turns a stored choice or the device's language name into a language index and hands it to
 * LocalizationLoader::SetLanguage, which loads the texts and stores the result.
 */
#include "presentation/localization/InitialLanguage.h"

#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "presentation/localization/LanguageTable.h"
#include "presentation/localization/LocalizationLoader.h"

InitialLanguage::InitialLanguage() {
  for (const LanguageInfo& l : kLanguages)
    systemLanguageToIndex.emplace(std::string(l.deviceLanguage), l.index);
}

void InitialLanguage::OnStart() {
  const std::string device = eng::DeviceServices::HasCurrent() ? eng::Application::SystemLanguage()
                                                               : std::string(kLanguages[0].deviceLanguage);
  ChooseLanguage(device);
}

void InitialLanguage::ChooseLanguage(const std::string& deviceLanguage) const {
  // Both entries are needed; with only one stored, the device language decides and SetLanguage
  // writes both anew.
  if (LocalizationLoader::IsLocalizationKeyExists()) {
    LocalizationLoader::SetLanguage(LocalizationLoader::GetSavedCurrentLanguageIndex());
    return;
  }
  const auto it = systemLanguageToIndex.find(deviceLanguage);
  // "Japanese" finds index 5; a name outside the table, such as "Dutch", gives 0.
  LocalizationLoader::SetLanguage(it != systemLanguageToIndex.end() ? it->second : 0);
}
