/*
 * Keeps a family member's scene component in step with its save record: Init copies the record in,
 * and later changes of age, stats, title and king state are written to both. OnStart joins the new
 * year event and the node's placement event, and OnDestroy leaves both. Cards about the member go
 * into the shared tree queue of the action manager. Death takes two steps: SetDeathAction queues
 * the card and marks the member as doomed, and OnDead later updates the cabinet, the record, the
 * portrait and the land.
 */
#include "court/family/Character.h"

#include <algorithm>

#include "core/neighbours/ILandManager.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/MinisterData.h"
#include "core/save/TimeData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "court/actions/ActionManager.h"
#include "court/family/CharacterTitleHandler.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/FamilyTreeSaveLoad.h"
#include "court/family/Node.h"
#include "court/ministers/MinisterManager.h"
#include "court/portraits/IconGenerator.h"
#include "engine/Engine.h"
#include "engine/time/FrameClock.h"
#include "engine/tween/Tw.h"
#include "presentation/localization/TextManager.h"

namespace {

// Serves as a delay of about one frame for deferred work, unaffected by the time scale.
float FrameDuration() {
  return eng::Engine::Current().Clock().UnscaledDeltaTime();
}

void Tint(const eng::Ref<eng::SpriteRenderer>& renderer, eng::Color color) {
  if (eng::SpriteRenderer* r = renderer.Get()) r->SetColor(color);
}

void TintMarriageSign(const eng::Ref<eng::SceneObject>& sign, eng::Color color) {
  if (eng::SceneObject* o = sign.Get())
    if (auto* r = o->GetComponent<eng::SpriteRenderer>()) r->SetColor(color);
}

// Living members, counted by the tree (0 without one).
int AliveCount() {
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  return tree ? tree->GetFamilyAliveCount() : 0;
}

int ChildCountOf(const save::Ptr<NodeData>& record) {
  return record && record->Children ? static_cast<int>(record->Children->size()) : 0;
}

}  // namespace

// Changes the component's flag and badge only; SetKing is the call that also updates the record.
void Character::SetIsKing(bool isKing) {
  _isKing = isKing;
  if (CharacterTitleHandler* badges = _characterTitleHandler.Get()) badges->SetIcon(TitleType::King, isKing);
}

void Character::OnStart() {
  TimeData::OnNewYear->Add<&Character::OnNewYear>(this);
  if (Node* node = _node.Get()) node->OnPositionSet.Add<&Character::OnPositionSet>(this);
  RefreshAgeText();
  SetAgeClass();
  // Called directly as well, since the node may have been placed before the handler was added.
  OnPositionSet();
}

void Character::OnDestroy() {
  TimeData::OnNewYear->Remove<&Character::OnNewYear>(this);
  if (Node* node = _node.Get()) node->OnPositionSet.Remove<&Character::OnPositionSet>(this);
}

void Character::Init(const save::Ptr<NodeData>& data) {
  _myData = data;
  // Uses the names already held by the component, not the record, so they must be set before Init.
  SetName(Name, Surname);
  if (data && data->Character) {
    const CharacterData& person = *data->Character;
    IsDead = person.IsDead;
    if (person.Stat) SetStats(*person.Stat);
    Age = person.Age;
    RefreshAgeText();
    SetAgeClass();
    SetIsPartner(person.IsPartner, person.PartnerID);
  }
  // Must follow the death flag and the partner link: it does nothing for the living, and greys the
  // marriage sign only when the linked partner is dead too.
  SetBGColor();
  SetAgeClass();
}

void Character::SetName(const std::string& name, const std::string& surname) {
  Name = name;
  Surname = surname;
  if (eng::TextLabel* label = _nameText.Get()) label->SetText(name);
  Owner().SetName(name + " " + surname);
}

void Character::RefreshAgeText() {
  const std::string text = std::to_string(Age);
  if (eng::TextLabel* label = _ageText.Get()) label->SetText(text);
  if (eng::TextLabel* shadow = _ageTextShadow.Get()) shadow->SetText(text);
}

void Character::SetAge(int newAge) {
  Age = newAge;
  RefreshAgeText();
  SetAgeClass();
}

void Character::SetAgeClass() {
  // The class has to be worked out before SetIcon, which picks the sprite by it.
  AgeClass = AgeClassOf(Age);
  SetIcon();
}

void Character::SetIcon() {
  eng::SpriteRenderer* renderer = _iconSpriteRenderer.Get();
  const IconGenerator* icons = IconGenerator::RegisteredInstance();
  if (!renderer || !icons) return;
  const IconGenerator::IconRef set = icons->GetIconByIndex(IconIndex, IsMale);
  // An unknown icon index clears the portrait, whereas a missing renderer or generator leaves it
  // as it was.
  renderer->sprite = set ? set->SpriteFor(AgeClass) : nullptr;
}

