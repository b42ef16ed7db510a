/*
 * Runs a repeating, timed offer to adopt a randomly generated child. After a start delay the offer
 * becomes active, showing its button and a popup filled from one generated heir; when its time
 * runs out or the reward is claimed, it hides and waits for the repeat delay before a new heir is
 * drawn. One timer serves all three states and is set again on each change of state. The pending
 * heir is shared by the display and the claim, so the child added to the family matches the one
 * shown. Players outside the offer group get none of this.
 */
#include "court/adopt/AdoptHeirManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/data/DataManager.h"
#include "core/save/CharacterStat.h"
#include "core/save/NodeData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "core/time/PopUpQuery.h"
#include "core/util/Utility.h"
#include "court/family/Character.h"
#include "court/family/CharacterTitles.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/Node.h"
#include "court/portraits/HumanIcon.h"
#include "court/portraits/IconGenerator.h"
#include "court/portraits/NameGenerator.h"
#include "engine/time/Time.h"

namespace {

void ReadSeconds(const char* key, float& field) {
  const DataManager* data = DataManager::Instance();
  if (!data) return;
  // The field is written only when the data has a row for the key, so otherwise it keeps the value
  // it already had.
  if (const auto row = data->GetIntData(key)) field = static_cast<float>(row->Value);
}

}  // namespace

bool AdoptHeirManager::IsOfferGroup() {
  const auto& remote = GlobalVariables::RemoteConfig.Get();
  // A missing remote config counts as being outside the group, as does control group 0.
  return remote && remote->DefaultControlGroup != 0;
}

void AdoptHeirManager::OnStart() {
  if (!IsOfferGroup()) return;
  // The delays must be read before EnterStartDelay, which copies the start delay into the timer.
  InitialiseTimers();
  isFirstTime = true;
  SetupButtons();
  EnterStartDelay();
}

void AdoptHeirManager::OnUpdate() {
  if (!IsOfferGroup()) return;
  const GameStateManager* states = GameStateManager::Instance();
  // Time counts only in the tree view, so the delays and an active offer pause while the player is
  // elsewhere.
  if (!states || !states->CheckGameState(GameStates::TREE_VIEW)) return;
  timer -= eng::Time::DeltaTime();
  CheckFirstTimeOfferActive();
  if (timer > 0) return;
  // Both waiting states end here by activating the offer. An active offer that runs out also
  // closes its popup if it is open.
  if (currentState == RvOfferState::Active)
    MoveToRepeatDelay();
  else
    ActivateOffer();
}

void AdoptHeirManager::OpenPopup() {
  if (!IsOfferGroup() || currentState != RvOfferState::Active) return;
  ShowPopup(true);
}

void AdoptHeirManager::OnRewardClaimed() {
  if (!IsOfferGroup()) return;
  CreateRandomChild();
  MoveToRepeatDelay();
}

void AdoptHeirManager::EnterStartDelay() {
  if (!IsOfferGroup()) return;
  currentState = RvOfferState::WaitingStartDelay;
  timer = startActiveDelay;
}

void AdoptHeirManager::InitialiseTimers() {
  if (!IsOfferGroup()) return;
  ReadSeconds("AdoptStartActiveTime", startActiveDelay);
  ReadSeconds("AdoptRepeateActiveTime", repeatDelay);
  ReadSeconds("AdoptTotalActiveTime", offerStayDelay);
}

void AdoptHeirManager::SetupButtons() {
  if (!IsOfferGroup()) return;
  if (eng::Button* button = canvasButton.Get())
    button->OnClick.AddPersistent<&AdoptHeirManager::OpenPopup>(this);
  ShowButton(false);
  ShowPopup(false);
}

void AdoptHeirManager::CheckFirstTimeOfferActive() {
  // The popup opens by itself once per activation. While another popup is showing, isFirstTime
  // stays set and the check is repeated after each interval instead of every frame;
  // MoveToRepeatDelay sets the flag again for the next offer.
  if (!IsOfferGroup() || !isFirstTime || currentState != RvOfferState::Active) return;
  if (popupCheckTimer > 0) {
    popupCheckTimer -= eng::Time::DeltaTime();
    return;
  }
  popupCheckTimer = kPopupCheckInterval;
  if (PopUpQuery::IsPopUpActive()) return;
  isFirstTime = false;
  ShowPopup(true);
}

