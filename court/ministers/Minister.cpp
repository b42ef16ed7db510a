/*
 * Drives a post through its Locked, Empty and Assigned states and keeps the saved holder, the
 * displayed member and the member's bonuses in step. OnDataLoaded rebuilds all this from the save,
 * while a pick on the selection panel goes through AddMinisterEffect to AssignMinister. The shared
 * effects act on SelectedCharacter, but the derived posts compute their amounts from
 * MinisterSaveData. Both must therefore be set before ApplyAssignEffects runs. RemoveMinister is
 * the common way out for firing, death and a holder that cannot be found.
 */
#include "court/ministers/Minister.h"

#include "core/neighbours/IEventManager.h"
#include "core/neighbours/IIncomeGenerator.h"
#include "core/neighbours/IPopulationGenerator.h"
#include "core/save/GameData.h"
#include "core/save/Job.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "court/family/Character.h"
#include "court/family/CharacterTitleHandler.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/FamilyTreeSaveLoad.h"
#include "court/family/Node.h"
#include "court/selection/CharacterSelectionCanvasHandler.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/FrameClock.h"
#include "engine/tween/Tw.h"

namespace {

void Write(const eng::Ref<eng::TextLabel>& label, const std::string& text) {
  if (eng::TextLabel* l = label.Get()) l->SetText(text);
}

GameData* Game() {
  return GlobalVariables::GameData.Get().get();
}

// One frame later (a delayed call of the current frame's duration).
template <class Fn>
void NextFrame(eng::Component& owner, Fn fn) {
  eng::tw::After(owner, eng::Engine::Current().Clock().DeltaTime(), std::move(fn), eng::TimeMode::Scaled);
}

void SendMinisterEvent(MinisterType type) {
  // Without a registered event manager the event is dropped.
  if (IEventManager* events = IEventManager::Current())
    events->SendMinisterEvent(std::string(MinisterTypeName(type)));
}

}  // namespace

// The state objects live as long as the post, so currentState can be compared by address. The
// leading :: is needed because the scene object fields LockedState, EmptyState and AssignedState
// hide the class names.
Minister::Minister()
    : locked_(std::make_unique<::LockedState>(*this)),
      empty_(std::make_unique<::EmptyState>(*this)),
      assigned_(std::make_unique<::AssignedState>(*this)) {}

Minister::~Minister() = default;

void Minister::OnEnable() {
  NextFrame(*this, [this] { OnDataLoaded(); });
}

void Minister::OnDataLoaded() {
  if (!IsUnlocked()) {
    SetLockText();
    SetState(locked_.get());
    return;
  }
  const save::Ptr<NodeData> holder = MinisterSaveData();
  if (!holder) {
    SetState(empty_.get());
    return;
  }
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  // A missing tree, an unknown ID and a node without a Character all end as a null member and
  // vacate the post below, so the family tree has to be built before this runs.
  const Node* node = tree ? tree->GetNodeFromId(holder->ID) : nullptr;
  Character* member = node ? node->GetComponent<Character>() : nullptr;
  // Stored even for a dead member, because RemoveMinister strips the effects from whoever is
  // selected here.
  SelectedCharacter = member;
  if (member && !member->IsDead) {
    SetState(assigned_.get());
    // Has to precede the effects, which are applied to the member it selects.
    DisplayMinister(*member);
    ApplyAssignEffects();
  } else {
    RemoveMinister();
  }
}

void Minister::RemoveMinister() {
  if (SelectedCharacter.Get()) ApplyRemoveEffects();
  SetMinisterSaveData(nullptr);
  // Tested before SetState below, which would make the post look Empty already. On a first load
  // currentState is still null, so vacating a dead holder then counts as a firing too.
  if (currentState != empty_.get()) {
    if (GameData* game = Game()) ++game->MinisterFired;
    SendMinisterEvent(MinisterType());
  }
  SetState(empty_.get());
  NextFrame(*this, [] { OnMinisterRemove->Raise(); });
}

bool Minister::IsUnassigned() const {
  return currentState == empty_.get();
}

void Minister::AssignMinister(Character& character) {
  // Selects the member first, since ApplyPostEffects reads SelectedCharacter and not this
  // parameter.
  DisplayMinister(character);
  const FamilyTreeSaveLoad* saves = FamilyTreeSaveLoad::RegisteredInstance();
  // Takes the record from the family's save data when that is registered, otherwise the member's
  // own. It must be stored before ApplyAssignEffects, which computes the additions from it.
  SetMinisterSaveData(saves ? saves->GetNodeDataById(character.GetID()) : character.GetNodeData());
  ApplyAssignEffects();
  if (GameData* game = Game()) ++game->MinisterAssigned;
  SendMinisterEvent(MinisterType());
  NextFrame(*this, [] { OnMinisterAdded->Raise(); });
}

