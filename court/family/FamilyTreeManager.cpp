#include "court/family/FamilyTreeManager.h"

#include <algorithm>
#include <limits>

#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/TimeData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "court/family/Character.h"
#include "court/family/CharacterTitles.h"
#include "court/family/FamilyTreeSaveLoad.h"
#include "court/family/GenderSelectionManager.h"
#include "court/family/LineGenerator.h"
#include "court/family/Node.h"
#include "court/portraits/IconGenerator.h"
#include "court/portraits/NameGenerator.h"
#include "engine/Engine.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/time/FrameClock.h"
#include "engine/tween/Tw.h"

namespace {

constexpr int kFounderAge = 46;
constexpr int kNewbornAge = 1;
constexpr int kMinSpouseAge = 18;
constexpr int kInitialChildAges[] = {24, 22, 20};
constexpr const char* kLandOwnerSurname = "Deradur";

std::string FirstWord(const std::string& text) {
  return text.substr(0, text.find(' '));
}

std::string SecondWord(const std::string& text) {
  const auto start = text.find(' ');
  if (start == std::string::npos) return {};
  const auto rest = text.find_first_not_of(' ', start);
  if (rest == std::string::npos) return {};
  return text.substr(rest, text.find(' ', rest) - rest);
}

int PortraitIndexFor(int listPosition, bool isMale) {
  const IconGenerator* icons = IconGenerator::RegisteredInstance();
  if (!icons) return 0;
  // A position past the end of the sex's list falls back to its first set.
  const int index = icons->GetIndexByIcon(icons->GetIconByIndex(listPosition, isMale), isMale);
  return index < 0 ? 0 : index;
}

int DrawnPortraitIndex(bool isMale) {
  IconGenerator* icons = IconGenerator::RegisteredInstance();
  if (!icons) return 0;
  return icons->GetIndexByIcon(icons->GetRandomSprite(isMale), isMale);
}

}  // namespace

void FamilyTreeManager::OnStart() {
  const auto& game = GlobalVariables::GameData.Get();
  const bool hasFamily = game && game->Family && game->Family->Nodes && !game->Family->Nodes->empty();
  if (hasFamily) {
    if (FamilyTreeSaveLoad* saves = FamilyTreeSaveLoad::RegisteredInstance()) saves->Load();
  } else if (GenderSelectionManager* gender = GenderSelectionManager::RegisteredInstance()) {
    gender->OpenGenderSelectionCanvas();
  }
  TimeData::OnNewYear->Add<&FamilyTreeManager::OnNewYear>(this);
  _subscribedToYears = true;
  eng::tw::After(
      *this, eng::Engine::Current().Clock().UnscaledDeltaTime(), [this] { CreateLandOwnerList(); },
      eng::TimeMode::Unscaled);
}

void FamilyTreeManager::OnDestroy() {
  if (_subscribedToYears) TimeData::OnNewYear->Remove<&FamilyTreeManager::OnNewYear>(this);
  _subscribedToYears = false;
  Singleton<FamilyTreeManager>::OnDestroy();
}

// ---- creation ----

void FamilyTreeManager::GameStart(bool isMale) {
  _initialIconIndexList = Utility::GetRandomList(0, kPortraitChoices - 1, kInitialPortraitCount);
  if (_initialIconIndexList.size() < static_cast<std::size_t>(kInitialPortraitCount)) return;
  Node* founder = CreateNode(isMale, _initialIconIndexList[0]);
  Character* ruler = founder ? founder->GetComponent<Character>() : nullptr;
  if (!ruler) return;
  ruler->SetKing(true);
  CreateSpouse(*ruler, _initialIconIndexList[1]);

  Node* eldest = nullptr;
  for (int i = 0; i < 3; ++i) {
    const int position = 2 + i;
    const bool childIsMale = Utility::GetRandomBool();
    const std::string name = FirstWord(GetRandomName(childIsMale));
    const auto data = NodeData::CreateUnassigned(
        name, ruler->Surname, childIsMale, PortraitIndexFor(_initialIconIndexList[position], childIsMale),
        kInitialChildAges[i], false, false, false, 0, 0, founder->AnchorLayer + 1,
        static_cast<int>(founder->Children.size()), founder->ID, {}, static_cast<int>(_familyList.size()));
    Node* child = CreateChild(data, true);
    if (i == 0) eldest = child;
  }
  if (Character* first = eldest ? eldest->GetComponent<Character>() : nullptr)
    CreateSpouse(*first, _initialIconIndexList[5]);

  if (LineGenerator* lines = LineGenerator::RegisteredInstance()) lines->RemoveLineObjects();
  CalculateNodePositions(founder);
}

