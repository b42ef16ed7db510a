#pragma once
// One diplomatic option as the designer writes it: what it costs or brings
// in money, population and relation, whether it rolls for success, from
// which relation it may be used and which of the three diplomacy cooldowns
// it starts. Changes are signed: positive values are gains for the player.
// Its language key names the option's label; the key followed by
// "_OUTCOME" names the outcome text, and the fail text is a text asset of
// its own.
#include <cstdint>
#include <string>

#include "engine/res/Asset.h"
#include "presentation/localization/ILocalizable.h"
#include "presentation/localization/TextSO.h"

enum class DiplomacyPayType : std::uint8_t { Percentage = 0, Fixed = 1, PerSec = 2 };

class ButtonActionSO : public eng::Asset, public ILocalizable {
 public:
  static constexpr const char* kOutcomeSuffix = "_OUTCOME";

  explicit ButtonActionSO(std::string name = {}) : eng::Asset(std::move(name)) {}

  const std::string& LocalizationKey() const override { return localizationKey; }
  void SetLocalizationKey(std::string key) override { localizationKey = std::move(key); }
  // The label text, and the outcome text when the language has one.
  void ApplyLocalization(const std::string& value, const LocalizationDictionary& texts) override;

  std::string localizationKey;
  std::string description;
  std::string OutcomeText;
  bool HasChance = false;
  bool HasChanceText = false;
  std::string ChanceText;
  eng::AssetRef<TextSO> FailText;
  float Chance = 0;
  DiplomacyPayType MoneyType = DiplomacyPayType::Fixed;
  int MoneyChange = 0;
  int MoneyChangeStage2 = 0;
  float MoneyPercentage = 0;
  float MoneyPerSecRatio = 0;
  DiplomacyPayType PopulationType = DiplomacyPayType::Fixed;
  int PopulationChange = 0;
  float PopulationPercentage = 0;
  float PopulationPerSecRatio = 0;
  int RelationChange = 0;
  int RelationCondition = 0;
  int MoneyCondition = 0;
  bool IsMoneyTimer = false;
  bool IsPopulationTimer = false;
  bool IsRecruitTimer = false;
  bool IsRewarded = false;
};

// The handler's lists hold these.
struct ButtonAction {
  eng::AssetRef<ButtonActionSO> Data;
};