eng::AssetRef<eng::Sprite> Character::GetIcon() const {
  const eng::SpriteRenderer* renderer = _iconSpriteRenderer.Get();
  return renderer ? renderer->sprite : nullptr;
}

void Character::SetBGColor() {
  if (!IsDead) return;
  Tint(_iconSpriteRenderer, kDeadPortraitColor);
  Tint(_nameSpriteRenderer, kDeadPlateColor);
  Tint(_ageSpriteRenderer, kDeadPlateColor);
  Tint(_incomeSpriteRenderer, kDeadPlateColor);
  if (eng::TextLabel* label = _ageText.Get()) label->SetColor(kDeadPlateColor);
  Character* partner = Partner.Get();
  // The sign belongs to the couple, so it greys when the second of the two dies, and on both
  // objects because either may carry it.
  if (partner && partner->IsDead) {
    SetMarriageSpriteDead();
    partner->SetMarriageSpriteDead();
  }
}

eng::Color Character::GetBGColor() const {
  if (IsDead) return kDeadBGColor;
  return IsMale ? kMaleBGColor : kFemaleBGColor;
}

void Character::SetMarriageSprite(bool isActive) {
  if (eng::SceneObject* sign = _marriageSpriteObject.Get()) sign->SetActive(isActive);
}

void Character::SetMarriageSpriteDead() {
  TintMarriageSign(_marriageSpriteObject, kDeadPlateColor);
}

void Character::QueueOnTree(const eng::AssetRef<ActionSO>& action) {
  // The card only waits here, with no village building attached; without an action manager the
  // request is dropped.
  if (ActionManager* actions = ActionManager::RegisteredInstance())
    actions->ActionQueueTree.push(TreeQueueContainer(action, eng::Ref<Character>(this), nullptr));
}

void Character::SetDeathAction() {
  // WillBeDead covers the time between queueing the card and OnDead, so a second call can't queue
  // another death.
  if (IsDead || WillBeDead) return;
  WillBeDead = true;
  QueueOnTree(IsKing() ? KingDeathAction : _deathAction);
}

void Character::OnDead() {
  const auto& game = GlobalVariables::GameData.Get();
  if (_myData && game && game->Minister) {
    const MinisterData& cabinet = *game->Minister;
    const std::pair<const save::Ptr<NodeData>*, const char*> posts[] = {{&cabinet.Economy, "Economy"},
                                                                        {&cabinet.Military, "Military"},
                                                                        {&cabinet.Interior, "Interior"},
                                                                        {&cabinet.Diplomacy, "Diplomacy"},
                                                                        {&cabinet.Religion, "Religion"}};
    for (const auto& [post, name] : posts) {
      // A post is matched by the address of the record, not by ID, and the first match ends the
      // search.
      if (post->get() != _myData.get()) continue;
      if (MinisterManager* ministers = MinisterManager::RegisteredInstance())
        ministers->ActivateMinisterDeadCanvas(name, "Dead");
      break;
    }
  }
  SetIsDead(true);
  if (_myData && _myData->Character) _myData->Character->IsDead = true;
  SetBGColor();
  if (_myData) _myData->AssignedJob = nullptr;
  // Only the badge goes here; this call does not touch the king flags.
  if (CharacterTitleHandler* badges = _characterTitleHandler.Get()) badges->SetIcon(TitleType::King, false);
  // Listeners run after the record is marked dead and its job cleared, but before it leaves the
  // land's list.
  OnCharacterDead.Raise();
  // The dead add nothing to their land's per-second figures.
  if (_myData && _myData->AssignedLand) _myData->AssignedLand->RemoveFromLandList(_myData.get());
  if (_myData) {
    // The callback holds its own pointer to the record and looks the tree up when it runs, so it
    // reads nothing from this component.
    save::Ptr<NodeData> record = _myData;
    eng::tw::After(
        *this, FrameDuration(),
        [record] {
          if (FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance()) tree->CheckKingDead(record);
        },
        eng::TimeMode::Unscaled);
  }
  // Comes after the removal from the land's list, so the warnings are worked out without the dead
  // member.
  if (ILandManager* lands = ILandManager::Current()) lands->CheckAllLandWarnings();
}

