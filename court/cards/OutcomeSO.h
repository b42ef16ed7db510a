#pragma once
// One result of an answer: its text and the designer amounts. What reaches
// the kingdom is worked out by the amount operations below when the result is
// applied or shown (scaled by the balance ratio and held inside a band that is
// a share of the kingdom's wealth).
#include <string>

#include "court/outcome/OutcomeAmountInputs.h"
#include "engine/core/Event.h"
#include "engine/res/Asset.h"
#include "presentation/localization/ILocalizable.h"

class OutcomeSO : public eng::Asset, public ILocalizable {
 public:
  static constexpr float MAX_INCOME_LOSS_PERCENT = 0.9f;
  static constexpr float MIN_INCOME_MODIFIER_PERCENT = 0.04f;
  static constexpr float MIN_POP_MODIFIER_PERCENT_L1 = 0.02f;
  static constexpr float MAX_POP_MODIFIER_PERCENT_L1 = 0.4f;
  static constexpr float MIN_POP_MODIFIER_PERCENT = 0.05f;
  static constexpr float MAX_POP_MODIFIER_PERCENT = 0.6f;
  static constexpr int EARLY_GAME_ACTION_COUNT_CAP = 8;
  static constexpr int EARLY_GAME_HAPPINESS_LOSS_CLAMP = -5;
  static constexpr int HAPPINESS_LOW_THRESHOLD = 33;
  static constexpr int HAPPINESS_HIGH_THRESHOLD = 80;
  static constexpr int HAPPINESS_LOW_STATE_BONUS = 3;
  static constexpr int HAPPINESS_LOW_STATE_NERF = 7;
  static constexpr int HAPPINESS_NEUTRAL_STATE_MODIFIER = 2;
  static constexpr float BASE_INCOME_LOSS_MODIFIER = 0.5f;
  static constexpr float BASE_POPULATION_GAIN_MODIFIER = 1.25f;
  static constexpr float BASE_POPULATION_LOSS_MODIFIER = 0.5f;

  explicit OutcomeSO(std::string name = {}) : eng::Asset(std::move(name)) {}

  const std::string& LocalizationKey() const override { return localizationKey; }
  void SetLocalizationKey(std::string key) override { localizationKey = std::move(key); }
  void ApplyLocalization(const std::string& value, const LocalizationDictionary&) override {
    Description = value;
  }

  // Amounts, read from the current game (OutcomeAmountInputs::Current()) or
  // from given inputs. All are pure reads.
  double GetIncomeChangeAmount() const { return GetIncomeChangeAmount(OutcomeAmountInputs::Current()); }
  double GetIncomeChangeAmount(const OutcomeAmountInputs& in) const;
  double GetPopulationChangeAmount() const {
    return GetPopulationChangeAmount(OutcomeAmountInputs::Current());
  }
  double GetPopulationChangeAmount(const OutcomeAmountInputs& in) const;
  // Population band for a scaled change, with P = the population snapshot.
  static double _GetClampedPopulationChange(double initialChange, float minPercent, float maxPercent,
                                            double savedPopulation);
  // The argument has no effect.
  int GetHappinessChangeAmount(bool isChanging) const {
    return GetHappinessChangeAmount(isChanging, OutcomeAmountInputs::Current());
  }
  int GetHappinessChangeAmount(bool isChanging, const OutcomeAmountInputs& in) const;
  int GetBaseIncomeChange() const;
  int GetBasePopulationChange() const;
  int GetIqPowerChangeAmount() const { return IQPowerChange; }
  int GetInfluencePowerChangeAmount() const { return InfluencePowerChange; }
  int GetMilitaryPowerChangeAmount() const { return MilitaryPowerChange; }
  int GetGeneretorIncomeChange() const { return GeneratorIncomeChange; }
  int GetGeneratorPopulationChange() const { return GeneratorPopulationChange; }
  int GetRelationChange() const { return RelationChange; }
  int GetDiceRoll() const { return DiceRoll_High; }

  // Runs the designer-bound OK actions when any are set.
  void InvokeOnClick() const {
    if (OnClick.HasListeners()) OnClick.Raise();
  }

  std::string localizationKey;
  std::string Description;
  double IncomeChange = 0;
  double PopulationChange = 0;
  int HappinessChange = 0;
  bool IsIncomeRatio = false;
  bool IsPopulationRatio = false;
  int DiceRoll = 0;
  int DiceRoll_High = 0;
  int DiceRoll_Loww = 0;
  int GeneratorIncomeChange = 0;
  int GeneratorPopulationChange = 0;
  int IQPowerChange = 0;
  int InfluencePowerChange = 0;
  int MilitaryPowerChange = 0;
  bool IncreaseTitle = false;
  bool DecreaseTitle = false;
  int RelationChange = 0;
  int BaseIncomeChange = 0;
  int BasePopulationChange = 0;
  bool IsKingDead = false;
  std::string Emoji;     // sprite name
  eng::Event<> OnClick;  // designer-bound actions run by the OK button
};
