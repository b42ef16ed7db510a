#pragma once
// The registered instance of a manager that a later layer of the game owns
// (the map, the village, the tutorials, the services). The layers before it
// reach the manager through its small interface I<Name>, which derives from
// NeighbourInstance<I<Name>>:
//
//   if (IBannerAdManager* banner = IBannerAdManager::Current()) ...
//
// Current() is null while no manager is registered, and every caller then
// skips its step quietly. The manager registers itself in its creation step
// and unregisters when it is destroyed.
#include "engine/core/ProcessStatic.h"

template <class I>
class NeighbourInstance {
 public:
  static I* Current() { return *current_; }
  static void Register(I* instance) { current_ = instance; }
  // Clears the registration when it is still `instance`.
  static void Unregister(const I* instance) {
    if (*current_ == instance) current_ = nullptr;
  }

 protected:
  NeighbourInstance() = default;
  ~NeighbourInstance() = default;

 private:
  static inline eng::ProcessStatic<I*> current_{nullptr};
};