// Links a couple from the side of the member flagged as partner. The other half's node must
// already be in the tree, or only the flag and ID are stored. Passing false leaves an existing
// Partner link in place.
void Character::SetIsPartner(bool isPartner, int partnerId) {
  IsPartner = isPartner;
  PartnerID = partnerId;
  if (!isPartner) return;
  FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  Node* partnerNode = tree ? tree->GetNodeFromId(partnerId) : nullptr;
  Character* partner = partnerNode ? partnerNode->GetComponent<Character>() : nullptr;
  if (!partner) return;
  Partner = partner;
  partner->Partner = this;
  // The partner becomes a child of the other half, so moving that one moves both; the offset on
  // the next line is relative to this parent.
  GetTransform().SetParent(&partner->GetTransform(), false);
  GetTransform().SetLocalPosition(tree->SpouseDistance);
}

void Character::OnPositionSet() {
  // Centring waits about a frame, and the flag lets only the first pending callback act, because
  // the shift is relative and would add up if repeated.
  _awaitsCentring = true;
  eng::tw::After(
      *this, FrameDuration(), [this] { CentreOnLayoutPoint(); }, eng::TimeMode::Unscaled);
}

void Character::CentreOnLayoutPoint() {
  // Two placements in one frame move the couple once, from the last place.
  if (!_awaitsCentring) return;
  _awaitsCentring = false;
  const FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  // Only the parent half of a couple shifts; a single member or the attached partner stays where
  // it is.
  if (!tree || !Partner || IsPartner) return;
  SetMarriageSprite(true);
  // With a layout point at x 10 and a spouse distance of 4, this member moves to 8 and the partner
  // lands at 12, so the pair is centred on 10.
  GetTransform().SetLocalPosition(GetTransform().LocalPosition() - tree->SpouseDistance * 0.5f);
}

void Character::OnNewYear() {
  if (IsDead) return;
  int age = Age + 1;
  // A fake character never reaches 75: at 74 the next year restarts it at a random age from 25 up
  // to about 32.
  if (_isFakeCharacter && age >= 75) age = Utility::GetRandomInt(25, 32);
  // SetAge updates the component only, so the record is written separately.
  if (_myData && _myData->Character) _myData->Character->Age = age;
  SetAge(age);
}

void Character::SetStats(const CharacterStat& stats) {
  IQPower = stats.IQPower;
  InfluencePower = stats.InfluencePower;
  MilitaryPower = stats.MilitaryPower;
}

int Character::Clamp(int value) {
  return std::clamp(value, 0, 100);
}

CharacterStat* Character::RecordStat() const {
  return _myData && _myData->Character ? _myData->Character->Stat.get() : nullptr;
}

void Character::ChangeIQPower(int change) {
  // Component and record are each clamped to 0 to 100 from their own value: 95 with a change of 10
  // ends at 100. Without a stat record only the component changes.
  IQPower = Clamp(IQPower + change);
  if (CharacterStat* stat = RecordStat()) stat->IQPower = Clamp(stat->IQPower + change);
}

void Character::ChangeInfluencePower(int change) {
  InfluencePower = Clamp(InfluencePower + change);
  if (CharacterStat* stat = RecordStat()) stat->InfluencePower = Clamp(stat->InfluencePower + change);
}

void Character::ChangeMilitaryPower(int change) {
  MilitaryPower = Clamp(MilitaryPower + change);
  if (CharacterStat* stat = RecordStat()) stat->MilitaryPower = Clamp(stat->MilitaryPower + change);
}

void Character::SetKing(bool isTrue) {
  if (isTrue && _myData) {
    const auto& game = GlobalVariables::GameData.Get();
    // A minister gives up the post before taking the crown.
    if (game && game->Minister && game->Minister->IsAssignedMinister(_myData.get()))
      if (MinisterManager* ministers = MinisterManager::RegisteredInstance())
        ministers->RemoveIfMinister(_myData);
    const TextManager* texts = TextManager::RegisteredInstance();
    const std::string kingText = texts && texts->KingText ? texts->KingText->Text : std::string();
    // The crown counts as a job with no income or population, which also brings the weight of the
    // job card to 0. Passing false to SetKing leaves this job in place.
    _myData->AssignedJob = save::New<Job>(kingText, 0, 0, std::string(), 0);
  }
  SetIsKing(isTrue);
  if (_myData && _myData->Character) _myData->Character->IsKing = isTrue;
}

void Character::SetTitle(int id) {
  // The two sexes have separate title enums sharing one saved ID, so IsMale must be set first and
  // the ID must belong to that sex's enum.
  if (IsMale)
    ManTitle = static_cast<ManCharacterTitle>(id);
  else
    WomanTitle = static_cast<WomanCharacterTitle>(id);
  if (_myData && _myData->Character) _myData->Character->TitleID = id;
}

