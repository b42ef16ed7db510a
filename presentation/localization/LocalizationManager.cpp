#include "presentation/localization/LocalizationManager.h"

#include "presentation/localization/LocalizationLoader.h"

void LocalizationManager::OnCreate() {
  if (!instance_.Get()) instance_ = eng::Ref<LocalizationManager>(this);
  LocalizationLoader::LoadLocalization(LocalizationLoader::GetSavedCurrentLanguage());
}

void LocalizationManager::OnDestroy() {
  if (instance_.Get() == this) instance_.Get().Reset();
}
