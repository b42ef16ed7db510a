/*
 * Picks cards and family members at random. The three card draws share one template, which tries
 * ever wider sets of entries until one is not empty; the passive marks in the caller's pool are
 * the only state carried from one draw to the next. The two member draws share a second template
 * and differ only in the condition they hand to it.
 */
#include "court/actions/CardDraws.h"

#include "core/save/GameData.h"
#include "core/save/MinisterData.h"
#include "core/state/GlobalVariables.h"
#include "court/cards/ActionSO.h"
#include "court/family/Character.h"
#include "court/family/Node.h"
#include "engine/random/Random.h"

namespace {

template <class L>
std::int32_t FlagsOf(const ActionSO& card) {
  if constexpr (std::is_same_v<L, ActionLevel>) return FlagBits(card.LEVEL);
  if constexpr (std::is_same_v<L, StageLevel>) return FlagBits(card.STAGE);
  if constexpr (std::is_same_v<L, RelationLevel>) return FlagBits(card.RELATION);
}

// An entry without a card has no flags, so it matches no level. The last resort of a draw can
// still return it, which is why callers check Action as well as the entry.
template <class L>
std::int32_t FlagsOf(const ActionContainer& entry) {
  return entry.Action ? FlagsOf<L>(*entry.Action) : 0;
}

ActionContainer* Pick(const std::vector<ActionContainer*>& candidates) {
  return candidates[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))];
}

template <class L>
ActionContainer* Draw(std::vector<ActionContainer>& pool, L level) {
  if (pool.empty()) return nullptr;
  const std::int32_t l = FlagBits(level);
  std::vector<ActionContainer*> candidates;
  // Sharing one flag is enough here, while the refill below wants equality: a card with flags 3
  // matches level 1 in this round, as 3 & 1 is 1, but is not brought back for it, as 3 is not 1.
  for (ActionContainer& e : pool)
    if ((FlagsOf<L>(e) & l) != 0 && !e.IsPassive) candidates.push_back(&e);
  if (!candidates.empty()) return Pick(candidates);

  // The cards of exactly this level come back; cards that carry it among
  // other levels wait until the whole pool was used.
  for (ActionContainer& e : pool)
    if (FlagsOf<L>(e) == l) e.IsPassive = false;
  for (ActionContainer& e : pool)
    if (FlagsOf<L>(e) == l && !e.IsPassive) candidates.push_back(&e);
  if (!candidates.empty()) return Pick(candidates);

  // Last resort, which ignores the level: with level 4 asked, a passive card of flags 6 and a free
  // one of flags 1, the free one is returned. Since the pool is not empty, either branch finds at
  // least one candidate, as Pick requires.
  bool allPassive = true;
  for (const ActionContainer& e : pool) allPassive = allPassive && e.IsPassive;
  if (allPassive) {
    for (ActionContainer& e : pool) e.IsPassive = false;
    for (ActionContainer& e : pool) candidates.push_back(&e);
  } else {
    for (ActionContainer& e : pool)
      if (!e.IsPassive) candidates.push_back(&e);
  }
  return Pick(candidates);
}

template <class Keep>
Node* DrawNode(const std::list<eng::Ref<Node>>& familyList, Keep keep) {
  std::vector<Node*> candidates;
  for (const eng::Ref<Node>& ref : familyList) {
    // Nodes that are gone or carry no member are skipped, and keep is only asked about living
    // members.
    Node* node = ref.Get();
    const Character* member = node ? node->GetComponent<Character>() : nullptr;
    if (member && !member->IsDead && keep(*member)) candidates.push_back(node);
  }
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

ActionContainer* CardDraws::GetRandomAction(std::vector<ActionContainer>& pool, ActionLevel level) {
  return Draw(pool, level);
}

ActionContainer* CardDraws::GetRandomMapAction(std::vector<ActionContainer>& pool, StageLevel level) {
  return Draw(pool, level);
}

ActionContainer* CardDraws::GetRandomRelationMapAction(std::vector<ActionContainer>& pool,
                                                       RelationLevel level) {
  return Draw(pool, level);
}

Node* CardDraws::GetRandomNonHighLoyalNode(const std::list<eng::Ref<Node>>& familyList) {
  const auto& game = GlobalVariables::GameData.Get();
  const MinisterData* cabinet = game ? game->Minister.get() : nullptr;
  return DrawNode(familyList, [cabinet](const Character& member) {
    const bool minister =
        cabinet && member.GetNodeData() && cabinet->IsAssignedMinister(member.GetNodeData().get());
    return !member.IsKing() && !minister;
  });
}

Node* CardDraws::GetRandomAliveNode(const std::list<eng::Ref<Node>>& familyList) {
  return DrawNode(familyList, [](const Character&) { return true; });
}

ActionLevel CardDraws::RandomActionLevel() {
  // Shifting 1 by 0 to 4 places gives one of the flags 1, 2, 4, 8 and 16.
  return FlagsFromBits<ActionLevel>(1 << eng::Random::Range(0, 5));
}