int Character::GetTitle() const {
  return IsMale ? static_cast<int>(ManTitle) : static_cast<int>(WomanTitle);
}

std::string Character::GetTitleName() const {
  return std::string(IsMale ? TitleName(ManTitle) : TitleName(WomanTitle));
}

void Character::SetJob(save::Ptr<Job> selectedJob) {
  // The job lives only in the record; without one the call has no effect and GetJob gives null.
  if (_myData) _myData->AssignedJob = std::move(selectedJob);
}

save::Ptr<Job> Character::GetJob() const {
  return _myData ? _myData->AssignedJob : nullptr;
}

void Character::SetLand(int landID) {
  const auto& game = GlobalVariables::GameData.Get();
  if (!_myData || !game || !game->Map) return;
  _myData->SetAssignedLand(game->Map->GetSelectedLandData(landID));
}

save::Ptr<LandData> Character::GetLandData() const {
  if (!_myData) {
    eng::Log::Error(Name + " NodeData is not initialized. Cannot get land data.");
    return nullptr;
  }
  return _myData->AssignedLand;
}

// Builds the list of cards with their weights for this member. Marriage, birth and job cards are
// listed even at weight 0, while adoption appears only when it applies.
Character::ActionWeights Character::GetActionProbalities() const {
  ActionWeights weights;
  const auto add = [&weights](const eng::AssetRef<ActionSO>& action, int weight) {
    if (!action) return;
    // A card already listed keeps its first weight, so the order of the add calls matters when two
    // fields hold the same card.
    for (const auto& entry : weights)
      if (entry.first == action) return;
    weights.emplace_back(action, weight);
  };
  const ActionManager* actions = ActionManager::RegisteredInstance();
  const eng::AssetRef<ActionSO> previous = actions ? actions->PreviousAction : nullptr;
  const int alive = AliveCount();
  const bool adult = AgeClass == ::AgeClass::ADULT;

  int marriage = 0;
  // A dead partner is still linked, so a widowed member gets weight 0 here. A marriage card that
  // was just played is not offered again at once.
  if (adult && !Partner && previous != _marriageAction) marriage = alive < 20 ? 85 : 80;
  add(_marriageAction, marriage);

  int birth = 0;
  const Character* partner = Partner.Get();
  if (partner && !partner->IsDead && adult && Age <= 45 && previous != _birthAction) {
    birth = alive < 10 ? 65 : 55;
    if (IsPartner) {
      const FamilyTreeSaveLoad* saves = FamilyTreeSaveLoad::RegisteredInstance();
      // The partner's side counts the children on the other half's record and loses 19 for each,
      // against 9 on the other side. With 8 alive and two children that gives 65 - 38 = 27 against
      // 65 - 18 = 47.
      birth -= 19 * ChildCountOf(saves ? saves->GetNodeDataById(partner->GetID()) : partner->GetNodeData());
    } else {
      birth -= 9 * ChildCountOf(_myData);
    }
    // Four children on the partner's side would give 65 - 76 = -11, so the weight stops at 0.
    birth = std::max(birth, 0);
  }
  add(_birthAction, birth);

  const bool hasJob = _myData && _myData->AssignedJob;
  add(_jobAction, !hasJob && adult && GetTitle() != kRulerTitle ? 10 : 0);

  // Meant for the last living member; with no tree the count is 0 and adoption is not offered.
  if ((adult || AgeClass == ::AgeClass::OLD) && alive == 1) add(_adoptionAction, 100);
  return weights;
}

eng::AssetRef<ActionSO> Character::GetBirthEvent() const {
  FamilyTreeManager* tree = FamilyTreeManager::RegisteredInstance();
  if (!tree) return _birthAction;
  // The counter belongs to the tree and is shared by the whole family, and each call advances it,
  // so ask once per event. With a limit of 3, three calls give birth cards, the fourth gives
  // adoption and the count starts over.
  ++tree->BirthEventCounter;
  if (tree->BirthEventCounter <= tree->BirthEventLimit) return _birthAction;
  tree->BirthEventCounter = 0;
  return _adoptionAction;
}

void Character::RaiseJobEvent() {
  QueueOnTree(_jobAction);
}

int Character::GetID() const {
  const Node* node = _node.Get();
  // -1 stands for a member without a node.
  return node ? node->ID : -1;
}

bool Character::CanBeAssigned() const {
  // In ages this means 15 and over; it reads the stored class, so Age must be changed through
  // SetAge for the answer to follow.
  return AgeClass == ::AgeClass::TEENAGER || AgeClass == ::AgeClass::ADULT || AgeClass == ::AgeClass::OLD;
}
