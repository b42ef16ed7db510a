/*
 * Drives one option button of a decision card: its look, its text and what a click does. A click
 * records the option in ActionManager, raises the option's own event, applies the rule of the
 * card's type and any mission, and then moves on to a follow-up card or an outcome. The member and
 * lands concerned are read from ActionManager's selection, which therefore has to be set before
 * the text is built or the button clicked. Births and adoptions only prepare a record here and
 * pass it on through OnClickEvent.
 */
#include "court/actions/OptionHandler.h"

#include <fmt/format.h>
#include <map>

#include "core/neighbours/IBuildingManager.h"
#include "core/neighbours/IEventManager.h"
#include "core/neighbours/ILand.h"
#include "core/neighbours/ILandCanvasHandler.h"
#include "core/neighbours/ILandColorController.h"
#include "core/neighbours/IMissionManager.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/MissionData.h"
#include "core/save/MissionHolder.h"
#include "core/save/MissionTimeHolder.h"
#include "core/save/ResourceData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/util/KingdomFamilyExtensions.h"
#include "core/util/Utility.h"
#include "court/actions/ActionManager.h"
#include "court/actions/GameQueries.h"
#include "court/family/Character.h"
#include "court/family/CharacterTitles.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/FamilyTreeSaveLoad.h"
#include "court/family/Node.h"
#include "court/portraits/IconGenerator.h"
#include "court/portraits/NameGenerator.h"
#include "engine/tween/Tw.h"
#include "presentation/localization/TextManager.h"

namespace {

using game_queries::Game;
using game_queries::Tree;

constexpr float kPostponedMissionSeconds = 120;

ActionManager* Actions() {
  return ActionManager::RegisteredInstance();
}

// Card texts use the underscore as the placeholder for a name. Each one is replaced, and
// underscores inside the inserted text are left alone.
std::string ReplaceUnderscores(const std::string& text, const std::string& with) {
  std::string out;
  for (char c : text) {
    if (c == '_')
      out += with;
    else
      out += c;
  }
  return out;
}

int RandomPortraitIndex(bool isMale) {
  IconGenerator* icons = IconGenerator::RegisteredInstance();
  // Index 0 stands in both when there is no icon generator and when the drawn sprite is not found
  // in its list.
  if (!icons) return 0;
  const int index = icons->GetIndexByIcon(icons->GetRandomSprite(isMale), isMale);
  return index < 0 ? 0 : index;
}

}  // namespace

// ---- look ----

void OptionHandler::OnStart() {
  const ActionSO* card = ParentAction.get();
  if (eng::Image* bg = _buttonImage.Get()) {
    eng::AssetRef<eng::Sprite> sprite = _buttonNormalSprite;
    // The order matters: a rewarded option keeps its rewarded look on death and onboarding cards
    // too.
    if (card && _option && _option->IsRewarded)
      sprite = _buttonRewardedSprite;
    else if (card && card->TYPE == ActionType::DEATH)
      sprite = _buttonDeathSprite;
    else if (card && card->TYPE == ActionType::TYCOON_START)
      sprite = _buttonTycoonOnboardingSprite;
    bg->SetSprite(sprite);
  }
  if (eng::Image* emoji = _emojiImage.Get()) {
    const bool shown = _option && _option->IsEmojiActive && !_option->Emoji.empty();
    if (shown) emoji->SetSprite(std::make_shared<eng::Sprite>(_option->Emoji));
    emoji->Owner().SetActive(shown);
  }
}

void OptionHandler::OnDestroy() {
  // Tweens on this transform must not run on after the button is gone.
  eng::tw::Kill(GetTransform());
}

std::string OptionHandler::ButtonText() const {
  const eng::TextLabel* label = _buttonText.Get();
  return label ? label->Text() : std::string();
}

void OptionHandler::AddToButtonOnClick(std::function<void()> action) {
  if (eng::Button* button = _button.Get()) button->OnClick.AddListener(std::move(action));
}

void OptionHandler::ResetOnClick() {
  if (eng::Button* button = _button.Get()) button->OnClick.RemoveAllListeners();
}

// The share grows with the number of lands: for 900 money, 3 lands give 180, 7 lands give 300 and
// 12 lands give 450. A missing map counts as no lands and so takes the smallest share.
double OptionHandler::GetEnemyAttackTribute() {
  const double total = ResourceData::GetTotalMoney(KingdomFamily::DERADUR);
  const GameData* game = Game();
  const std::int32_t lands =
      game && game->Map ? game->Map->GetKingdomTotalLandCount(KingdomFamily::DERADUR) : 0;
  if (lands < 5) return total / 5;
  if (lands < 10) return total / 3;
  return total / 2;
}

