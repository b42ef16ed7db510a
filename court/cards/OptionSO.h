#pragma once
// One answer of a decision card: its button text, and either weighted
// follow-up cards (these win) or weighted results.
#include <string>
#include <vector>

#include "court/cards/ActionData.h"
#include "court/cards/OutcomeData.h"
#include "engine/core/Event.h"
#include "engine/res/Asset.h"
#include "presentation/localization/ILocalizable.h"

class OptionSO : public eng::Asset, public ILocalizable {
 public:
  // Text of the JOB card answer that is hidden on a follow-up card.
  static constexpr const char* kFindNewJob = "Find new job";

  explicit OptionSO(std::string name = {}) : eng::Asset(std::move(name)) {}

  const std::string& LocalizationKey() const override { return localizationKey; }
  void SetLocalizationKey(std::string key) override { localizationKey = std::move(key); }
  void ApplyLocalization(const std::string& value, const LocalizationDictionary&) override {
    Description = value;
  }

  // Content checks for the editor: each logs the asset's name when its condition holds.
  void GetRewardedOptions() const;  // the answer is rewarded
  void LogUnderscore() const;       // the answer text contains "_"
  void OutcomeHas() const;          // no results and no follow-up cards (village mission answers excepted)
  void CheckNoneOutcome() const;    // once per result entry without a result

  std::string localizationKey;
  std::string Description;
  std::vector<OutcomeData> OutcomeList;
  std::vector<OutcomeData> TycoonOutcomeList;
  std::vector<ActionData> ActionList;
  bool IsPositive = false;
  bool AddMoneyText = false;
  int MoneyAmount = 0;
  bool AddDiceText = false;
  int DiceAmount = 0;
  bool isPerSec = false;
  bool ShowChance = false;
  int ChangePercentage = 0;
  bool IsMission = false;
  bool IsRewarded = false;
  eng::AssetRef<eng::Asset> OptionObject;  // button template of a rewarded answer
  bool IsEmojiActive = false;
  std::string Emoji;           // sprite name
  eng::Event<> OnButtonClick;  // designer-bound actions run at the click
};
