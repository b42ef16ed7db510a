// The decision pop-up: the question face (title, description, answer
// buttons, portraits, job income), the result face (result text, value
// rows, stat lines or per-second rows, OK button), opening and closing, the
// follow-up cards, and the analytics, advertising and tutorial steps on the way.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "core/neighbours/IDiceRollCounter.h"
#include "core/neighbours/IEventManager.h"
#include "core/neighbours/IIncomeGenerator.h"
#include "core/neighbours/IInterstitialAdsManager.h"
#include "core/neighbours/ILand.h"
#include "core/neighbours/ILandColorController.h"
#include "core/neighbours/IMapTutorialManager.h"
#include "core/neighbours/IMissionManager.h"
#include "core/neighbours/IQuillonEventManager.h"
#include "core/neighbours/IResourceTutorialManager.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/save/TimeData.h"
#include "core/save/TutorialData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/time/TimeManager.h"
#include "core/util/KingdomFamilyExtensions.h"
#include "core/util/Utility.h"
#include "court/actions/ActionManager.h"
#include "court/actions/GameQueries.h"
#include "court/actions/MemberEconomy.h"
#include "court/actions/OptionHandler.h"
#include "court/family/Character.h"
#include "court/family/CharacterEmojiHandler.h"
#include "court/family/CharacterImageClickHandler.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/Node.h"
#include "court/jobs/JobManager.h"
#include "court/portraits/NameGenerator.h"
#include "court/ui/ValueChangeHandler.h"
#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/tween/Tw.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/labels/StatLineHandler.h"
#include "presentation/localization/TextManager.h"

namespace {

using game_queries::Game;
using game_queries::InState;
using game_queries::Tree;

// Height given to the description box for each line of text in OpenActionPopUp, so four laid-out
// lines make a box 4 * 65 = 260 high.
constexpr float kDescriptionLineHeight = 65;
constexpr float kOutcomeSpacing = 80;
// Equals the two 0.25 second loops of the pulse in CharacterSelectionEffect, so the pop-up opens
// as the pulse ends. Change the two together.
constexpr float kPopUpDelay = 0.5f;
// A birth card's name buttons draw names until one is new on the card; after
// this many tries a repeat is taken (a short or empty name list).
constexpr int kNameTries = 32;

// Works in one pass over the source text, so inserted text is not scanned again: a name that
// itself holds the placeholder character stays intact. An empty replacement simply deletes the
// character.
std::string ReplaceAll(std::string text, char what, const std::string& with) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == what)
      out += with;
    else
      out += c;
  }
  return out;
}

// The parameter keep is the index of the first child to go: 0 empties the parent, 1 spares its
// first child. A keep at or past the child count destroys nothing.
void DestroyChildren(eng::Transform* parent, std::size_t keep) {
  if (!parent) return;
  const std::vector<eng::Transform*> children = parent->Children();  // a copy: destroying edits the list
  for (std::size_t i = keep; i < children.size(); ++i) eng::Destroy(children[i]->Owner());
}

void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

// "Ann Lee" gives "Ann". Without a space, find returns npos and substr then yields the whole text,
// so single names and empty ones pass through unchanged.
std::string FirstWord(const std::string& text) {
  return text.substr(0, text.find(' '));
}

bool IsMapCard(const ActionSO& card) {
  return card.TYPE == ActionType::MAP || card.TYPE == ActionType::ENEMY_ATTACK;
}

}  // namespace

// ---- preparing ----

bool ActionManager::PrepareActionUI() {
  const ActionSO* card = SelectedAction.get();
  if (card && card->HasOption()) {
    BuildActionUI();
    return true;
  }
  if (card && card->SelectedOutcome) {
    // The card's own description is passed along and, unless empty, takes the place of the
    // outcome's text on the result face.
    BuildOutcomeUI(card->SelectedOutcome, card->Description);
    return true;
  }
  // Shown, such a card would open with the previous card's contents.
  eng::Log::Error("ActionManager: the card " + (card ? card->Name() : std::string("(none)")) +
                      " has neither answers nor its own result and is skipped.",
                  this);
  // ShowActionPopUp raises the same event after a normal opening. Raising it here as well, and
  // letting time run again, keeps the game from waiting on a pop-up that will not appear.
  OnActionPopUpSequenceEnd->Raise();
  ResumeGameTime();
  return false;
}

// Entry for a fresh card: it forgets the spouse made for the previous one. Follow-up cards go from
// SwitchActions directly to PrepareActionUI and so keep _createdPartner.
bool ActionManager::PrepareNewCardUI() {
  _createdPartner = nullptr;
  return PrepareActionUI();
}

// The first child stays in place; the value and relation rows that DisplayOutcomeStatChanges adds
// under the same parent come after it and are removed. Both faces call this first, so rows do not
// pile up from one card to the next.
void ActionManager::ClearDescriptionRows() {
  DestroyChildren(_descriptionTextTransform.Get(), 1);
}

// The order matters for job cards: SetQuestionDescription makes JobManager set the new offer, and
// SetQuestionAreas later reads that same SelectedJob for the per-second rows. Swapped, the rows
// would describe the offer held before this card.
void ActionManager::BuildActionUI() {
  ClearDescriptionRows();
  SetTitle();
  SetQuestionDescription();
  PopulateOptionButtons();
  PopulateCharacterPortraits();
  SetQuestionAreas();
  SetBackground();
  SetBadges();
  SaveResourceData();
}

void ActionManager::SetTitle() {
  const ActionSO* card = SelectedAction.get();
  eng::TextLabel* label = _titleText.Get();
  if (!card || !label) return;
  std::string title = ChangeStarText(card->Title);
  const ILand* land = SelectedLand.Get();
  // A map card carries the name of the land's kingdom in place of its own title. War titles and
  // free land keep the written title, and so do ENEMY_ATTACK cards, which this test does not
  // include.
  if (card->TYPE == ActionType::MAP && land && !card->IsWarTitle() &&
      land->KingdomFamily() != KingdomFamily::FREE_LAND)
    title = KingdomFamilyExtensions::GetDisplayName(land->KingdomFamily());
  label->SetText(title);
}

