#pragma once
// The diplomacy post: its holder adds income per second from its influence and population per second from its
// military power.
#include "court/ministers/CabinetPost.h"

class DiplomacyMinister : public CabinetPost {
 public:
  DiplomacyMinister()
      : CabinetPost(&MinisterData::Diplomacy, &MinisterData::IsDiplomacyUnlocked,
                    &MinisterData::DiplomacyUnlockLimit) {}

  std::string MinisterTitleName() const override { return "Diplomacy Minister"; }
  ::MinisterType MinisterType() const override { return ::MinisterType::Diplomacy; }
  void ApplyAssignEffects() override;
  void ApplyRemoveEffects() override;
};
