#pragma once
// What the lower layers ask of the world map's land manager. The map's
// manager registers itself; while none is registered Current() is null and
// callers skip the step.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"

class ILandManager {
 public:
  virtual ~ILandManager() = default;

  // Refreshes the crown and the warning marker of every land the player owns.
  virtual void CheckAllLandWarnings() = 0;

  // The registered manager while its object lives, else null.
  static ILandManager* Current() {
    const Registration& r = registration_.Get();
    const auto owner = r.owner.lock();
    return owner && owner->IsAlive() ? r.manager : nullptr;
  }
  // Called by the manager in its creation step; `owner` is its component.
  static void Register(const eng::Object& owner, ILandManager& manager) {
    registration_.Get() = Registration{owner.weak_from_this(), &manager};
  }

 private:
  struct Registration {
    std::weak_ptr<const eng::Object> owner;
    ILandManager* manager = nullptr;
  };
  static inline eng::ProcessStatic<Registration> registration_{};
};