// Builds rich text, a bold kingdom name in a colour derived from its map background. Without a
// colour controller the derivation starts from white, so the name still appears.
std::string ActionManager::KingdomNameTag(const ILand& land) const {
  eng::Color background{1, 1, 1, 1};
  if (const ILandColorController* colors = ILandColorController::Current())
    background = colors->GetBackgroundColor(land.KingdomFamily());
  return "<b><color=" + Utility::GetHexaCode(Utility::ChangeColor(background, -0.5f, 0.2f)) + ">" +
         KingdomFamilyExtensions::GetDisplayName(land.KingdomFamily()) + "</color></b>";
}

void ActionManager::SetQuestionDescription() {
  const ActionSO* card = SelectedAction.get();
  eng::TextLabel* label = _descriptionText.Get();
  if (!card || !label) return;
  const Character* member = SelectedCharacter.Get();
  const ILand* land = SelectedLand.Get();
  std::string text = card->Description;
  if (IsMapCard(*card) && land) {
    text = ChangeStarText(ReplaceAll(text, '_', KingdomNameTag(*land)));
  } else if (card->TYPE == ActionType::BIRTH) {
    // Birth text names the mother, whichever parent was selected: for a male member that is his
    // partner, otherwise the member herself. With no partner on record the underscore stays in the
    // text.
    const Character* mother = member && member->IsMale ? member->Partner.Get() : member;
    if (mother) text = ReplaceAll(text, '_', mother->Name);
  } else if (card->TYPE == ActionType::JOB) {
    JobManager* jobs = JobManager::RegisteredInstance();
    std::string jobTitle, jobText;
    if (jobs) {
      // Must come before SelectedJob is read, since the title, the text and later the per-second
      // rows are all taken from the offer set here. Building the question face of a job card again
      // therefore asks for new job data again.
      jobs->SetNewJobData();
      jobTitle = jobs->GetJobTitle(jobs->SelectedJob);
      jobText = jobs->GetJobDescription(jobs->SelectedJob);
    }
    if (member) jobText = ReplaceAll(jobText, '_', member->Name);
    text = "<size=120%><color=#2043F8>" + TextOf(jobOfferText) + " : " + jobTitle + "</color></size> \n\n" +
           jobText;
  } else if (card->ID == ActionSO::kUnreplacedTextId) {
    // Shown as written.
  } else {
    // The name goes in before the star pass, so a star inside a member's name would be turned into
    // the ruler's title too.
    if (member) text = ReplaceAll(text, '_', member->Name);
    text = ChangeStarText(text);
  }
  label->SetText(text);
}

// Replaces each star with the word for king or queen according to the ruler's sex. With no ruler
// found the king's word is used; with no TextManager or no text the star is dropped.
std::string ActionManager::ChangeStarText(std::string text) const {
  const FamilyTreeManager* tree = Tree();
  const Character* king = tree ? tree->GetKingCharacter() : nullptr;
  const TextManager* words = TextManager::RegisteredInstance();
  const eng::AssetRef<TextSO> word = !words                    ? nullptr
                                     : (!king || king->IsMale) ? words->KingText
                                                               : words->QueenText;
  return ReplaceAll(std::move(text), '*', TextOf(word));
}

std::string ActionManager::TextOf(const eng::AssetRef<TextSO>& text) const {
  return text ? text->Text : std::string();
}

// Rebuilds the answer buttons from scratch and wires their clicks. It also sets hasRVOption, which
// stays set through follow-up cards until the end of BuildOutcomeUI, where the analytics and the
// advertisement decision have used it.
void ActionManager::PopulateOptionButtons() {
  DestroyChildren(_optionParent.Get(), 0);
  const eng::AssetRef<ActionSO> card = SelectedAction;
  if (!card || !_optionParent) return;
  const GameData* game = Game();
  const bool tycoonActive = game && game->Tutorial && game->Tutorial->IsTycoonActive;
  std::set<std::string> usedNames;
  for (const eng::AssetRef<OptionSO>& option : card->OptionList) {
    if (!option) continue;
    // SwitchActions raises ActionLevelStage with each follow-up card, so this limits how often a
    // player can ask for another job: at stage 1 the answer is still offered, at stage 2 it is
    // left out.
    if (card->TYPE == ActionType::JOB && game && game->ActionLevelStage > 1 &&
        option->Description == OptionSO::kFindNewJob)
      continue;
    eng::AssetRef<eng::ObjectTemplate> tpl = _optionPrefab;
    if (option->IsRewarded) {
      hasRVOption = true;
      // A rewarded answer brings its own button template. If OptionObject is unset or is not a
      // template, the cast gives null and the ordinary button is used.
      if (auto rewarded = std::dynamic_pointer_cast<eng::ObjectTemplate>(option->OptionObject))
        tpl = rewarded;
    }
    if (!tpl || !tpl->IsValid()) {
      eng::Log::Error("ActionManager: the answer button template is not set.", this);
      return;
    }
    eng::SceneObject& button = eng::Instantiate(*tpl, _optionParent.Get());
    OptionHandler* handler = button.GetComponentInChildren<OptionHandler>(true);
    if (!handler) {
      eng::Log::Error("ActionManager: the answer button " + button.Name() + " has no OptionHandler.", this);
      continue;
    }
    handler->ParentAction = card;
    handler->SetOption(option);

    // On a birth card an answer without text is a name suggestion and receives a drawn name. An
    // answer with text keeps its wording and creates no child.
    const bool nameButton = card->TYPE == ActionType::BIRTH && option->Description.empty();
    if (nameButton) {
      handler->isMale = _babyIsMale;
      const NameGenerator* names = NameGenerator::RegisteredInstance();
      std::string name;
      // The loop stops at the first name not yet on the card. If every try is a repeat, the last
      // draw is kept, and inserting it into the set again changes nothing.
      for (int i = 0; i < kNameTries; ++i) {
        name = names ? FirstWord(_babyIsMale ? names->GetRandomMaleName() : names->GetRandomFemaleName())
                     : std::string(NameGenerator::kUnnamed);
        if (!usedNames.count(name)) break;
      }
      usedNames.insert(name);
      handler->SetButtonText(name);
    } else {
      handler->SetButtonText(option->Description);
    }
    if (nameButton || card->TYPE == ActionType::ADOPTION) {
      // The tree is looked up at click time instead of being captured, so a tree replaced while
      // the card is open does not leave a stale pointer behind.
      handler->OnClickEvent.Add([](const save::Ptr<NodeData>& record) {
        if (FamilyTreeManager* tree = Tree()) tree->CreateChild(record, false);
      });
    }
    // While the tycoon phase is active its own outcome list replaces the regular one, but an
    // answer without tycoon outcomes falls back to the regular list, so it is not left without
    // results.
    handler->SetOutcomeList(tycoonActive && !option->TycoonOutcomeList.empty() ? option->TycoonOutcomeList
                                                                               : option->OutcomeList);
    handler->SetActionList(option->ActionList);
    if (option->IsRewarded) continue;  // its advertisement button closes the pop-up and clicks once paid
    eng::Ref<OptionHandler> ref(handler);
    // Closing is registered ahead of the answer itself. SwitchActions and SwitchOutcome open the
    // pop-up again for the next face, and a close that ran after them would hide it. The handler
    // is held through a Ref and checked at click time because rebuilding the buttons destroys it.
    handler->AddToButtonOnClick([this] { CloseActionPopUp(); });
    handler->AddToButtonOnClick([ref] {
      if (OptionHandler* h = ref.Get()) h->OnClick();
    });
  }
}