float OptionHandler::GetDefenceChance() {
  const ActionManager* actions = Actions();
  // In an enemy attack SelectedLand is the attacker's land, while the land under attack is
  // EnemyChosenLand. Without an attacker or a panel the chance is 0.
  ILand* attacker = actions ? actions->SelectedLand.Get() : nullptr;
  ILandCanvasHandler* panel = ILandCanvasHandler::Current();
  return attacker && panel ? panel->GetKingdomChancePossibility(*attacker) : 0.0f;
}

std::string OptionHandler::ProcessTextTags(std::string text) const {
  const ActionSO* card = ParentAction.get();
  const ActionManager* actions = Actions();
  if (!card || !actions) return text;
  // Map and attack cards put a kingdom's name in the placeholder, all others the selected member's
  // name. When the land or member is missing, the underscores stay in the text.
  const bool mapCard = card->TYPE == ActionType::MAP || card->TYPE == ActionType::ENEMY_ATTACK;
  if (!mapCard) {
    if (const Character* member = actions->SelectedCharacter.Get())
      text = ReplaceUnderscores(text, member->Name);
    return text;
  }
  if (const ILand* land = actions->SelectedLand.Get()) {
    eng::Color background{1, 1, 1, 1};
    if (const ILandColorController* colors = ILandColorController::Current())
      background = colors->GetBackgroundColor(land->KingdomFamily());
    text = ReplaceUnderscores(
        text, "<b><color=" + Utility::GetHexaCode(Utility::ChangeColorLimited(background, -0.5f, 0.2f)) +
                  ">" + KingdomFamilyExtensions::GetDisplayName(land->KingdomFamily()) + "</color></b>");
  }
  // Giving in shows the price, fighting shows the chance to hold the land. Both come from the
  // functions the click uses, so the button and the result agree as long as money and lands do not
  // change in between.
  if (card->TYPE == ActionType::ENEMY_ATTACK && _option && !_option->IsRewarded) {
    if (!_option->IsPositive) {
      text += " <color=red>-" + Utility::FormatCash(GetEnemyAttackTribute()) + "$</color>";
    } else {
      const float chance = GetDefenceChance();
      text +=
          fmt::format("<i> -  Chance <color={0}>{1:.0f}%</color></i>", chance > 50 ? "green" : "red", chance);
    }
  }
  return text;
}

void OptionHandler::SetButtonText(const std::string& text) {
  if (eng::TextLabel* chance = _chanceText.Get()) {
    const bool shown = _option && _option->ShowChance;
    chance->Owner().SetActive(shown);
    if (shown) {
      const int p = _option->ChangePercentage;
      // Up to 33 is red, 34 to 50 orange and 51 upwards green.
      const std::string& colour = p <= 33 ? _redColorCode : p > 50 ? _greenColorCode : _orangeColorCode;
      chance->SetText(fmt::format("<color={0}>Chance\n{1}%</color>", colour, p));
    }
  }
  // Placeholders are filled before the money and dice parts are added, so those parts are never
  // searched for underscores. ChangeStarText runs last, over the whole line.
  std::string joined = ProcessTextTags(text);
  if (_option && _option->AddMoneyText) {
    const bool loss = _option->MoneyAmount < 0;
    std::string amount;
    std::string end = "</color>";
    if (_option->isPerSec) {
      amount = Utility::FormatCash(std::abs(_option->MoneyAmount));
      end = "/s</color>";
    } else {
      const GameData* game = Game();
      // One-off amounts are scaled by the balance ratio, per-second amounts are not. A loss is
      // capped at what the player owns: with a ratio of 2, an amount of -300 and 450 in hand, 600
      // is cut to 450 and shown as -$450. The inner max keeps a negative total from turning up as
      // the cap.
      double value = static_cast<double>(game ? game->BalanceRatio : 1.0f) * _option->MoneyAmount;
      if (loss)
        value = std::min(std::abs(value), std::max(0.0, ResourceData::GetTotalMoney(KingdomFamily::DERADUR)));
      amount = Utility::FormatCash(value);
    }
    joined += std::string(" <color=") + (loss ? "#FF1100" : "#1BFF00") + ">" + (loss ? "-" : "+") + "$" +
              amount + end;
  }
  if (_option && _option->AddDiceText) {
    const bool loss = _option->DiceAmount < 0;
    const TextManager* words = TextManager::RegisteredInstance();
    // The fixed English words serve only while no localized text is loaded.
    const std::string word =
        words && words->DiceRollText ? words->DiceRollText->Text : std::string("Dice Roll");
    joined += std::string(" <color=") + (loss ? "#FF1100" : "#FFFD00") + ">" + (loss ? "-" : "+") +
              Utility::FormatCash(std::abs(_option->DiceAmount)) + " " + word + "</color>";
  }
  const ActionManager* actions = Actions();
  if (eng::TextLabel* label = _buttonText.Get())
    label->SetText(actions ? actions->ChangeStarText(joined) : joined);
}

