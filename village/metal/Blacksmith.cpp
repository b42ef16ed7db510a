/*
 * Matches the front of the spawn queue with a randomly chosen ready mine. The mine is picked
 * before the queue is popped, so with none ready the front keeps its place.
 */
#include "village/metal/Blacksmith.h"

#include "engine/random/Random.h"
#include "village/metal/Mine.h"
#include "village/metal/Miner.h"

Mine* Blacksmith::_GetOneReadyMine() const {
  std::vector<Mine*> ready;
  for (const eng::Ref<Mine>& mine : _mines)
    if (Mine* m = mine.Get(); m && m->IsReadyForCollection()) ready.push_back(m);
  if (ready.empty()) return nullptr;
  return ready[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(ready.size())))];
}

void Blacksmith::MoveVehicle() {
  if (SpawnQueue.empty()) return;
  Mine* mine = _GetOneReadyMine();
  if (!mine) return;
  eng::Component* next = SpawnQueue.front().Get();
  SpawnQueue.pop_front();
  auto* miner = dynamic_cast<Miner*>(next);
  if (!miner) return;
  if (mine->IsReadyForCollection()) mine->SetWillCollect(true);
  // The target comes before the state, since the Mine leg's destination is read from it.
  miner->SetTargetMine(mine);
  miner->ChangeState(MinerStates::Mine);
}