// Adds a real member to the family tree, not just a picture, and remembers it in _createdPartner.
// The age class is set before the caller draws the portrait. Returns null without a tree, which
// AddPortrait accepts.
Character* ActionManager::CreateSpouseFor(Character& member) {
  FamilyTreeManager* tree = Tree();
  Character* spouse = tree ? tree->CreateSpouse(member, -1) : nullptr;
  if (spouse) {
    spouse->SetAgeClass();
    _createdPartner = spouse;
  }
  return spouse;
}

void ActionManager::AddPortrait(Character* character) {
  if (!character || !_peopleImagePrefab || !_peopleImagePrefab->IsValid() || !_peopleParent) return;
  eng::SceneObject& o = eng::Instantiate(*_peopleImagePrefab, _peopleParent.Get());
  if (auto* portrait = o.GetComponentInChildren<CharacterImageClickHandler>(true))
    portrait->DisplayCharacter(character);
}

// Counterpart for rulers of other kingdoms, who are drawn from their saved record and not from a
// Character in the family tree.
void ActionManager::AddPortrait(const save::Ptr<CharacterData>& data) {
  if (!data || !_peopleImagePrefab || !_peopleImagePrefab->IsValid() || !_peopleParent) return;
  eng::SceneObject& o = eng::Instantiate(*_peopleImagePrefab, _peopleParent.Get());
  if (auto* portrait = o.GetComponentInChildren<CharacterImageClickHandler>(true))
    portrait->DisplayCharacter(data);
}

void ActionManager::PopulateCharacterPortraits() {
  DestroyChildren(_peopleParent.Get(), 0);
  const ActionSO* card = SelectedAction.get();
  if (!card) return;
  Character* member = SelectedCharacter.Get();
  const GameData* game = Game();
  const MapData* map = game ? game->Map.get() : nullptr;
  switch (card->TYPE) {
    case ActionType::MARRIAGE:
      AddPortrait(member);
      // The spouse appears once a positive answer is selected. A partner already on record is
      // reused, and only a member without one gets a new spouse, so this drawing step can change
      // the family.
      if (member && SelectedOption && SelectedOption->IsPositive) {
        Character* partner = member->Partner.Get();
        AddPortrait(partner ? partner : CreateSpouseFor(*member));
      }
      break;
    case ActionType::BIRTH:
      AddPortrait(member);
      if (member) AddPortrait(member->Partner.Get());
      break;
    case ActionType::MAP:
    case ActionType::ENEMY_ATTACK: {
      AddPortrait(Tree() ? Tree()->GetKingCharacter() : nullptr);
      const ILand* land = SelectedLand.Get();
      // The family's own king has just been added from the tree, so a DERADUR land adds no second
      // portrait, and free land has no king to show.
      if (land && map && land->KingdomFamily() != KingdomFamily::DERADUR &&
          land->KingdomFamily() != KingdomFamily::FREE_LAND)
        AddPortrait(map->GetKingData(land->KingdomFamily()));
      break;
    }
    case ActionType::TYCOON_START:
      if (map) AddPortrait(map->GetKingData(KingdomFamily::BRIGHTWIND));
      break;
    default:
      AddPortrait(member);
      break;
  }
}

// Shows a change as "previous >> current" and hides the row when the two differ by less than 0.01:
// 4 to 4.005 shows nothing. A fall such as 5 to 3 paints both numbers red. On a rise each number
// is coloured by its own sign, so -2 to 4 is red, then green.
void ActionManager::SetPerSecRow(eng::SceneObject* row, eng::TextLabel* text, double previous, double current,
                                 const std::string& unit) {
  if (!row) return;
  if (std::abs(current - previous) < 0.01) {
    row->SetActive(false);
    return;
  }
  row->SetActive(true);
  if (!text) return;
  const auto colored = [&](double v) {
    const std::string& c = current < previous || v < 0 ? _redColorCode : _greenColorCode;
    return "<color=" + c + ">" + Utility::FormatCashDoubleDigit(v) + unit + "</color>";
  };
  text->SetText(colored(previous) + "  >>  " + colored(current));
}

