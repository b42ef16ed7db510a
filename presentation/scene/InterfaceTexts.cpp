#include "presentation/scene/InterfaceTexts.h"

#include <memory>

#include "presentation/labels/TextConverter.h"

namespace InterfaceTexts {

const std::vector<Entry>& List() {
  static const std::vector<Entry> entries = {
      {kStageFailTitle, "Your Reign Has Ended"},
      {kStageFailInfo, "The crown has fallen and no heir remains to take it up."},
      {kStageFailRetry, "Begin a New Dynasty"},
      {kStageCompleteTitle, "A Glorious Reign"},
      {kStageCompleteNext, "Continue"},
      {kSettingsTitle, "Settings"},
      {kSettingsSound, "Sound"},
      {kSettingsVibration, "Vibration"},
      {kSettingsFeedback, "Send Feedback"},
      {kSettingsClose, "Close"},
      {kSettingsVersion, "Version"},
      {kSettingsPassword, "Password"},
      {kSettingsUnlock, "Unlock"},
  };
  return entries;
}

std::map<std::string, eng::AssetRef<TextSO>> Register(eng::Resources& resources) {
  std::map<std::string, eng::AssetRef<TextSO>> out;
  for (const Entry& e : List()) {
    auto text = std::make_shared<TextSO>(e.key);
    text->localizationKey = e.key;
    text->Text = e.english;
    resources.Register(std::string(kResourcePrefix) + e.key, text);
    out[e.key] = text;
  }
  return out;
}

eng::TextLabel& Localized(eng::TextLabel& label, const std::map<std::string, eng::AssetRef<TextSO>>& texts,
                          const char* key) {
  auto& converter = label.Owner().AddComponent<TextConverter>();
  if (const auto it = texts.find(key); it != texts.end() && it->second) {
    converter.TextHolder = it->second;
    label.SetText(it->second->Text);
  }
  return label;
}

}  // namespace InterfaceTexts