// ---- the click ----

void OptionHandler::OnClick() {
  ActionManager* actions = Actions();
  if (!actions) return;
  // Set before the event is raised so that its listeners can already read the chosen option.
  actions->SelectedOption = _option;
  if (_option && _option->OnButtonClick.HasListeners()) _option->OnButtonClick.Raise();
  RunTypeRule();
  HandleMission();
  // On the card for a won land attack, the click is what hands the panel's selected land to the
  // player.
  if (ParentAction && ParentAction->ID == ActionSO::kLandAttackSuccessId)
    if (const ILandCanvasHandler* panel = ILandCanvasHandler::Current())
      if (ILand* land = panel->SelectedLand()) land->SetLandTakingEffect(KingdomFamily::DERADUR);
  // Follow-up cards take precedence: an option that has them never reaches its outcomes, even when
  // no card could be drawn.
  if (!_actionList.empty()) {
    if (const eng::AssetRef<ActionSO> next = GetRandomAction()) actions->SwitchActions(next);
    return;
  }
  if (_outcomeList.empty()) return;
  const eng::AssetRef<OutcomeSO> outcome = SelectOutcome();
  if (!outcome) return;
  AddOutcomeEffect(outcome);
  actions->SwitchOutcome(outcome);
  SetKingDead(*outcome);
}

// A single entry is returned whatever its weight. With several, entries whose card is no longer
// loaded are left out before the weighted draw, so the weights of the rest share the whole chance.
eng::AssetRef<ActionSO> OptionHandler::GetRandomAction() const {
  if (_actionList.size() == 1) return _actionList.front().Event.lock();
  std::vector<std::pair<eng::AssetRef<ActionSO>, int>> weights;
  for (const ActionData& d : _actionList)
    if (auto card = d.Event.lock()) weights.emplace_back(card, d.Possibility);
  return Utility::SelectWithProbability(weights);
}

eng::AssetRef<OutcomeSO> OptionHandler::SelectOutcome() const {
  if (_outcomeList.size() == 1) return _outcomeList.front().Event;
  std::vector<std::pair<eng::AssetRef<OutcomeSO>, int>> weights;
  for (const OutcomeData& d : _outcomeList)
    if (d.Event) weights.emplace_back(d.Event, d.Possibility);
  return Utility::SelectWithProbability(weights);
}

// Applies what the card's type does whichever follow-up comes next. Types not listed have no
// effect of their own.
void OptionHandler::RunTypeRule() {
  const ActionSO* card = ParentAction.get();
  if (!card) return;
  ActionManager* actions = Actions();
  Character* member = actions ? actions->SelectedCharacter.Get() : nullptr;
  switch (card->TYPE) {
    case ActionType::MARRIAGE:
      return HandleMarriage();
    case ActionType::BIRTH:
      return HandleBirth();
    case ActionType::DEATH:
      if (member) member->OnDead();
      return;
    case ActionType::LOST:
      if (GameStateManager* states = GameStateManager::Instance())
        states->ChangeState(GameStates::LEVEL_FAIL);
      return;
    case ActionType::ADOPTION:
      return HandleAdoption();
    case ActionType::WARLOSTHARD: {
      const GameData* game = Game();
      Character* king = Tree() ? Tree()->GetKingCharacter() : nullptr;
      // LandAttack counts the attacks the player chose to fight, so the king's death card is
      // raised only once at least four have been fought.
      if (game && game->LandAttack > 3 && king && actions) actions->RaiseKingAction(king->KingDeathAction);
      return;
    }
    case ActionType::ENEMY_ATTACK:
      return HandleEnemyAttack();
    default:
      return;
  }
}