Node* FamilyTreeManager::MakeMember(const eng::AssetRef<eng::ObjectTemplate>& tpl, eng::Transform* parent) {
  if (!tpl || !tpl->IsValid()) {
    eng::Log::Error("FamilyTreeManager: the member template is not set.");
    return nullptr;
  }
  eng::SceneObject& object = eng::Instantiate(*tpl, parent);
  Node* node = object.GetComponent<Node>();
  if (!node || !object.GetComponent<Character>()) {
    eng::Log::Error("FamilyTreeManager: the member template '" + tpl->Name() +
                    "' has no Node and Character; the member is not made.");
    eng::Destroy(object);
    return nullptr;
  }
  return node;
}

Node* FamilyTreeManager::CreateNode(bool isMale, int iconIndex) {
  Node* node = MakeMember(_nodePrefab, &GetTransform());
  if (!node) return nullptr;
  Character& character = *node->GetComponent<Character>();
  const bool firstMember = _familyList.empty();
  SetRandomNodeData(character, isMale, iconIndex);
  SetRandomParent(*node);
  character.SetTitle(firstMember ? kRulerTitle : RandomTitle(character.IsMale));
  AddToFamilyList(*node, true);
  SaveNode(*node, nullptr);
  InitializeCharacterFromData(character, RecordOf(*node));
  return node;
}

Character* FamilyTreeManager::CreateSpouse(Character& partner, int iconIndex) {
  Node* node = MakeMember(_nodePrefab, &GetTransform());
  if (!node) return nullptr;
  Character& spouse = *node->GetComponent<Character>();
  spouse.IsMale = !partner.IsMale;
  spouse.Age = std::max(partner.Age + Utility::GetRandomInt(0, 2), kMinSpouseAge);
  spouse.IsPartner = true;
  spouse.PartnerID = partner.GetID();
  spouse.SetTitle(partner.GetTitle());
  SetNodeName(spouse, iconIndex);
  spouse.GetTransform().SetParent(&partner.GetTransform(), false);
  spouse.GetTransform().SetLocalPosition(SpouseDistance);
  spouse.Partner = &partner;
  partner.Partner = &spouse;
  AddToFamilyList(*node, true);
  SaveNode(*node, nullptr);
  const save::Ptr<NodeData> record = RecordOf(*node);
  InitializeCharacterFromData(spouse, record);
  spouse.SetIsPartner(true, record && record->Character ? record->Character->PartnerID : partner.GetID());
  return &spouse;
}

Node* FamilyTreeManager::CreateChild(const save::Ptr<NodeData>& data, bool isInitial) {
  return AddChildFromValues(data, isInitial, false);
}

Node* FamilyTreeManager::CreateRVChild(const save::Ptr<NodeData>& data, bool isInitial) {
  return AddChildFromValues(data, isInitial, true);
}

Node* FamilyTreeManager::AddChildFromValues(const save::Ptr<NodeData>& data, bool isInitial,
                                            bool adoptedHeir) {
  if (!data || !data->Character) return nullptr;
  const auto& game = GlobalVariables::GameData.Get();
  if (!isInitial && game) ++game->ChildCount;
  Node* node = MakeMember(_nodePrefab, &GetTransform());
  if (!node) return nullptr;
  Character& character = *node->GetComponent<Character>();
  CopyFromRecord(character, *data);
  if (adoptedHeir) {
    SetRandomParent(*node);
  } else if (Node* parent = GetNodeFromId(data->Parent)) {
    node->AssignParent(parent);
    parent->AssignChild(*node);
    node->AnchorLayer = parent->AnchorLayer + 1;
  }
  AddToFamilyList(*node, true);
  SaveNode(*node, data);
  // The record handed in only carried the values; it joined the first land
  // when it was made, and the child's own saved record stands there now.
  if (data->AssignedLand && data != RecordOf(*node)) data->AssignedLand->RemoveFromLandList(data.get());
  if (adoptedHeir && FocusOnNode) FocusOnNode(*node);
  FamilyCutAction();
  InitializeCharacterFromData(character, RecordOf(*node));
  return node;
}

