#pragma once
// The military post: its holder adds population per second from its military power.
#include "court/ministers/CabinetPost.h"

class MilitaryMinister : public CabinetPost {
 public:
  MilitaryMinister()
      : CabinetPost(&MinisterData::Military, &MinisterData::IsMilitaryUnlocked,
                    &MinisterData::MilitaryUnlockLimit) {}

  std::string MinisterTitleName() const override { return "Military Minister"; }
  ::MinisterType MinisterType() const override { return ::MinisterType::Military; }
  void ApplyAssignEffects() override;
  void ApplyRemoveEffects() override;
};