// On the question face only a job card shows numbers, previewing the offer against the member's
// present yield: income 3 with an addition of 2 reads 3 >> 5. Without an offer both sides are
// equal, and SetPerSecRow hides the rows.
void ActionManager::SetQuestionAreas() {
  const ActionSO* card = SelectedAction.get();
  const bool job = card && card->TYPE == ActionType::JOB;
  SetShown(_statsArea, false);
  SetShown(_persecArea, job);
  if (!job) return;
  Character* member = SelectedCharacter.Get();
  const JobManager* jobs = JobManager::RegisteredInstance();
  const save::Ptr<Job> offer = jobs ? jobs->SelectedJob : nullptr;
  const double income = member ? MemberEconomy::Income(*member) : 0;
  const double population = member ? MemberEconomy::Population(*member) : 0;
  SetPerSecRow(_incomePerSec.Get(), _incomePerSecText.Get(), income,
               income + (offer ? offer->IncomeAddition : 0), "$/s");
  SetPerSecRow(_populationPerSec.Get(), _populationPerSecText.Get(), population,
               population + (offer ? offer->PopulationAddition : 0), "/s");
}

void ActionManager::SetBackground() {
  eng::Image* bg = _actionBG.Get();
  if (!bg) return;
  const ActionSO* card = SelectedAction.get();
  const ActionType type = card ? card->TYPE : ActionType::ECONOMY;
  bg->SetSprite(type == ActionType::DEATH          ? _actionDeathSprite
                : type == ActionType::TYCOON_START ? _actionTycoonOnboardingSprite
                                                   : _actionNormalSprite);
}

void ActionManager::SetBadges() {
  const ActionSO* card = SelectedAction.get();
  if (!card) return;
  const auto showWar = [this](bool shown) {
    if (eng::Image* right = _warIconImageRigth.Get()) right->Owner().SetActive(shown);
    if (eng::Image* left = _warIconImageLeft.Get()) left->Owner().SetActive(shown);
  };
  // A war title takes precedence over the card type. The early return means that even an
  // ENEMY_ATTACK card, which would otherwise show the dice, has only the war icons here.
  if (card->IsWarTitle()) {
    showWar(true);
    SetShown(_kingdomIcon, false);
    SetShown(_diceIcon, false);
    return;
  }
  showWar(false);
  SetShown(_diceIcon, false);
  switch (card->TYPE) {
    case ActionType::WARLOST:
    case ActionType::ENEMY_ATTACK:
    case ActionType::DICE:
      SetShown(_diceIcon, true);
      SetShown(_kingdomIcon, false);
      break;
    case ActionType::WARLOSTHARD:
      if (eng::Image* image = _kingdomIconImage.Get()) image->SetSprite(_kingdomAttackSprite);
      break;
    case ActionType::MAP:
      if (eng::Image* image = _kingdomIconImage.Get()) image->SetSprite(_kingdomSprite);
      break;
    default:
      SetShown(_kingdomIcon, false);
      break;
  }
}

// Snapshot of the DERADUR totals, taken as a face is built. The result face overwrites the one
// from the question face, so the saved numbers belong to the latest face.
void ActionManager::SaveResourceData() {
  SavedMoney = ResourceData::GetTotalMoney(KingdomFamily::DERADUR);
  SavedPopulation = ResourceData::GetTotalPopulation(KingdomFamily::DERADUR);
}

// ---- opening and closing ----

void ActionManager::CharacterSelectionEffect() {
  if (InState(GameStates::TREE_VIEW)) {
    if (Character* member = SelectedCharacter.Get(); member && !eng::tw::IsTweening(member->GetTransform())) {
      eng::tw::Scale(member->GetTransform(), 1.1f, 0.25f).SetLoops(2, eng::LoopType::Yoyo);
    }
  } else if (InState(GameStates::MAP_VIEW)) {
    if (ILand* land = SelectedLand.Get()) {
      eng::Transform& point = land->GetEffectTransform();
      // The target is computed from the present scale, so a pulse must not start during another
      // one: a point at rest at 2 grows to 2.2, but one caught at 2.2 would be sent to 2.42.
      if (!eng::tw::IsTweening(point))
        eng::tw::Scale(point, 1.1f * point.LocalScale().x, 0.25f).SetLoops(2, eng::LoopType::Yoyo);
    }
  }
  eng::tw::After(
      *this, kPopUpDelay, [this] { ShowActionPopUp(); }, eng::TimeMode::Scaled);
}

void ActionManager::ShowActionPopUp() {
  if (auto* audio = Vorlund::Audio::AudioManager::RegisteredInstance()) audio->Play("PopUp");
  // The -1 stands for no answer chosen yet, the same value SelectedOptionIndex returns when it
  // finds none.
  SendLevelEvent(SelectedAction, "start", -1);
  OpenActionPopUp();
  if (Camera.AllowCameraMove) Camera.AllowCameraMove();
  OnActionPopUpSequenceEnd->Raise();
}

// The text is set while the pop-up may still be hidden, so the object is activated first and the
// layout refreshed before lines are counted. Otherwise the box height could come from the previous
// text. The width is left as it was.
void ActionManager::OpenActionPopUp() {
  if (eng::SceneObject* popUp = _actionPopUpObject.Get()) popUp->SetActive(true);
  eng::TextLabel* description = _descriptionText.Get();
  if (!description || !description->Owner().ActiveInHierarchy()) return;
  description->UpdateLayout();
  if (auto* rect = dynamic_cast<eng::RectTransform*>(&description->GetTransform()))
    rect->SetSizeDelta(
        {rect->SizeDelta().x, static_cast<float>(description->LineCount()) * kDescriptionLineHeight});
}