void FamilyTreeManager::CreateRandomChild() {
  Node* node = MakeMember(_nodePrefab, &GetTransform());
  if (!node) return;
  Character& character = *node->GetComponent<Character>();
  const bool firstMember = _familyList.empty();
  SetRandomNodeData(character, Utility::GetRandomBool(), -1);
  SetRandomParent(*node);
  character.SetTitle(firstMember ? kRulerTitle : RandomTitle(character.IsMale));
  AddToFamilyList(*node, true);
  SaveNode(*node, nullptr);
  InitializeCharacterFromData(character, RecordOf(*node));
  if (_familyList.size() == 1) character.SetKing(true);
}

void FamilyTreeManager::SetSpouse() {
  if (Character* single = GetSingleCharacter()) CreateSpouse(*single, -1);
}

// ---- shared steps ----

void FamilyTreeManager::AddToFamilyList(Node& node, bool overrideID) {
  if (overrideID) {
    const FamilyTreeSaveLoad* saves = FamilyTreeSaveLoad::RegisteredInstance();
    node.ID = saves ? saves->GetNextID() : static_cast<int>(_familyList.size()) + 1;
  }
  _familyList.emplace_back(node);
  _nodeLookupById[node.ID] = eng::Ref<Node>(node);
  OnFamilyTreeUpdated->Raise();
}

void FamilyTreeManager::SaveNode(Node& selectedNode, const save::Ptr<NodeData>& selectedNodeData) {
  if (LineGenerator* lines = LineGenerator::RegisteredInstance()) lines->RemoveLineObjects();
  if (FamilyTreeSaveLoad* saves = FamilyTreeSaveLoad::RegisteredInstance())
    saves->Save(selectedNode, selectedNodeData);
  LayOutFromFirst();
}

void FamilyTreeManager::LayOutFromFirst() {
  if (!_familyList.empty()) CalculateNodePositions(_familyList.front().Get());
}

void FamilyTreeManager::CopyFromRecord(Character& character, const NodeData& data) {
  if (!data.Character) return;
  const CharacterData& person = *data.Character;
  character.Name = person.Name.value_or("");
  character.Surname = person.Surname.value_or("");
  character.IsMale = person.IsMale;
  character.IconIndex = person.IconIndex;
  character.Age = person.Age;
  character.SetIsKing(person.IsKing);
  character.IsDead = person.IsDead;
  character.SetTitle(person.TitleID);
  if (Node* node = character._node.Get()) {
    node->ID = data.ID;
    node->AnchorLayer = data.AnchorLayer;
    node->ChildIndex = data.ChildIndex;
  }
}

void FamilyTreeManager::InitializeCharacterFromData(Character& character, const save::Ptr<NodeData>& data) {
  if (!data) return;
  CopyFromRecord(character, *data);
  character.Init(data);
}

void FamilyTreeManager::SetRandomNodeData(Character& selectedCharacter, bool isMale, int iconIndex) {
  selectedCharacter.IsMale = isMale;
  SetNodeName(selectedCharacter, iconIndex);
  const bool firstMember = _familyList.empty();
  selectedCharacter.Age = firstMember ? kFounderAge : kNewbornAge;
  selectedCharacter.SetIsKing(firstMember);
}

void FamilyTreeManager::SetNodeName(Character& selectedCharacter, int iconIndex) {
  const std::string fullName = GetRandomName(selectedCharacter.IsMale);
  std::string surname = SecondWord(fullName);
  if (surname.empty()) {
    // A one-word name (the placeholder too) takes the kingdom's name.
    const auto& game = GlobalVariables::GameData.Get();
    surname = game && game->Family ? game->Family->KingdomName.value_or("") : std::string();
  }
  selectedCharacter.IconIndex = iconIndex == -1 ? DrawnPortraitIndex(selectedCharacter.IsMale) : iconIndex;
  selectedCharacter.SetName(FirstWord(fullName), surname);
  selectedCharacter.SetAgeClass();
  selectedCharacter.SetBGColor();
  selectedCharacter.Owner().SetName(fullName);
}

std::string FamilyTreeManager::GetRandomName(bool nodeIsMale) const {
  const NameGenerator* names = NameGenerator::RegisteredInstance();
  return names ? names->GetRandomName(nodeIsMale) : std::string(NameGenerator::kUnnamed);
}

