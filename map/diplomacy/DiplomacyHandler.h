#pragma once
// The diplomacy page of the selected-land panel: the options of the
// kingdom's relation band, the roll of an option and its effect on the
// player's lands and the relation, the vassal attempt, and the outcome view
// (the kingdom's name, what happened, a line per changed value and both
// kings' portraits). The three cooldowns are shared by every kingdom.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/save/KingdomFamily.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "map/diplomacy/ButtonActionSO.h"
#include "presentation/localization/TextSO.h"

class DiplomacyOptionHandler;
class Land;
class LandCanvasDiplomacyTutorial;
class LandRelationHandler;

class DiplomacyHandler : public eng::Component {
 public:
  static constexpr int kVassalIndex = 3;
  static constexpr int kVassalChance = 20;
  static constexpr double kLeastPerSecond = 30;

  // --- references and templates ---
  eng::Ref<LandRelationHandler> _landRelationHandler;
  eng::Ref<LandCanvasDiplomacyTutorial> _diplomacyTutorial;
  eng::Ref<eng::SceneObject> _diplomacyPanel;
  eng::AssetRef<eng::ObjectTemplate> _optionTemplate;
  eng::AssetRef<eng::ObjectTemplate> _rewardedOptionTemplate;
  eng::Ref<eng::SceneObject> _optionParent;

  // --- the options ---
  ButtonAction tutorialDiplomacyAction;
  std::vector<ButtonAction> LowDiplomacyActions;
  std::vector<ButtonAction> MiddleDiplomacyActions;
  std::vector<ButtonAction> HighDiplomacyActions;

  // --- texts ---
  eng::AssetRef<TextSO> _rulerOfTextSO;
  eng::AssetRef<TextSO> _rulerOfSuccessTextSO;
  eng::AssetRef<TextSO> _rulerOfFailTextSO;
  eng::AssetRef<TextSO> _totalMoneyTextSO;
  eng::AssetRef<TextSO> _totalPopulationTextSO;
  eng::AssetRef<TextSO> _moneyTextSO;
  eng::AssetRef<TextSO> _populationTextSO;
  // Index 0 money, index 1 population.
  std::array<eng::AssetRef<eng::Sprite>, 2> _actionIcons{};

  // --- the outcome view ---
  eng::Ref<eng::SceneObject> _outcomeRoot;
  eng::AssetRef<eng::ObjectTemplate> _portraitTemplate;
  eng::Ref<eng::SceneObject> _portraitParent;
  eng::AssetRef<eng::ObjectTemplate> _valueTemplate;
  eng::AssetRef<eng::ObjectTemplate> _relationTemplate;
  eng::Ref<eng::SceneObject> _descriptionArea;
  eng::Ref<eng::TextLabel> _descriptionText;
  eng::Ref<eng::TextLabel> _titleText;
  std::string _greenColorCode = "#0E9C1D";
  std::string _redColorCode = "#FB3131";

  // The draw of a whole number from min up to max - 1 (tests set it).
  std::function<int(int, int)> RandomRange;

  // Builds the option list of the selected land's kingdom and shows the page.
  void OnDiplomacyButtonPressed();
  // Applies the option: a roll when it has a chance, the money and
  // population on success, the relation always, its cooldowns, the outcome
  // view and the counted call. A press that may not be used now (relation,
  // money or a running cooldown) is refused with a warning and changes nothing.
  void OnDiplomacyOptionClicked(const ButtonAction& option);
  // The same without the check: a rewarded option whose view was watched.
  void ApplyOption(const ButtonAction& option);
  // The vassal attempt with the middle list's fourth option: its money on a
  // draw of 20 or less, the relation change and a counted call either way.
  void VassalButton();

  // The signed changes of the option (a gain is positive) as its pay type
  // works them out; GetMoneyChange is the amount to take.
  static double MoneyChangeOf(const ButtonActionSO& option);
  double GetMoneyChange(const ButtonActionSO& option) const { return -MoneyChangeOf(option); }
  static double GetPopulationChange(const ButtonActionSO& option);
  // The text with "_" replaced by the selected kingdom's coloured name.
  std::string GetDescriptionText(const std::string& text) const;
  void DisplayOutcome(int incomeChange, int populationChange, int relationChange,
                      const std::string& description);
  static std::string GetKingdomColoredName(KingdomFamily kingdom);

  // The option uses a cooldown that runs now.
  static bool IsCooldownRunning(const ButtonActionSO& option);
  // The kingdom's relation reaches the option's condition and the player
  // holds at least the money it moves.
  static bool IsAffordable(const ButtonActionSO& option, KingdomFamily kingdom);
  // The option may be applied now on the selected land (no cooldown runs
  // and it is affordable); otherwise a warning says why.
  bool CanApply(const ButtonActionSO& option) const;

  // The option rows of the open list, in order; the first row's rectangle
  // and its chance label's (the diplomacy tutorial's targets).
  const std::vector<eng::Ref<DiplomacyOptionHandler>>& Options() const { return options_; }
  eng::RectTransform* GetFirstButtonTransform() const;
  eng::RectTransform* GetFirstButtonHandTransform() const;

 private:
  Land* SelectedLand() const;
  int Draw();
  void ApplyChanges(double money, double population) const;
  void CountCall(const Land& land) const;
  void CreateValueText(const std::string& description, int icon, const std::string& value,
                       const std::string& title);
  bool TutorialRuns() const;

  std::vector<eng::Ref<DiplomacyOptionHandler>> options_;
};
