#pragma once
// The landlord slot of a map land, as far as the court touches it: the
// static event raised when a landlord was assigned or removed.
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class ILandOwner {
 public:
  static inline eng::ProcessStatic<eng::Event<>> OnOwnerAssigned{};
  static void RaiseOwnerAssignedEvent() { OnOwnerAssigned->Raise(); }

 protected:
  ~ILandOwner() = default;
};