void Minister::OnAssignedButtonClicked() {
  CharacterSelectionCanvasHandler* panel = _characterSelectionCanvasHandler.Get();
  if (!panel) return;
  panel->ActivateSelection();
  panel->CreateFamilyListForMinister();
  // The event is static and shared by all posts, so this one listens just for the pick it asked
  // for.
  CharacterSelectionCanvasHandler::OnDataHandlerClick->Add<&Minister::AddMinisterEffect>(this);
}

void Minister::AddMinisterEffect() {
  // Unsubscribes before any check, so a click without a selected member also ends the wait. Left
  // in place, a later pick made for another post would fill this one too.
  CharacterSelectionCanvasHandler::OnDataHandlerClick->Remove<&Minister::AddMinisterEffect>(this);
  const CharacterSelectionCanvasHandler* panel = _characterSelectionCanvasHandler.Get();
  Character* picked = panel ? panel->SelectedCharacter() : nullptr;
  if (!picked) return;
  SetState(assigned_.get());
  AssignMinister(*picked);
}

void Minister::OnFirePanelOpened() {
  if (eng::Button* fire = FireMinisterButton.Get()) {
    // Cleared first so that reopening the panel does not stack listeners; one press then vacates
    // the post once.
    fire->OnClick.RemoveAllListeners();
    fire->OnClick.AddListener([this] { CloseFireButtonObject(); });
    fire->OnClick.AddListener([this] { RemoveMinister(); });
  }
  Write(FireMinisterDescription, "Are you sure about firing " + MinisterTitleName() + "?");
}

void Minister::DisplayMinister(Character& character) {
  SelectedCharacter = &character;
  if (eng::Image* icon = Icon.Get()) icon->SetSprite(character.GetIcon());
  if (eng::Image* bg = IconBG.Get()) bg->SetColor(character.GetBGColor());
  Write(NameText, character.Name);
  Write(AgeText, std::to_string(character.Age));
  Write(IQText, std::to_string(character.IQPower));
  Write(InfluenceText, std::to_string(character.InfluencePower));
  Write(MilitaryText, std::to_string(character.MilitaryPower));
}

void Minister::SetState(MinisterState* newState) {
  // Null is accepted on either side, as on the first call. Setting the current state again still
  // runs its OnExit and OnEnter.
  if (currentState) currentState->OnExit();
  currentState = newState;
  if (currentState) currentState->OnEnter();
}

void Minister::SetLockText() {
  eng::TextLabel* label = LockedDescriptionText();
  if (!label) {
    eng::Log::Error("The locked description text of " + Owner().Name() + " is not assigned");
    return;
  }
  if (*GlobalVariables::PrestigeLevel > 1)
    label->SetText("Reach <color=green>" + Utility::FormatCash(UnlockLimit()) +
                   "</color><color=orange> Population</color> to unlock");
  else
    label->SetText("Reach <color=orange>Prestige 2</color> to unlock");
}

void Minister::CloseFireButtonObject() {
  if (eng::SceneObject* panel = FirePanel.Get()) panel->SetActive(false);
}

void Minister::OnMinisterDead() {
  RemoveMinister();
}

// A null addition pointer means the post does not feed that source and leaves it alone, whereas a
// pointer to 0 would write 0.
void Minister::ApplyPostEffects(TitleType badge, const std::string& additionText, const int* incomeAddition,
                                const int* populationAddition) {
  Character* holder = SelectedCharacter.Get();
  if (holder) {
    if (CharacterTitleHandler* badges = holder->_characterTitleHandler.Get()) badges->SetIcon(badge, true);
    // The job carries just the title; its own additions are 0 because the post's bonuses go to the
    // income and population sources below.
    holder->SetJob(save::New<Job>(MinisterTitleName(), 0, 0, std::string(), 0));
  }
  // Written even without a holder on screen, which is why the null check comes after it.
  if (eng::TextLabel* label = AdditionText()) label->SetText(additionText);
  if (!holder) return;
  if (incomeAddition)
    if (auto* income = holder->GetComponent<IIncomeGenerator>()) income->SetMinisterAddition(*incomeAddition);
  if (populationAddition)
    if (auto* population = holder->GetComponent<IPopulationGenerator>())
      population->SetMinisterAddition(*populationAddition);
}

// The two flags must match the pointers passed to ApplyPostEffects: a source left out here would
// keep its addition after the member leaves the post.
void Minister::RemovePostEffects(TitleType badge, bool incomeAddition, bool populationAddition) {
  Character* holder = SelectedCharacter.Get();
  if (!holder) return;
  if (CharacterTitleHandler* badges = holder->_characterTitleHandler.Get()) badges->SetIcon(badge, false);
  if (incomeAddition)
    if (auto* income = holder->GetComponent<IIncomeGenerator>()) income->SetMinisterAddition(0);
  if (populationAddition)
    if (auto* population = holder->GetComponent<IPopulationGenerator>()) population->SetMinisterAddition(0);
  holder->SetJob(nullptr);
}