bool ActionManager::IsPopUpOpen() const {
  const eng::SceneObject* popUp = _actionPopUpObject.Get();
  return popUp && popUp->ActiveInHierarchy();
}

// Runs between an answer and its result as well as after the final OK, so listeners of
// OnActionPopUpClosed must not take it as the end of the whole card.
void ActionManager::CloseActionPopUp() {
  SetShown(_switchObject, false);
  SetShown(_actionPopUpObject, false);
  ResourceTutorialCheck();
  OnActionPopUpClosed->Raise();
}

// Starts the resource tutorial once the pop-up has really gone: a short wait, a check that it
// stayed closed, then a further second before the tutorial is raised.
void ActionManager::ResourceTutorialCheck() {
  const GameData* game = Game();
  if (!game || !game->Tutorial || game->Tutorial->IsResourceTutorialCompleted) return;
  eng::tw::After(
      *this, 0.1f,
      [this] {
        // Answer buttons close the pop-up just before the next face opens. After 0.1 seconds a
        // follow-up or result face is visible again, and the tutorial then waits for a later
        // close.
        if (IsPopUpOpen()) return;
        eng::tw::After(
            *this, 1.0f,
            [] {
              GameData* g = Game();
              // Several closes can leave more than one timer pending, so completion is checked
              // again here and the flag is set before raising; a second timer then finds it set
              // and stops. The save is fetched anew because it may have been replaced during the
              // wait.
              if (!g || !g->Tutorial || g->Tutorial->IsResourceTutorialCompleted) return;
              g->Tutorial->IsResourceTutorialCompleted = true;
              if (IResourceTutorialManager* tutorial = IResourceTutorialManager::Current())
                tutorial->RaiseTutorial();
            },
            eng::TimeMode::Scaled);
      },
      eng::TimeMode::Scaled);
}

// Gives the position in OptionList, not among the visible buttons: empty entries and a left-out
// job answer still count. Returns -1 when nothing is selected or the selected answer belongs to
// another card.
int ActionManager::SelectedOptionIndex() const {
  const ActionSO* card = SelectedAction.get();
  if (!card || !SelectedOption) return -1;
  for (std::size_t i = 0; i < card->OptionList.size(); ++i)
    if (card->OptionList[i] == SelectedOption) return static_cast<int>(i);
  return -1;
}

void ActionManager::SendLevelEvent(const eng::AssetRef<ActionSO>& action, const char* status, int selection) {
  if (!action) return;
  if (IEventManager* events = IEventManager::Current()) events->SendLevelEvent(action->ID, status, selection);
}

// ---- follow-up and result ----

void ActionManager::SwitchActions(const eng::AssetRef<ActionSO>& action) {
  SendLevelEvent(SelectedAction, "end", SelectedOptionIndex());
  if (GameData* game = Game()) ++game->ActionLevelStage;
  SelectedAction = action;
  if (!PrepareActionUI()) return;
  OpenActionPopUp();
  SendLevelEvent(action, "start", -1);
}

// An empty description makes BuildOutcomeUI use the outcome's own text. Opening comes after
// building so that the box is measured with the result text in it.
void ActionManager::SwitchOutcome(const eng::AssetRef<OutcomeSO>& outcome) {
  BuildOutcomeUI(outcome, std::string());
  OpenActionPopUp();
  SendLevelEvent(SelectedAction, "end", SelectedOptionIndex());
}

// Fills the result face, reached from an answer through SwitchOutcome or from a card without
// answers through PrepareActionUI. Both the outcome and SelectedAction must be set; the steps
// below dereference them, so either one missing ends the method before anything is changed.
void ActionManager::BuildOutcomeUI(const eng::AssetRef<OutcomeSO>& selectedOutcome,
                                   const std::string& description) {
  if (!selectedOutcome) {
    eng::Log::Warning(
        "BuildOutcomeUI failed because the 'selectedOutcome' parameter was null. Check the code that calls "
        "SwitchOutcome.",
        this);
    return;
  }
  if (!SelectedAction) {
    eng::Log::Warning(
        "BuildOutcomeUI failed because 'SelectedAction' is null. An action must be selected before its "
        "outcome "
        "can be displayed.",
        this);
    return;
  }
  const OutcomeSO& outcome = *selectedOutcome;
  ClearDescriptionRows();
  SetTitle();
  CreateAcceptOutcomeButton(selectedOutcome);
  FormatAndSetOutcomeDescription(description.empty() ? outcome.Description : description);
  SendPopupEvent(outcome);
  DisplayOutcomeStatChanges(outcome);
  // The noted amount serves one result face. It is cleared only after the analytics event and the
  // value rows have read it, so that both report the same figure and a later card cannot pick it
  // up.
  _appliedHappiness.reset();
  PopulateCharacterPortraits();
  ProcessLoanOutcome(outcome);
  SetBackground();
  SetBadges();
  SaveResourceData();
  if (IMissionManager* missions = IMissionManager::Current()) missions->CheckMissionProgress(true);

  // A card that opens directly on its result may have no selected answer. The face is complete at
  // this point; what follows is analytics and advertising that depend on the answer.
  if (!SelectedOption) {
    eng::Log::Warning("BuildOutcomeUI failed: SelectedOption is null.", this);
    return;
  }
  if (!GameStateManager::Instance()) {
    eng::Log::Warning("BuildOutcomeUI failed: GameStateManager.Instance is null.", this);
    return;
  }
  if (IQuillonEventManager* publisher = IQuillonEventManager::Current())
    publisher->SendCollectEvent("popup_question", "pop_up", "none", "none", "pop_up", 0,
                                static_cast<int>(outcome.GetIncomeChangeAmount()));
  // An interstitial is tried only when a rewarded answer was on offer and the player chose another
  // one, so whoever picked the rewarded answer gets no second advertisement.
  if (hasRVOption && !SelectedOption->IsRewarded)
    if (IInterstitialAdsManager* ads = IInterstitialAdsManager::Current())
      ads->TryWatchInterstitialAd("action_event");
  if (*GlobalVariables::isAttackAction)
    if (IQuillonEventManager* publisher = IQuillonEventManager::Current()) {
      const ILand* land = SelectedLand.Get();
      publisher->SendLandActionEvent(land ? land->LandID() : 0, SelectedOption->IsRewarded,
                                     SelectedOption->IsPositive);
    }
  // Cleared last, because SendPopupEvent and the interstitial test above both read it.
  hasRVOption = false;
}

