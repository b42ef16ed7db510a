// The rules that shorten or reshape the family: the yearly death card, the
// crown of a dead ruler, the ruler as landlord of the two central lands, and
// the pruning card of a grown family.
#include <algorithm>

#include "core/neighbours/ILand.h"
#include "core/neighbours/ILandManager.h"
#include "core/save/FamilyData.h"
#include "core/save/GameData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "court/actions/ActionManager.h"
#include "court/actions/CardDraws.h"
#include "court/actions/GameQueries.h"
#include "court/family/Character.h"
#include "court/family/FamilyTreeManager.h"
#include "court/family/Node.h"
#include "engine/random/Random.h"
#include "engine/tween/Tw.h"

namespace {

using game_queries::InState;

// Living members needed before a pruning card can be queued; the family list must also have
// reached the saved threshold.
constexpr int kPruningAlive = 20;
constexpr int kPruningStep = 15;
constexpr int kSmallestBranch = 5;
constexpr int kLargestBranch = 8;

// The spouse is recognised through the live Partner link, so both sides of the ruling couple are
// protected from pruning.
bool IsRulerOrRulersSpouse(const Character& member) {
  if (member.IsKing()) return true;
  const Character* partner = member.Partner.Get();
  return partner && partner->IsKing();
}

}  // namespace

// At most one member is picked per call, however many are due; the others stay due for the next
// one. A member exactly at its death age already counts, so age 70 with a death age of 70 is due.
void FamilyTreeManager::OnNewYear() {
  std::vector<Character*> due;
  for (Character* member : LivingMembers()) {
    const save::Ptr<NodeData>& record = member->GetNodeData();
    if (record && record->Character && member->Age >= record->Character->DeadAge) due.push_back(member);
  }
  if (due.empty()) return;
  due[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(due.size())))]->SetDeathAction();
}

// The crown is taken from the live member and from the record separately, because the member's
// node may already be gone. Clearing the record's flag also makes a second call with the same
// record return at the first check, so a successor is asked for once.
void FamilyTreeManager::CheckKingDead(const save::Ptr<NodeData>& deadNode) {
  if (!deadNode || !deadNode->Character || !deadNode->Character->IsKing) return;
  if (Node* node = GetNodeFromId(deadNode->ID))
    if (Character* member = node->GetComponent<Character>()) member->SetKing(false);
  deadNode->Character->IsKing = false;
  if (InState(GameStates::TREE_VIEW)) {
    if (ActionManager* actions = ActionManager::RegisteredInstance()) actions->RaiseKingSelectionAction();
  } else if (InState(GameStates::MAP_VIEW)) {
    if (ILandManager* lands = ILandManager::Current()) lands->ActivateForceKingUI();
    OnForceKingUIOpened->Raise();
  }
}

void FamilyTreeManager::RaiseForceKingUIClosed() {
  OnForceKingUIClosed->Raise();
}

// The argument only has to be non-null; the landlord written is the record from GetKingNodeData.
// Without a reigning ruler the lands keep their present owners.
void FamilyTreeManager::SetLandLord(const save::Ptr<NodeData>& selectedNode) {
  const save::Ptr<NodeData> king = GetKingNodeData();
  if (!selectedNode || !king) return;
  const ILandManager* lands = ILandManager::Current();
  if (!lands) return;
  if (const ILand* main = lands->GetMainLand())
    if (const save::Ptr<LandData> record = main->GetLandData()) record->LandOwner = king;
  // The capital is looked for only among this family's lands, so its owner is left alone while
  // another family holds it.
  for (const ILand* land : lands->GetLandList(KingdomFamily::DERADUR)) {
    if (!land || land->LandID() != lands->CAPITAL_ID()) continue;
    if (const save::Ptr<LandData> record = land->GetLandData()) record->LandOwner = king;
  }
}

void FamilyTreeManager::OnMapState() {
  // The ruler is looked up when the delay ends, so a crown that changes hands in between is
  // respected. The delay follows the game's time scale.
  eng::tw::After(
      *this, 0.1f, [this] { SetLandLord(GetKingNodeData()); }, eng::TimeMode::Scaled);
}

int FamilyTreeManager::CalculateSubtreeSize(Node* rootNode) const {
  if (!rootNode) return 0;
  const Character* member = rootNode->GetComponent<Character>();
  if (member && IsRulerOrRulersSpouse(*member)) return -1;
  int size = 1;
  for (const eng::Ref<Node>& child : rootNode->Children) {
    const int childSize = CalculateSubtreeSize(child.Get());
    // The -1 must be passed up before adding. Summed instead, a root with branches of 3 and -1
    // would give 1 + 3 - 1 = 3 and look like an ordinary small branch.
    if (childSize == -1) return -1;
    size += childSize;
  }
  return size;
}

// Nodes already in the list are skipped together with their branch, which prevents duplicates and
// ends the recursion if links form a loop. Pass an empty list to get the whole branch.
void FamilyTreeManager::GetEntireSubtree(Node* rootNode, std::vector<Node*>& subtreeNodes) const {
  if (!rootNode || std::find(subtreeNodes.begin(), subtreeNodes.end(), rootNode) != subtreeNodes.end())
    return;
  subtreeNodes.push_back(rootNode);
  for (const eng::Ref<Node>& child : rootNode->Children) GetEntireSubtree(child.Get(), subtreeNodes);
}

// Searches from the newest member back and takes the first that fits, so branches of 4 or 9 are
// passed over and one of 5 is returned. The head of the branch must be living, but dead
// descendants still count towards its size.
Character* FamilyTreeManager::GetRemovedCharacter() const {
  for (auto it = _familyList.rbegin(); it != _familyList.rend(); ++it) {
    Node* node = it->Get();
    Character* member = node ? node->GetComponent<Character>() : nullptr;
    if (!member || member->IsDead || IsRulerOrRulersSpouse(*member)) continue;
    const int size = CalculateSubtreeSize(node);
    if (size >= kSmallestBranch && size <= kLargestBranch) return member;
  }
  return nullptr;
}

void FamilyTreeManager::FamilyCutAction() {
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || !game->Family) return;
  FamilyData& family = *game->Family;
  // The two tests count differently: the threshold is held against the whole family list, the
  // other against the living alone.
  if (static_cast<int>(_familyList.size()) < family.FamilyCutThreshold ||
      GetFamilyAliveCount() < kPruningAlive)
    return;
  Character* member = GetRemovedCharacter();
  ActionManager* actions = ActionManager::RegisteredInstance();
  if (!member || !actions) return;
  ActionContainer* entry = CardDraws::GetRandomAction(actions->FamilyCutAction, ActionLevel::Level_1);
  if (!entry || !entry->Action) return;
  entry->IsPassive = true;
  actions->ActionQueueTree.push(TreeQueueContainer(entry->Action, eng::Ref<Character>(member), nullptr));
  // Raised only once a card is queued, so a call that finds no branch or card can try again at the
  // same threshold. A threshold of 40 would become 55.
  family.FamilyCutThreshold += kPruningStep;
}