// Accepting only counts the marriage. Refusing takes the partner out again: first out of the save
// and the family list, then off the screen, with the member moved by half the spouse distance.
void OptionHandler::HandleMarriage() {
  ActionManager* actions = Actions();
  Character* member = actions ? actions->SelectedCharacter.Get() : nullptr;
  if (!_option || _option->IsPositive) {
    if (GameData* game = Game()) ++game->MarriageCount;
    return;
  }
  Character* partner = member ? member->Partner.Get() : nullptr;
  if (!partner) return;
  FamilyTreeManager* tree = Tree();
  if (Node* node = partner->_node.Get()) {
    if (FamilyTreeSaveLoad* saves = FamilyTreeSaveLoad::RegisteredInstance()) saves->RemoveNode(*node);
    if (tree) tree->RemoveFromFamilyList(*node);
  }
  member->SetMarriageSprite(false);
  if (tree)
    member->GetTransform().SetLocalPosition(member->GetTransform().LocalPosition() +
                                            tree->SpouseDistance * 0.5f);
  // Either object may be destroyed during the delay, so the callback holds references and checks
  // each of them again instead of keeping raw pointers.
  eng::Ref<Character> memberRef(member);
  eng::Ref<Character> partnerRef(partner);
  eng::tw::After(
      *member, 0.1f,
      [memberRef, partnerRef] {
        if (Character* p = partnerRef.Get()) eng::Destroy(p->Owner());
        if (Character* m = memberRef.Get()) m->Partner.Reset();
      },
      eng::TimeMode::Scaled);
}

// Someone who married in has no line of their own here: the child is attached to their partner's
// node. Null when no member is selected.
Character* OptionHandler::BloodParent() const {
  const ActionManager* actions = Actions();
  Character* member = actions ? actions->SelectedCharacter.Get() : nullptr;
  if (member && member->IsPartner && member->Partner) return member->Partner.Get();
  return member;
}

save::Ptr<NodeData> OptionHandler::NewChildRecord(const std::string& name, bool male, int age,
                                                  int title) const {
  Character* parent = BloodParent();
  const Node* node = parent ? parent->_node.Get() : nullptr;
  const FamilyTreeManager* tree = Tree();
  // The child is placed one layer below the parent, and its index is the number of children
  // already there, so a third child gets index 2. Without a parent node it gets layer 0, index 0
  // and parent ID -1.
  return NodeData::CreateUnassigned(
      name, parent ? parent->Surname : std::string(), male, RandomPortraitIndex(male), age, false, false,
      false, title, 0, node ? node->AnchorLayer + 1 : 0, node ? static_cast<int>(node->Children.size()) : 0,
      node ? node->ID : -1, {}, tree ? static_cast<int>(tree->FamilyList().size()) : 0);
}

void OptionHandler::HandleBirth() {
  if (!_option || !BloodParent()) return;
  // The button's label is the child's name, so whatever text it shows at the click ends up in the
  // record.
  const save::Ptr<NodeData> record = NewChildRecord(ButtonText(), isMale, 1, RandomNonRulerTitle(isMale));
  OnClickEvent.Raise(record);
}

void OptionHandler::HandleAdoption() {
  if (!_option || !_option->IsPositive || !BloodParent()) return;
  const bool male = Utility::GetRandomBool();
  const NameGenerator* names = NameGenerator::RegisteredInstance();
  std::string name = names ? names->GetRandomName(male) : std::string(NameGenerator::kUnnamed);
  // Keeps the part before the first space, because the surname comes from the parent. Without a
  // space, find returns npos and substr keeps the whole name.
  name = name.substr(0, name.find(' '));
  const save::Ptr<NodeData> record = NewChildRecord(name, male, Utility::GetRandomInt(3, 8), 0);
  // Runs before the event so that listeners receive the record with its final stats.
  SetCharacterDataForAdoption(*record);
  OnClickEvent.Raise(record);
}

// The clicked option's position on a four-option card decides the child's strengths: IQ, military,
// influence or all three. On a card with another number of options the index stays -1 and each
// stat becomes 40.
void OptionHandler::SetCharacterDataForAdoption(NodeData& data) const {
  if (!data.Character) return;
  if (!data.Character->Stat) data.Character->Stat = std::make_shared<CharacterStat>();
  CharacterStat& stat = *data.Character->Stat;
  int index = -1;
  const ActionSO* card = ParentAction.get();
  // Options are matched by identity, not by content, so the button must hold the very object from
  // the card's list.
  if (card && _option && card->OptionList.size() == 4)
    for (std::size_t i = 0; i < card->OptionList.size(); ++i)
      if (card->OptionList[i] == _option) index = static_cast<int>(i);
  // These are functions rather than values so that each stat gets a roll of its own.
  const auto high = [] { return Utility::GetRandomInt(90, 99); };
  const auto mid = [] { return Utility::GetRandomInt(40, 79); };
  switch (index) {
    case 0:
      stat.IQPower = high(), stat.InfluencePower = mid(), stat.MilitaryPower = mid();
      break;
    case 1:
      stat.IQPower = mid(), stat.InfluencePower = mid(), stat.MilitaryPower = high();
      break;
    case 2:
      stat.IQPower = mid(), stat.InfluencePower = high(), stat.MilitaryPower = mid();
      break;
    case 3:
      stat.IQPower = high(), stat.InfluencePower = high(), stat.MilitaryPower = high();
      break;
    default:
      stat.IQPower = 40, stat.InfluencePower = 40, stat.MilitaryPower = 40;
      break;
  }
}

