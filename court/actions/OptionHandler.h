#pragma once
// One button of the decision pop-up: an answer of the card, or the OK button
// of a result. It shows the answer text with its tags, money and dice
// amounts and chance label, and its click records the answer, runs the rule
// of the card's type, starts or postpones the card's event mission and then
// shows a follow-up card or draws a result, applies it and shows it.
//
// Applying a result (OptionHandlerEffects.cpp): a few card kinds first fill
// in the result (the relation drop after a raid, a lost war, a job offer) or
// cut a branch of the family; then a map card's result goes to its land and
// the player's lands, any other card's to its member, the member's land and
// the player's lands.
#include <string>
#include <vector>

#include "core/save/NodeData.h"
#include "core/save/SaveTypes.h"
#include "court/cards/ActionData.h"
#include "court/cards/ActionSO.h"
#include "court/cards/OptionSO.h"
#include "court/cards/OutcomeData.h"
#include "court/cards/OutcomeSO.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class Character;

class OptionHandler : public eng::Component {
 public:
  eng::Ref<eng::Button> _button;
  eng::Ref<eng::Image> _buttonImage;
  eng::Ref<eng::Image> _emojiImage;
  eng::Ref<eng::TextLabel> _buttonText;
  eng::Ref<eng::TextLabel> _chanceText;
  eng::AssetRef<eng::Sprite> _buttonNormalSprite;
  eng::AssetRef<eng::Sprite> _buttonTycoonOnboardingSprite;
  eng::AssetRef<eng::Sprite> _buttonDeathSprite;
  eng::AssetRef<eng::Sprite> _buttonRewardedSprite;
  std::string _greenColorCode = "#0E9C1D";
  std::string _redColorCode = "#FB3131";
  std::string _orangeColorCode = "#D97700";

  // Raised with the record of a newborn or an adopted child.
  eng::Event<const save::Ptr<NodeData>&> OnClickEvent;

  eng::AssetRef<ActionSO> ParentAction;
  eng::AssetRef<OutcomeSO> SelectedOutcome;
  bool isMale = false;

  const eng::AssetRef<OptionSO>& Option() const { return _option; }
  void SetOption(eng::AssetRef<OptionSO> selectedOption) { _option = std::move(selectedOption); }
  // Copies, so that later changes to the asset's lists do not reach the button.
  void SetOutcomeList(const std::vector<OutcomeData>& outcomeList) { _outcomeList = outcomeList; }
  void SetActionList(const std::vector<ActionData>& actionList) { _actionList = actionList; }
  const std::vector<OutcomeData>& OutcomeList() const { return _outcomeList; }
  const std::vector<ActionData>& ActionList() const { return _actionList; }

  // The chance label, the tags, the enemy attack suffix, the money and dice
  // suffixes and the ruler's word.
  void SetButtonText(const std::string& text);
  std::string ButtonText() const;
  // Appends a listener to the button; listeners run in the order added.
  void AddToButtonOnClick(std::function<void()> action);
  void ResetOnClick();

  void OnClick();

  // ---- results ----
  void AddOutcomeEffect(const eng::AssetRef<OutcomeSO>& selectedOutcome);
  void HandleLootRelationDrop(OutcomeSO& selectedOutcome);
  void ApplyConditionalOutcomeEffects(OutcomeSO& selectedOutcome, Character* selectedCharacter);
  void ApplyMapOutcomeEffect(const OutcomeSO& outcome);
  void ApplyCharacterOutcomeEffect(const OutcomeSO& outcome, Character* character);
  static void IncreaseAdditionHappiness(int addition);

  // The enemy attack's tribute: the player's money / 5 below 5 lands, / 3
  // below 10, else / 2. And the defence chance in percent against the
  // attacking land (0 without the land panel).
  static double GetEnemyAttackTribute();
  static float GetDefenceChance();

  void OnStart() override;
  void OnDestroy() override;

 private:
  void RunTypeRule();
  void HandleMarriage();
  void HandleBirth();
  void HandleAdoption();
  void HandleEnemyAttack();
  void HandleMission();
  void SetCharacterDataForAdoption(NodeData& data) const;
  save::Ptr<NodeData> NewChildRecord(const std::string& name, bool male, int age, int title) const;
  Character* BloodParent() const;
  eng::AssetRef<ActionSO> GetRandomAction() const;
  eng::AssetRef<OutcomeSO> SelectOutcome() const;
  void SetKingDead(const OutcomeSO& outcome);
  std::string ProcessTextTags(std::string text) const;

  eng::AssetRef<OptionSO> _option;
  std::vector<OutcomeData> _outcomeList;
  std::vector<ActionData> _actionList;
};
