#pragma once
// The religion post: its holder shows a happiness value from its influence and adds nothing per second.
#include "court/ministers/CabinetPost.h"

class ReligionMinister : public CabinetPost {
 public:
  ReligionMinister()
      : CabinetPost(&MinisterData::Religion, &MinisterData::IsReligionUnlocked,
                    &MinisterData::ReligionUnlockLimit) {}

  std::string MinisterTitleName() const override { return "Religion Minister"; }
  ::MinisterType MinisterType() const override { return ::MinisterType::Religion; }
  void ApplyAssignEffects() override;
  void ApplyRemoveEffects() override;
};
