/*
 * Switches the language by overwriting texts inside the loaded assets. SetLanguage() turns an
 * index into a code, loads that language and stores the choice; LoadLocalization() collects the
 * localizable assets by key, parses the file, writes each matching text and then raises OnLoad.
 * The overloads without a registry or store pass in those of the current engine.
 */
#include "presentation/localization/LocalizationLoader.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "presentation/localization/ILocalizable.h"
#include "presentation/localization/LanguageTable.h"
#include "presentation/localization/LocalizationJsonWrapper.h"

void LocalizationLoader::SetLanguage(int index) {
  eng::Engine& e = eng::Engine::Current();
  SetLanguage(index, e.Resources(), e.Prefs());
}

void LocalizationLoader::LoadLocalization(const std::string& locale) {
  LoadLocalization(locale, eng::Engine::Current().Resources());
}

void LocalizationLoader::CacheAllLocalizationObjects() {
  CacheAllLocalizationObjects(eng::Engine::Current().Resources());
}

void LocalizationLoader::SaveCurrentLocalization(const std::string& language, int index) {
  SaveCurrentLocalization(language, index, eng::Engine::Current().Prefs());
}

void LocalizationLoader::SetLanguage(int index, eng::Resources& resources, eng::KeyValueStore& prefs) {
  const LanguageInfo* lang = LanguageByIndex(index);
  if (!lang) {
    eng::Log::Warning("Unsupported language index: " + std::to_string(index));
    // Code and index are reset together so that the store never keeps the rejected index; the
    // assets go on showing their present texts.
    SaveCurrentLocalization(std::string(kDefaultLanguage), 0, prefs);
    return;
  }
  const std::string code(lang->code);
  LoadLocalization(code, resources);
  // LoadLocalization() reports no result, so the choice is stored whether or not the texts could
  // be applied.
  SaveCurrentLocalization(code, index, prefs);
}

void LocalizationLoader::CacheAllLocalizationObjects(const eng::Resources& resources) {
  auto& cache = localizationCache.Get();
  cache.clear();
  for (const eng::AssetRef<eng::Asset>& asset : resources.All<eng::Asset>()) {
    const auto* loc = dynamic_cast<const ILocalizable*>(asset.get());
    if (!loc) continue;
    const std::string& key = loc->LocalizationKey();
    if (key.empty()) continue;
    // Other assets sharing the key are not in the cache and so keep their old text.
    cache.try_emplace(key, asset);  // the first asset met with a key wins
  }
}

void LocalizationLoader::LoadLocalization(const std::string& locale, eng::Resources& resources) {
  // Collected anew on each load so that assets loaded since the last one get their texts too.
  CacheAllLocalizationObjects(resources);

  const std::string fileName = std::string("ActionLocalization_") + locale;
  const eng::AssetRef<eng::TextAsset> file = resources.LoadText(std::string(kResourcePrefix) + locale);
  if (!file) {
    eng::Log::Error("Localization file not found in Resources: " + fileName + ".txt");
    return;
  }
  std::string why;
  const auto wrapper = LocalizationJsonWrapper::Parse(file->Text(), &why);
  if (!wrapper) {
    // The texts already in the assets stay; no OnLoad.
    eng::Log::Error("Localization file " + fileName + " could not be read: " + why);
    return;
  }
  const LocalizationDictionary texts = wrapper->ToDictionary();

  for (auto& [key, asset] : localizationCache.Get()) {
    const auto it = texts.find(key);
    // An asset whose key the file lacks keeps the text of the language applied before.
    if (it == texts.end()) continue;
    if (auto* loc = dynamic_cast<ILocalizable*>(asset.get())) loc->ApplyLocalization(it->second, texts);
  }
  // Raised after the last asset is written, so a listener reads only finished texts; a failed load
  // returns earlier and raises nothing.
  OnLoad->Raise();
}

void LocalizationLoader::SaveCurrentLocalization(const std::string& language, int index,
                                                 eng::KeyValueStore& prefs) {
  // Both entries must describe the same table row: GetLanguageName() goes by the code, the
  // dropdown by the index.
  prefs.SetString(kSaveKey, language);
  prefs.SetInt(kSaveValueKey, index);
  prefs.Save();
}

bool LocalizationLoader::IsLocalizationKeyExists() {
  const eng::KeyValueStore& prefs = eng::Engine::Current().Prefs();
  return prefs.HasKey(kSaveKey) && prefs.HasKey(kSaveValueKey);
}

int LocalizationLoader::GetSavedCurrentLanguageIndex() {
  // 0 means English as well as nothing stored; IsLocalizationKeyExists() tells the two apart.
  return eng::Engine::Current().Prefs().GetInt(kSaveValueKey, 0);
}

std::string LocalizationLoader::GetSavedCurrentLanguage() {
  return eng::Engine::Current().Prefs().GetString(kSaveKey, kDefaultLanguage);
}

std::string LocalizationLoader::GetLanguageName() {
  const LanguageInfo* lang = LanguageByCode(GetSavedCurrentLanguage());
  return std::string(lang ? lang->shownName : kLanguages[0].shownName);
}