void FamilyTreeManager::SetRandomParent(Node& node) {
  if (_familyList.empty()) {
    node.AssignParent(nullptr);
    node.AnchorLayer = 0;
    return;
  }
  Node* parent = nullptr;
  for (const eng::Ref<Node>& ref : _familyList) {
    Node* candidate = ref.Get();
    if (!candidate) continue;
    const Character* member = candidate->GetComponent<Character>();
    if (static_cast<int>(candidate->Children.size()) < kMaxChildrenBeforeNextParent && member &&
        !member->IsPartner) {
      parent = candidate;
      break;
    }
  }
  if (!parent) {
    auto it = _familyList.begin();
    std::advance(it, Utility::GetRandomInt(0, static_cast<int>(_familyList.size())));
    parent = it->Get();
  }
  if (!parent) return;
  node.AssignParent(parent);
  parent->AssignChild(node);
  node.AnchorLayer = parent->AnchorLayer + 1;
}

int FamilyTreeManager::RandomTitle(bool isMale) const {
  return isMale ? static_cast<int>(Utility::GetRandomEnum<ManCharacterTitle>())
                : static_cast<int>(Utility::GetRandomEnum<WomanCharacterTitle>());
}

save::Ptr<NodeData> FamilyTreeManager::RecordOf(const Node& node) const {
  const FamilyTreeSaveLoad* saves = FamilyTreeSaveLoad::RegisteredInstance();
  return saves ? saves->GetNodeDataById(node.ID) : nullptr;
}

// ---- maintenance ----

void FamilyTreeManager::LoadNode(const save::Ptr<NodeData>& data) {
  if (!data) return;
  Node* node = MakeMember(_nodePrefab, &GetTransform());
  if (!node) return;
  InitializeCharacterFromData(*node->GetComponent<Character>(), data);
  AddToFamilyList(*node, false);
}

void FamilyTreeManager::SetParent(Node& node, const NodeData& nodeData) {
  if (nodeData.Parent == -1) return;
  if (Node* parent = GetNodeFromId(nodeData.Parent)) node.AssignParent(parent);
}

void FamilyTreeManager::SetChildren(Node& node, const NodeData& data) {
  if (!data.Children || data.Children->empty()) return;
  node.Children.clear();
  for (Node* child : GetNodeListFromIntList(*data.Children)) node.AssignChild(*child);
}

std::vector<Node*> FamilyTreeManager::GetNodeListFromIntList(const std::vector<std::int32_t>& ids) const {
  std::vector<Node*> nodes;
  for (const int id : ids)
    if (Node* node = GetNodeFromId(id)) nodes.push_back(node);
  return nodes;
}

void FamilyTreeManager::RemoveFromFamilyList(Node& node) {
  _familyList.remove_if([&node](const eng::Ref<Node>& ref) { return ref.Get() == &node; });
  const auto it = _nodeLookupById.find(node.ID);
  if (it != _nodeLookupById.end() && it->second.Get() == &node) _nodeLookupById.erase(it);
}

void FamilyTreeManager::CreateLandOwnerList() {
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || !game->Map) return;
  MapData& map = *game->Map;
  if (!map.LandOwnerArray) map.LandOwnerArray = std::make_shared<eng::NetArray<save::Ptr<NodeData>>>();
  auto& pool = *map.LandOwnerArray;
  if (pool.size() < static_cast<std::size_t>(MapData::kLandOwnerPoolSize))
    pool.resize(static_cast<std::size_t>(MapData::kLandOwnerPoolSize));
  if (pool.front()) {
    for (const save::Ptr<NodeData>& record : pool)
      if (record) CreateFakeNode(record);
    return;
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(MapData::kLandOwnerPoolSize); ++i) {
    const bool isMale = Utility::GetRandomBool();
    const std::string name = FirstWord(GetRandomName(isMale));
    const int portrait = DrawnPortraitIndex(isMale);
    const int age = Utility::GetRandomInt(30, 50);
    pool[i] = NodeData::Create(name, kLandOwnerSurname, isMale, portrait, age, false, false, false, 0, 0, 0,
                               0, 0, {}, -1, true);
    CreateFakeNode(pool[i]);
  }
}

void FamilyTreeManager::CreateFakeNode(const save::Ptr<NodeData>& data) {
  if (!data) return;
  Node* node = MakeMember(_nodePrefabFake, _fakeParent.Get() ? _fakeParent.Get() : &GetTransform());
  if (!node) return;
  Character& character = *node->GetComponent<Character>();
  InitializeCharacterFromData(character, data);
  _fakeNodeDict[data] = eng::Ref<Character>(character);
  _fakeNodeList.emplace_back(character);
}