// Replaces the answers with a single OK button. SelectedAction must not be null, which
// BuildOutcomeUI has checked. SelectedOutcome is stored here because RaiseEmoji reads it when OK
// is clicked.
void ActionManager::CreateAcceptOutcomeButton(const eng::AssetRef<OutcomeSO>& outcome) {
  DestroyChildren(_optionParent.Get(), 0);
  SelectedOutcome = outcome;
  if (!_optionPrefab || !_optionPrefab->IsValid() || !_optionParent) {
    eng::Log::Error("ActionManager: the answer button template is not set.", this);
    return;
  }
  eng::SceneObject& button = eng::Instantiate(*_optionPrefab, _optionParent.Get());
  OptionHandler* handler = button.GetComponentInChildren<OptionHandler>(true);
  if (!handler) {
    eng::Log::Error("ActionManager: the answer button " + button.Name() + " has no OptionHandler.", this);
    return;
  }
  handler->SelectedOutcome = outcome;
  handler->ParentAction = SelectedAction;
  // The button gets no option and empty lists, so it carries just the outcome already decided and
  // offers nothing further to choose from.
  handler->SetOption(nullptr);
  handler->SetOutcomeList({});
  handler->SetActionList({});
  const TextManager* words = TextManager::RegisteredInstance();
  // An enemy attack answered with the rewarded option gets the GreatText caption; other results,
  // or a missing text, show a plain "OK".
  const bool great =
      SelectedAction->TYPE == ActionType::ENEMY_ATTACK && SelectedOption && SelectedOption->IsRewarded;
  if (eng::TextLabel* label = handler->_buttonText.Get())
    label->SetText(great && words && words->GreatText ? words->GreatText->Text : std::string("OK"));
  if (eng::TextLabel* chance = handler->_chanceText.Get()) chance->Owner().SetActive(false);

  eng::Ref<OptionHandler> ref(handler);
  // The listeners are added with closing first, then the handler's own click, and only afterwards
  // time, emoji and tutorials, so these last steps are registered to follow the handler's work.
  handler->AddToButtonOnClick([this] { CloseActionPopUp(); });
  handler->AddToButtonOnClick([ref] {
    if (OptionHandler* h = ref.Get()) h->OnClick();
  });
  handler->AddToButtonOnClick([this] { ResumeGameTime(); });
  handler->AddToButtonOnClick([this] { RaiseEmoji(); });
  handler->AddToButtonOnClick([this] { CheckForPostActionTutorials(); });
  AddOutcomeEventsToHandler(*handler, outcome);
  // With answers on the card there was an answer button to go through before this face. A card
  // without them has OK as its only button, so the effect is attached here.
  if (!SelectedAction->HasOption()) handler->AddOutcomeEffect(outcome);
}

void ActionManager::AddOutcomeEventsToHandler(OptionHandler& handler,
                                              const eng::AssetRef<OutcomeSO>& outcome) {
  if (!outcome) {
    eng::Log::Warning("selectedOutcome is null in AddOutcomeEventsToHandler.", this);
    return;
  }
  // The lambda holds its own reference to the outcome, which keeps it alive until the click even
  // if SelectedOutcome has moved on.
  handler.AddToButtonOnClick([outcome] { outcome->InvokeOnClick(); });
}

void ActionManager::FormatAndSetOutcomeDescription(const std::string& text) {
  if (eng::VerticalLayoutGroup* layout = _descriptionVerticalLayout.Get()) layout->spacing = kOutcomeSpacing;
  eng::TextLabel* label = _descriptionText.Get();
  const ActionSO* card = SelectedAction.get();
  if (!label || !card) return;
  const Character* member = SelectedCharacter.Get();
  const ILand* land = SelectedLand.Get();
  std::string out = text;
  if (card->TYPE == ActionType::MAP && land) {
    label->SetText(ReplaceAll(out, '_', KingdomNameTag(*land)));
    return;
  }
  if (!member) {
    label->SetText(ChangeStarText(out));
    return;
  }
  if (card->TYPE == ActionType::BIRTH) {
    // Children hang on the node of the member born into the family, so for someone who married in
    // the lookup goes through the partner.
    const Character* blood = member->IsPartner ? member->Partner.Get() : member;
    const Node* node = blood ? blood->_node.Get() : nullptr;
    // The last child on the node is taken as the newborn, so the child must already have been
    // created when this face is built. Otherwise an elder sibling's name would appear in the text.
    if (SelectedOption && SelectedOption->IsPositive && node && !node->Children.empty())
      if (const Node* last = node->Children.back().Get())
        if (const Character* child = last->GetComponent<Character>()) out = ReplaceAll(out, '_', child->Name);
  } else {
    out = ReplaceAll(out, '_', member->Name);
  }
  label->SetText(ChangeStarText(out));
}

