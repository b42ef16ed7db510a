/*
 * Loads the stored language's texts when the singleton is created; a duplicate returns before
 * loading them again.
 */
#include "presentation/localization/LocalizationManager.h"

#include "presentation/localization/LocalizationLoader.h"

void LocalizationManager::OnCreate() {
  Singleton<LocalizationManager>::OnCreate();
  if (IsDuplicate()) return;
  LocalizationLoader::LoadLocalization(LocalizationLoader::GetSavedCurrentLanguage());
}