// ---- queries ----

Node* FamilyTreeManager::GetNodeFromId(int id) const {
  const auto it = _nodeLookupById.find(id);
  return it == _nodeLookupById.end() ? nullptr : it->second.Get();
}

save::Ptr<NodeData> FamilyTreeManager::GetKingNodeData() const {
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || !game->Family || !game->Family->Nodes) return nullptr;
  for (const save::Ptr<NodeData>& record : *game->Family->Nodes)
    if (record && record->Character && record->Character->IsKing) return record;
  return nullptr;
}

Character* FamilyTreeManager::GetKingCharacter() const {
  const save::Ptr<NodeData> king = GetKingNodeData();
  Node* node = king ? GetNodeFromId(king->ID) : nullptr;
  return node ? node->GetComponent<Character>() : nullptr;
}

Character* FamilyTreeManager::GetSingleCharacter() const {
  for (const eng::Ref<Node>& ref : _familyList) {
    Node* node = ref.Get();
    Character* member = node ? node->GetComponent<Character>() : nullptr;
    if (member && !member->Partner) return member;
  }
  return nullptr;
}

std::vector<Character*> FamilyTreeManager::LivingMembers() const {
  std::vector<Character*> living;
  for (const eng::Ref<Node>& ref : _familyList) {
    Node* node = ref.Get();
    Character* member = node ? node->GetComponent<Character>() : nullptr;
    if (member && !member->IsDead) living.push_back(member);
  }
  return living;
}

int FamilyTreeManager::GetFamilyAliveCount() const {
  return static_cast<int>(LivingMembers().size());
}

bool FamilyTreeManager::IsAllDead() const {
  return LivingMembers().empty();
}

float FamilyTreeManager::GetMalePercent() const {
  const std::vector<Character*> living = LivingMembers();
  if (living.empty()) return 0;
  const auto men = std::count_if(living.begin(), living.end(), [](const Character* c) { return c->IsMale; });
  return static_cast<float>(men) / static_cast<float>(living.size());
}

Character* FamilyTreeManager::GetRandomAdult() const {
  std::vector<Character*> adults;
  for (Character* member : LivingMembers())
    if (!member->IsKing() && member->Age >= 18) adults.push_back(member);
  if (adults.empty()) return nullptr;
  return adults[static_cast<std::size_t>(Utility::GetRandomInt(0, static_cast<int>(adults.size())))];
}

Character* FamilyTreeManager::GetLowestIncomeChar() const {
  Character* lowest = nullptr;
  int lowestIncome = std::numeric_limits<int>::max();
  for (Character* member : LivingMembers()) {
    if (member->AgeClass != ::AgeClass::ADULT && member->AgeClass != ::AgeClass::OLD) continue;
    // The member's income source writes its income per second back into the record.
    const save::Ptr<NodeData>& record = member->GetNodeData();
    if (!record || !record->Resource) continue;
    if (!lowest || record->Resource->IncomePerSeconds < lowestIncome) {
      lowest = member;
      lowestIncome = record->Resource->IncomePerSeconds;
    }
  }
  return lowest;
}

std::vector<Character*> FamilyTreeManager::GetLowestActionCountCharacters() const {
  const std::vector<Character*> living = LivingMembers();
  const auto count = [](const Character* c) { return c->GetNodeData() ? c->GetNodeData()->ActionCount : 0; };
  std::vector<Character*> lowest;
  if (living.empty()) return lowest;
  int least = std::numeric_limits<int>::max();
  for (const Character* member : living) least = std::min(least, count(member));
  for (Character* member : living)
    if (count(member) == least) lowest.push_back(member);
  return lowest;
}

int FamilyTreeManager::GetHeight() const {
  if (_familyList.empty()) return 1;
  int deepest = 0;
  for (const eng::Ref<Node>& ref : _familyList)
    if (const Node* node = ref.Get()) deepest = std::max(deepest, node->AnchorLayer);
  return deepest + 1;
}

// ---- view ----

void FamilyTreeManager::OnStateChange(GameStates state) {
  GetTransform().SetPosition(state == GameStates::TREE_VIEW ? _activePosition : _passivePosition);
}