// Has to run before BuildOutcomeUI clears hasRVOption and the noted happiness, as it reports both.
// The casts to int cut off fractions: a change of 12.9 is sent as 12.
void ActionManager::SendPopupEvent(const OutcomeSO& outcome) {
  IQuillonEventManager* publisher = IQuillonEventManager::Current();
  const ActionSO* card = SelectedAction.get();
  if (!publisher || !card) return;
  PopupEventData data;
  data.quesion_id = std::to_string(card->ID);
  data.triggered_by = std::string(ActionTypeName(card->TYPE));
  data.rv_option = SelectedOption ? hasRVOption : false;
  data.rv_watch = SelectedOption && SelectedOption->IsRewarded;
  data.new_member = card->TYPE == ActionType::ADOPTION || card->TYPE == ActionType::BIRTH;
  data.new_king = card->TYPE == ActionType::DEATH;
  data.king_died = card->TYPE == ActionType::DEATH;
  data.new_marriage = card->TYPE == ActionType::MARRIAGE;
  data.hc = static_cast<int>(outcome.GetIncomeChangeAmount());
  data.soft_a = static_cast<int>(outcome.GetPopulationChangeAmount());
  data.soft_d = outcome.DiceRoll_High;
  data.soft_g = ShownHappinessChange(outcome);
  publisher->SendPopupEvent(data);
}

// Keeps the outcome's address purely as an identity to compare with. To have any effect it must be
// called before the result face for that same outcome is built.
void ActionManager::NoteAppliedHappiness(const OutcomeSO& outcome, int amount) {
  _appliedHappiness = AppliedHappiness{&outcome, amount};
}

int ActionManager::ShownHappinessChange(const OutcomeSO& outcome) const {
  // The amount depends on the kingdom's happiness, which applying it has just
  // changed: the face shows what was applied, not a second reckoning.
  if (_appliedHappiness && _appliedHappiness->outcome == &outcome) return _appliedHappiness->amount;
  // Reached when no amount was noted for this very outcome object; the change is then worked out
  // from the kingdom's present state.
  return outcome.GetHappinessChangeAmount(false);
}

void ActionManager::AddValueRow(int icon, const std::string& value, const std::string& title, double change,
                                const std::string& unit) {
  if (!_valuePrefab || !_valuePrefab->IsValid() || !_descriptionTextTransform) return;
  eng::SceneObject& o = eng::Instantiate(*_valuePrefab, _descriptionTextTransform.Get());
  ValueChangeHandler* row = o.GetComponentInChildren<ValueChangeHandler>(true);
  if (!row) return;
  // An index outside the icon list is skipped, leaving the row with the icon of its template, so a
  // short list does not break the face.
  if (icon >= 0 && icon < static_cast<int>(_actionIcons.size()))
    row->SetIcon(_actionIcons[static_cast<std::size_t>(icon)]);
  row->SetValue(value);
  row->SetTitle(title);
  const std::string changeText = "<color=" + (change >= 0 ? _greenColorCode : _redColorCode) + ">" +
                                 (change >= 0 ? "+" : "") + Utility::FormatCash(change) + unit + "</color>";
  row->SetDescription(changeText);
}

// Adds one row per total that changed, then fills either the member's stat and per-second lines
// or, for map cards, the land's relation and per-second lines. Totals are read at this moment, so
// the rows show the kingdom as it stands when the face is built.
void ActionManager::DisplayOutcomeStatChanges(const OutcomeSO& outcome) {
  const auto valueText = [](double v, const std::string& prefix) {
    return "<color=" + std::string(v < 0 ? "#C32517" : "#0E9C1D") + ">" + prefix + Utility::FormatCash(v) +
           "</color>";
  };
  const ActionSO* card = SelectedAction.get();
  if (outcome.DiceRoll_High != 0) {
    IDiceRollCounter* dice = IDiceRollCounter::Current();
    AddValueRow(6, valueText(dice ? dice->RollCount() : 0, ""), TextOf(totalDiceText) + " ",
                outcome.DiceRoll_High, " " + TextOf(diceText));
  }
  const double moneyChange = outcome.GetIncomeChangeAmount();
  if (moneyChange != 0)
    AddValueRow(0, valueText(ResourceData::GetTotalMoney(KingdomFamily::DERADUR), "$"),
                TextOf(totalMoney) + " ", moneyChange, "$ " + TextOf(money));
  const double populationChange = outcome.GetPopulationChangeAmount();
  if (populationChange != 0)
    AddValueRow(1, valueText(ResourceData::GetTotalPopulation(KingdomFamily::DERADUR), ""),
                TextOf(totalPopulation) + " ", populationChange, " " + TextOf(population));
  const int happinessChange = ShownHappinessChange(outcome);
  if (happinessChange != 0)
    AddValueRow(2, valueText(ResourceData::GetTotalHappiness(KingdomFamily::DERADUR), ""),
                TextOf(totalHappiness) + " : ", happinessChange, " " + TextOf(happiness));

  Character* member = SelectedCharacter.Get();
  if (card && !IsMapCard(*card)) {
    if (member) {
      if (StatLineHandler* line = _militaryStatLine.Get())
        line->SetData(member->MilitaryPower, outcome.MilitaryPowerChange);
      if (StatLineHandler* line = _influenceStatLine.Get())
        line->SetData(member->InfluencePower, outcome.InfluencePowerChange);
      if (StatLineHandler* line = _iqStatLine.Get()) line->SetData(member->IQPower, outcome.IQPowerChange);
    }
    const bool hasIncome = member && MemberEconomy::HasIncome(*member) && outcome.GeneratorIncomeChange != 0;
    const bool hasPopulation =
        member && MemberEconomy::HasPopulation(*member) && outcome.GeneratorPopulationChange != 0;
    // The present income is taken as the value after the change, and the earlier one is worked
    // back from it: 12 now with a change of 5 reads 7 >> 12. Members without income, or outcomes
    // that leave it alone, hide the row.
    if (hasIncome) {
      const double now = MemberEconomy::Income(*member);
      SetPerSecRow(_incomePerSec.Get(), _incomePerSecText.Get(), now - outcome.GeneratorIncomeChange, now,
                   "$/s");
    } else {
      SetShown(_incomePerSec, false);
    }
    if (hasPopulation) {
      const double now = MemberEconomy::Population(*member);
      SetPerSecRow(_populationPerSec.Get(), _populationPerSecText.Get(),
                   now - outcome.GeneratorPopulationChange, now, "/s");
    } else {
      SetShown(_populationPerSec, false);
    }
  } else if (card) {
    ILand* land = SelectedLand.Get();
    const GameData* game = Game();
    // The relation line needs a foreign kingdom, so DERADUR and free land are left out. It is also
    // omitted on the kLandAttackSuccessId card when IsSingleLand holds for the land's kingdom.
    if (land && outcome.RelationChange != 0 && land->KingdomFamily() != KingdomFamily::DERADUR &&
        land->KingdomFamily() != KingdomFamily::FREE_LAND && game && game->Map &&
        !(card->ID == ActionSO::kLandAttackSuccessId && game->Map->IsSingleLand(land->KingdomFamily())) &&
        _relationPrefab && _relationPrefab->IsValid() && _descriptionTextTransform) {
      eng::SceneObject& o = eng::Instantiate(*_relationPrefab, _descriptionTextTransform.Get());
      if (auto* line = o.GetComponentInChildren<StatLineHandler>(true))
        line->SetData(game->Map->GetKingdomRelation(land->KingdomFamily()), outcome.RelationChange);
    }
    const save::Ptr<LandData> data = land ? land->GetLandData() : nullptr;
    if (data) {
      const double income = data->GetLandIncomePerSec();
      const double people = data->GetLandPopulationPerSec();
      SetPerSecRow(_incomePerSec.Get(), _incomePerSecText.Get(), income - outcome.GetBaseIncomeChange(),
                   income, "/s");
      SetPerSecRow(_populationPerSec.Get(), _populationPerSecText.Get(),
                   people - outcome.GetBasePopulationChange(), people, "/s");
    } else {
      SetShown(_incomePerSec, false);
      SetShown(_populationPerSec, false);
    }
  }
  const bool statsChanged =
      outcome.IQPowerChange != 0 || outcome.InfluencePowerChange != 0 || outcome.MilitaryPowerChange != 0;
  const bool othersChanged = outcome.IncomeChange != 0 || outcome.PopulationChange != 0 ||
                             outcome.HappinessChange != 0 || outcome.RelationChange != 0 ||
                             outcome.BaseIncomeChange != 0 || outcome.BasePopulationChange != 0;
  // The stat lines appear only when nothing in othersChanged moved. The generator changes are not
  // part of that test, so an outcome that alters stats and a member's yield can show both areas.
  SetShown(_statsArea, statsChanged && !othersChanged);
  SetShown(_persecArea, outcome.GeneratorIncomeChange != 0 || outcome.GeneratorPopulationChange != 0 ||
                            outcome.GetBaseIncomeChange() != 0 || outcome.GetBasePopulationChange() != 0);
}