void AdoptHeirManager::ActivateOffer() {
  if (!IsOfferGroup()) return;
  // The heir is drawn before the button appears, so OpenPopup finds the labels already filled.
  _pendingHeir = GenerateRandomHeirData();
  SetUI(*_pendingHeir);
  currentState = RvOfferState::Active;
  timer = offerStayDelay;
  ShowButton(true);
}

void AdoptHeirManager::MoveToRepeatDelay() {
  if (!IsOfferGroup()) return;
  isFirstTime = true;
  currentState = RvOfferState::WaitingRepeatDelay;
  timer = repeatDelay;
  ShowButton(false);
  ShowPopup(false);
}

void AdoptHeirManager::CreateRandomChild() {
  if (!IsOfferGroup() || !_pendingHeir) return;
  FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  Character* ruler = tree ? tree->GetKingCharacter() : nullptr;
  if (!ruler) return;
  // When the ruler is marked as a partner, the child is attached to the ruler's spouse instead and
  // takes that person's surname. A parent on layer 2 with 3 children gives layer 3 and child
  // position 3; without a node the parent ID is -1.
  Character* parent = ruler->IsPartner && ruler->Partner ? ruler->Partner.Get() : ruler;
  const Node* node = parent->_node.Get();
  const HeirData& heir = *_pendingHeir;
  const save::Ptr<NodeData> record = NodeData::CreateUnassigned(
      heir.Name, parent->Surname, heir.IsMale, heir.IconIndex, heir.Age, false, false, false,
      RandomNonRulerTitle(heir.IsMale), 0, node ? node->AnchorLayer + 1 : 0,
      node ? static_cast<int>(node->Children.size()) : 0, node ? node->ID : -1, {},
      static_cast<int>(tree->FamilyList().size()));
  // The stats shown in the popup are put on the record before CreateRVChild receives it.
  if (record->Character)
    record->Character->Stat = std::make_shared<CharacterStat>(heir.IQ, heir.Influence, heir.Military);
  tree->CreateRVChild(record, false);
}

HeirData AdoptHeirManager::GenerateRandomHeirData() const {
  HeirData heir;
  heir.IsMale = Utility::GetRandomBool();
  const NameGenerator* names = NameGenerator::RegisteredInstance();
  heir.FullName = names ? names->GetRandomName(heir.IsMale) : std::string(NameGenerator::kUnnamed);
  // Only the part before the first space is kept, since the surname comes from the parent: "Anna
  // Smith" becomes "Anna". A name without a space is kept whole.
  heir.Name = heir.FullName.substr(0, heir.FullName.find(' '));
  // A negative index is raised to 0.
  if (IconGenerator* icons = IconGenerator::RegisteredInstance())
    heir.IconIndex = std::max(0, icons->GetIndexByIcon(icons->GetRandomSprite(heir.IsMale), heir.IsMale));
  heir.Age = Utility::GetRandomInt(1, 3);
  heir.IQ = Utility::GetRandomInt(84, 94);
  heir.Influence = Utility::GetRandomInt(84, 93);
  heir.Military = Utility::GetRandomInt(84, 97);
  return heir;
}

void AdoptHeirManager::SetUI(const HeirData& heir) {
  eng::AssetRef<eng::Sprite> baby;
  // An icon index only has meaning together with the sex it was drawn for, so both are passed. If
  // no icon is found, the images are given an empty sprite.
  if (const IconGenerator* icons = IconGenerator::RegisteredInstance())
    if (const auto icon = icons->GetIconByIndex(heir.IconIndex, heir.IsMale)) baby = icon->BabySprite;
  if (eng::Image* image = _buttonImage.Get()) image->SetSprite(baby);
  if (eng::Image* image = _popupImage.Get()) image->SetSprite(baby);
  if (eng::TextLabel* label = _nameText.Get()) label->SetText(heir.Name);
  if (eng::TextLabel* label = _ageText.Get()) label->SetText(std::to_string(heir.Age));
  if (eng::TextLabel* label = _iqText.Get()) label->SetText(std::to_string(heir.IQ));
  if (eng::TextLabel* label = _influenceText.Get()) label->SetText(std::to_string(heir.Influence));
  if (eng::TextLabel* label = _militaryText.Get()) label->SetText(std::to_string(heir.Military));
}

void AdoptHeirManager::ShowButton(bool shown) {
  if (eng::Button* button = canvasButton.Get()) button->Owner().SetActive(shown);
}

void AdoptHeirManager::ShowPopup(bool shown) {
  if (eng::SceneObject* popup = offerPopup.Get()) popup->SetActive(shown);
}
