#pragma once
// The build switches of the game: the designer asset "GameSettings", loaded
// from the resources on first use and kept for the process.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/res/Asset.h"

class GameSettingsSO : public eng::Asset {
 public:
  static constexpr const char* kResourcePath = "GameSettings";

  GameSettingsSO() : eng::Asset("GameSettings") {}

  bool IsMissionLocalizationActive = true;
  bool developementMode = false;
  bool showOnlyMapAttackAction = false;
  bool editorAdsDebug = false;
  bool enableManualEconomyButton = false;
  bool RefreshDataEveryOpening = false;
  bool analyticsEventDebugLogs = false;
  bool secondAnalyticsEventDebugLogs = false;
  bool logEnabled = false;
  bool hasABActive = false;
  std::optional<std::string> AB_Key;
  std::optional<std::string> ab_Control;
  std::optional<std::string> ab_Variant1;
  std::optional<std::string> ab_Variant2;
  // The password that unlocks the developer mode from the settings panel
  // (empty: the developer mode cannot be unlocked there).
  std::string developerPassword;
  // Where the settings panel's feedback mail goes.
  std::string supportMail;

  // The settings asset: the one registered in the resources under
  // "GameSettings", else the resource file "GameSettings.json" (fields by
  // name; a missing field keeps its built-in default). When there is neither,
  // "GameConfig not found! ..." is logged once and an asset with the built-in
  // defaults is kept instead, so that callers never meet a missing asset.
  static std::shared_ptr<GameSettingsSO> Setting();
  // Reads the fields of a settings file; false (logged) when it is no JSON object.
  static bool ReadFromJson(std::string_view text, GameSettingsSO& out);
};
