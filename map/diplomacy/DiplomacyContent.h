#pragma once
// The designer's diplomatic options, content/map/Diplomacy.json:
//   {"relationSprites": ["RelationEnemy", "RelationNeutral", "RelationAlly"],
//    "low": [option, ...], "middle": [...], "high": [...], "tutorial": option}
// An option is an object with its language "key" (the label; the key with
// "_OUTCOME" is the outcome text), an optional "fail" text key, and the
// optional figures "hasChance", "chance", "moneyType" / "populationType"
// ("Fixed", "Percentage" or "PerSec"), "moneyChange", "moneyChangeStage2",
// "moneyPercentage", "moneyPerSecRatio", "populationChange",
// "populationPercentage", "populationPerSecRatio", "relationChange",
// "relationCondition", "moneyCondition", and the flags "moneyTimer",
// "populationTimer", "recruitTimer", "rewarded". The option's texts come
// from the language files. An option without a key, or with a figure of
// the wrong kind, is reported and skipped; a missing or broken file is
// reported and every list stays empty.
#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/res/Resources.h"
#include "map/diplomacy/ButtonActionSO.h"

struct DiplomacyContent {
  static constexpr const char* kResourcePrefix = "Diplomacy/";

  std::vector<ButtonAction> low;
  std::vector<ButtonAction> middle;
  std::vector<ButtonAction> high;
  ButtonAction tutorial;
  std::array<eng::AssetRef<eng::Sprite>, 3> relationSprites{};

  // The options are registered in the resources as "Diplomacy/<key>" (and
  // their fail texts as "Diplomacy/<fail key>") so that the language loader fills them.
  static DiplomacyContent Load(const std::filesystem::path& file, eng::Resources& resources);
  static DiplomacyContent Parse(std::string_view text, std::string_view source, eng::Resources& resources);
};
