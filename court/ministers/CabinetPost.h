#pragma once
// What the five cabinet posts share: each reads and writes its own holder,
// unlock flag and unlock limit in the saved cabinet (GameData.Minister), and
// has its addition label and its locked description label.
#include <cstdint>

#include "core/save/MinisterData.h"
#include "court/ministers/Minister.h"

class CabinetPost : public Minister {
 public:
  eng::Ref<eng::TextLabel> _additionText;
  eng::Ref<eng::TextLabel> _lockedDescriptionText;

  save::Ptr<NodeData> MinisterSaveData() const override;
  void SetMinisterSaveData(save::Ptr<NodeData> holder) override;
  bool IsUnlocked() const override;
  void SetIsUnlocked(bool unlocked) override;
  float UnlockLimit() const override;
  eng::TextLabel* AdditionText() const override { return _additionText.Get(); }
  eng::TextLabel* LockedDescriptionText() const override { return _lockedDescriptionText.Get(); }

  // Unlocks the post and shows it Empty (no caller in the game: the unlock
  // check writes the saved flags).
  void SetUnlock();

 protected:
  using HolderField = save::Ptr<NodeData> MinisterData::*;
  using UnlockedField = bool MinisterData::*;
  using LimitField = std::int32_t MinisterData::*;

  CabinetPost(HolderField holder, UnlockedField unlocked, LimitField limit)
      : holder_(holder), unlocked_(unlocked), limit_(limit) {}

 private:
  HolderField holder_;
  UnlockedField unlocked_;
  LimitField limit_;
};
