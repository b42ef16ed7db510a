#pragma once
// The economy post: its holder adds income per second from its IQ.
#include "court/ministers/CabinetPost.h"

class EconomyMinister : public CabinetPost {
 public:
  EconomyMinister()
      : CabinetPost(&MinisterData::Economy, &MinisterData::IsEconomyUnlocked,
                    &MinisterData::EconomyUnlockLimit) {}

  std::string MinisterTitleName() const override { return "Economy Minister"; }
  ::MinisterType MinisterType() const override { return ::MinisterType::Economy; }
  void ApplyAssignEffects() override;
  void ApplyRemoveEffects() override;
};
