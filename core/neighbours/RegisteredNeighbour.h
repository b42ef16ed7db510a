#pragma once
// The registered-instance accessor of the interfaces in this folder: the
// manager of a later part of the game registers itself as the one instance
// in its creation step and clears the registration when it is destroyed.
// While none is registered Current() is null and every caller skips its step
// quietly.
//
//   class IEventManager : public RegisteredNeighbour<IEventManager> { ... };
//   if (IEventManager* events = IEventManager::Current()) events->SendProgressionEvent(...);
#include "engine/core/ProcessStatic.h"

template <class I>
class RegisteredNeighbour {
 public:
  static I* Current() { return current_.Get(); }
  // Makes this instance the one others reach (a later registration replaces it).
  static void Register(I* instance) { current_ = instance; }
  // Clears the registration when it is still this instance.
  static void Unregister(const I* instance) {
    if (current_.Get() == instance) current_ = nullptr;
  }

 protected:
  RegisteredNeighbour() = default;
  ~RegisteredNeighbour() = default;

 private:
  static inline eng::ProcessStatic<I*> current_{nullptr};
};
