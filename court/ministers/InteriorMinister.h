#pragma once
// The interior post: its holder adds population per second from its IQ and shows a happiness value from its
// influence.
#include "court/ministers/CabinetPost.h"

class InteriorMinister : public CabinetPost {
 public:
  InteriorMinister()
      : CabinetPost(&MinisterData::Interior, &MinisterData::IsInteriorUnlocked,
                    &MinisterData::InteriorUnlockLimit) {}

  std::string MinisterTitleName() const override { return "Interior Minister"; }
  ::MinisterType MinisterType() const override { return ::MinisterType::Interior; }
  void ApplyAssignEffects() override;
  void ApplyRemoveEffects() override;
};