void OptionHandler::HandleEnemyAttack() {
  ActionManager* actions = Actions();
  if (!_option || !actions) return;
  // Giving in costs the tribute and ends here: no roll, no change of land, and the attack is not
  // counted in LandAttack.
  if (!_option->IsPositive) {
    ResourceData::DeductMoneyAmountProportionally(KingdomFamily::DERADUR, GetEnemyAttackTribute());
    return;
  }
  const float r = Utility::GetRandomFloat(0, 100);
  const float q = GetDefenceChance();
  if (GameData* game = Game()) ++game->LandAttack;
  ILand* target = actions->EnemyChosenLand.Get();
  const ILand* attacker = actions->SelectedLand.Get();
  IEventManager* events = IEventManager::Current();
  eng::AssetRef<ActionSO> next;
  // A roll above the chance loses the land: with a chance of 70, a roll of 80 loses and 65 holds.
  // "Win" and "success" in this branch are the attacker's.
  if (r > q) {
    if (events && target) events->SendMapEvent(target->LandID(), static_cast<int>(q), "enemy_attack_win");
    if (target && attacker) target->ChangeLandOwner(attacker->KingdomFamily(), false, false);
    next = actions->MapAttackSuccessEvent;
  } else {
    if (events && target) events->SendMapEvent(target->LandID(), static_cast<int>(q), "enemy_attack_lose");
    next = actions->MapAttackFailEvent;
  }
  if (next) actions->SwitchActions(next);
}

// Accepting starts the mission at once; declining puts it on a timed list to come back to. Nothing
// happens when the card has no mission attached.
void OptionHandler::HandleMission() {
  if (!_option || !_option->IsMission || !ParentAction) return;
  IMissionActionManager* events = IMissionActionManager::Current();
  const save::Ptr<ContainerMissionData> mission =
      events ? events->GetSelectedMission(*ParentAction) : nullptr;
  if (!mission) return;
  if (_option->IsPositive) {
    IMissionManager* missions = IMissionManager::Current();
    if (!missions) return;
    // A mission without a matching building is still activated; only the camera move and the
    // pointing hand are skipped.
    if (IVillageBuilding* building = missions->GetBuildingTargetType(mission->TargetType.value_or(""))) {
      if (IBuildingManager* buildings = IBuildingManager::Current())
        buildings->FocusBuilding(*building, 0.3f, true);
      building->SetHandActivate(true);
    }
    missions->ActivateEventMission(mission);
    missions->ActivateMissionTab();
    return;
  }
  GameData* game = Game();
  if (!game || !game->Mission) return;
  // A save may hold no such list yet, so it is created at the first postponed mission.
  if (!game->Mission->MissionHolderTimeList)
    game->Mission->MissionHolderTimeList = save::NewList<save::Ptr<MissionTimeHolder>>();
  auto holder = std::make_shared<MissionHolder>(mission, false, MissionState::Locked, false);
  game->Mission->MissionHolderTimeList->push_back(
      std::make_shared<MissionTimeHolder>(holder, kPostponedMissionSeconds));
}

// Replaces a king who dies through an outcome with a random adult. Without an adult the family
// line ends and the level is failed.
void OptionHandler::SetKingDead(const OutcomeSO& outcome) {
  if (!outcome.IsKingDead) return;
  FamilyTreeManager* tree = Tree();
  Character* king = tree ? tree->GetKingCharacter() : nullptr;
  Character* adult = tree ? tree->GetRandomAdult() : nullptr;
  if (!king) return;
  if (!adult) {
    // The crown is taken off before OnDead in both branches, so the death is handled for a member
    // who is no longer king.
    king->SetKing(false);
    king->OnDead();
    if (GameStateManager* states = GameStateManager::Instance()) states->ChangeState(GameStates::LEVEL_FAIL);
    return;
  }
  if (ActionManager* actions = Actions(); actions && actions->Camera.RaiseCameraFocusBehaviour)
    actions->Camera.RaiseCameraFocusBehaviour(adult->GetTransform());
  // The heir is crowned before the old king steps down.
  adult->SetKing(true);
  king->SetKing(false);
  king->OnDead();
}
