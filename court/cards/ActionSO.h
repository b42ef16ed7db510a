#pragma once
// One decision card: title, text and answers, or a result shown at once when
// it has no answers.
#include <cctype>
#include <string>
#include <vector>

#include "court/cards/ActionLevel.h"
#include "court/cards/ActionType.h"
#include "engine/res/Asset.h"
#include "presentation/localization/ILocalizable.h"

class OptionSO;
class OutcomeSO;

class ActionSO : public eng::Asset, public ILocalizable {
 public:
  // Special card numbers.
  static constexpr int kLandAttackSuccessId = 164;  // land-attack success card
  static constexpr int kUnreplacedTextId = 318;     // description shown without "_" and "*" replacement
  static constexpr int kLootRelationDropId = 662;   // loot relation-drop card
  // Titles with effects ("LOAN" in any letter case).
  static constexpr const char* kWarTitle = "WAR";
  static constexpr const char* kLoanTitle = "LOAN";
  // Key suffix of the card's title in the language files.
  static constexpr const char* kTitleKeySuffix = "_title";

  explicit ActionSO(std::string name = {}) : eng::Asset(std::move(name)) {}

  const std::string& LocalizationKey() const override { return localizationKey; }
  void SetLocalizationKey(std::string key) override { localizationKey = std::move(key); }
  void ApplyLocalization(const std::string& value, const LocalizationDictionary& texts) override {
    Description = value;
    if (const auto it = texts.find(localizationKey + kTitleKeySuffix); it != texts.end()) Title = it->second;
  }

  bool HasOption() const { return !OptionList.empty(); }
  bool IsWarTitle() const { return Title == kWarTitle; }
  bool IsLoanTitle() const {
    std::string upper = Title;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper == kLoanTitle;
  }

  std::string localizationKey;
  int ID = 0;
  ActionType TYPE = ActionType::ECONOMY;
  ActionLevel LEVEL = FlagsFromBits<ActionLevel>(0);
  StageLevel STAGE = FlagsFromBits<StageLevel>(0);
  RelationLevel RELATION = FlagsFromBits<RelationLevel>(0);
  std::string Title;
  std::string Description;
  std::vector<eng::AssetRef<OptionSO>> OptionList;
  eng::AssetRef<OutcomeSO> SelectedOutcome;
};