// Recognises a loan by the card title, compared without regard to case, and reads the term from
// the first character of the answer: "3 years" gives 3. Changing that title or wording therefore
// affects the logic, and the term must be a single digit.
void ActionManager::ProcessLoanOutcome(const OutcomeSO& outcome) {
  const ActionSO* card = SelectedAction.get();
  GameData* game = Game();
  if (!card || !SelectedOption || !game || !game->Resource || !game->Time) return;
  std::string title = card->Title;
  // The cast to unsigned char is required: tolower is undefined for negative values, which plain
  // char can hold for non-ASCII letters.
  for (char& c : title) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string& answer = SelectedOption->Description;
  if (title != "loan" || answer.empty() || !std::isdigit(static_cast<unsigned char>(answer[0]))) return;
  const int years = answer[0] - '0';
  // The term counts from the current game date, and the amount stored is the outcome's own money
  // change, so the loan record matches the figure shown on the result face.
  game->Resource->LoanEndData = game->Time->CurrentDate.AddYears(years);
  game->Resource->LoanAmount = outcome.GetIncomeChangeAmount();
}

// ---- after OK ----

void ActionManager::ResumeGameTime() {
  if (!InState(GameStates::TREE_VIEW)) return;
  if (TimeManager* time = TimeManager::RegisteredInstance()) time->PlayTime();
}

// Relies on SelectedOutcome as set by CreateAcceptOutcomeButton. An outcome without an emoji, or a
// member no longer present, simply shows nothing.
void ActionManager::RaiseEmoji() {
  if (!InState(GameStates::TREE_VIEW)) return;
  Character* member = SelectedCharacter.Get();
  if (!member || !SelectedOutcome || SelectedOutcome->Emoji.empty()) return;
  if (auto* emoji = member->GetComponentInChildren<CharacterEmojiHandler>(true))
    emoji->ShowEmoji(std::make_shared<eng::Sprite>(SelectedOutcome->Emoji));
}

// Runs on each OK click and tests the three flags independently, so one click can trigger several
// steps. The flags are only read here; as long as they keep their values, the same calls repeat on
// the next OK.
void ActionManager::CheckForPostActionTutorials() {
  GameData* game = Game();
  if (!game || !game->Tutorial) return;
  TutorialData& tutorial = *game->Tutorial;
  if (!tutorial.MapLookTutorial)
    if (IMapTutorialManager* maps = IMapTutorialManager::Current()) maps->ActivateMapLookTutorial();
  if (!tutorial.IsMapTycoonActivationTutorialCompleted)
    if (ITycoonSubStepHolder* steps = ITycoonSubStepHolder::Current()) steps->OnLandOwnerChanged(0);
  if (tutorial.CanMapMissionActivation) {
    // Places the counter 1.5 below the threshold whatever it held before: a threshold of 60 gives
    // 58.5.
    _mapTimeCounter = _eventRaiseThreshold - 1.5f;
    if (ITycoonSubStepHolder* steps = ITycoonSubStepHolder::Current()) steps->StartMissionActivationStep();
  }
}
