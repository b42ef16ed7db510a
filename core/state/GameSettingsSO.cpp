/*
 * Resolves the settings on first use and keeps the result in a process-wide slot. Setting tries
 * the registered asset, then the text resource through ReadFromJson, then built-in defaults, and
 * whichever comes first is shared by the later callers.
 */
#include "core/state/GameSettingsSO.h"

#include "engine/Engine.h"
#include "engine/core/ProcessStatic.h"
#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "engine/serial/Json.h"

namespace {
struct Cache {
  static inline eng::ProcessStatic<std::shared_ptr<GameSettingsSO>> setting{};
};
}  // namespace

std::shared_ptr<GameSettingsSO> GameSettingsSO::Setting() {
  // A reference to the slot itself, so the assignments below fill the cache.
  auto& cached = Cache::setting.Get();
  if (cached) return cached;
  // With no current engine both lookups are skipped and the defaults are stored.
  if (eng::Engine::HasCurrent()) {
    eng::Resources& resources = eng::Engine::Current().Resources();
    cached = resources.Load<GameSettingsSO>(kResourcePath);
    // The shipped settings file, read once and kept.
    if (const auto text = cached ? nullptr : resources.LoadText(kResourcePath)) {
      // Read into a separate object, so a failed read leaves the slot empty and the defaults take
      // over.
      auto read = std::make_shared<GameSettingsSO>();
      if (ReadFromJson(text->Text(), *read)) cached = read;
    }
  }
  if (!cached) {
    eng::Log::Error(
        "GameConfig not found! Create one via Create > Config > Game Config and place it in a Resources "
        "folder.");
    // Storing the defaults makes later calls return at the top, which keeps the error from being
    // logged again.
    cached = std::make_shared<GameSettingsSO>();
  }
  return cached;
}

bool GameSettingsSO::ReadFromJson(std::string_view text, GameSettingsSO& out) {
  const auto json = eng::Json::Parse(text, "GameSettings");
  if (!json) return false;
  eng::JsonRecord r(*json, "GameSettings");
  if (!r.IsObject()) {
    eng::Log::Error("GameSettings: the settings file holds no JSON object");
    return false;
  }
  r.Read("IsMissionLocalizationActive", out.IsMissionLocalizationActive);
  r.Read("developementMode", out.developementMode);
  r.Read("showOnlyMapAttackAction", out.showOnlyMapAttackAction);
  r.Read("editorAdsDebug", out.editorAdsDebug);
  r.Read("enableManualEconomyButton", out.enableManualEconomyButton);
  r.Read("RefreshDataEveryOpening", out.RefreshDataEveryOpening);
  r.Read("analyticsEventDebugLogs", out.analyticsEventDebugLogs);
  r.Read("secondAnalyticsEventDebugLogs", out.secondAnalyticsEventDebugLogs);
  r.Read("logEnabled", out.logEnabled);
  r.Read("hasABActive", out.hasABActive);
  // The four optional fields are assigned only when Read succeeds, so a missing key stays unset
  // and never picks up the text left in s by the key before it.
  std::string s;
  if (r.Read("AB_Key", s)) out.AB_Key = s;
  if (r.Read("ab_Control", s)) out.ab_Control = s;
  if (r.Read("ab_Variant1", s)) out.ab_Variant1 = s;
  if (r.Read("ab_Variant2", s)) out.ab_Variant2 = s;
  r.Read("developerPassword", out.developerPassword);
  r.Read("supportMail", out.supportMail);
  return true;
}
