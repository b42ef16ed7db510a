/*
 * Implements a post's saved-data access through member pointers given to the constructor, so one
 * body serves every cabinet post. Each call looks the cabinet up afresh; without one, reads give
 * no holder, locked and a limit of 0, and writes do nothing.
 */
#include "court/ministers/CabinetPost.h"

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"

namespace {

MinisterData* Cabinet() {
  const auto& game = GlobalVariables::GameData.Get();
  return game ? game->Minister.get() : nullptr;
}

}  // namespace

save::Ptr<NodeData> CabinetPost::MinisterSaveData() const {
  const MinisterData* cabinet = Cabinet();
  return cabinet ? cabinet->*holder_ : nullptr;
}

void CabinetPost::SetMinisterSaveData(save::Ptr<NodeData> holder) {
  if (MinisterData* cabinet = Cabinet()) cabinet->*holder_ = std::move(holder);
}

bool CabinetPost::IsUnlocked() const {
  const MinisterData* cabinet = Cabinet();
  return cabinet && cabinet->*unlocked_;
}

void CabinetPost::SetIsUnlocked(bool unlocked) {
  if (MinisterData* cabinet = Cabinet()) cabinet->*unlocked_ = unlocked;
}

float CabinetPost::UnlockLimit() const {
  const MinisterData* cabinet = Cabinet();
  return cabinet ? static_cast<float>(cabinet->*limit_) : 0.0f;
}

void CabinetPost::SetUnlock() {
  // The flag goes first, so the next OnDataLoaded finds the post unlocked and does not return it
  // to Locked.
  SetIsUnlocked(true);
  SetState(&Empty());
}
