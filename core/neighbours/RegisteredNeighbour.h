#pragma once
// The registered-instance accessor of the interfaces in this folder: the
// manager of a later part of the game registers itself as the one instance
// in its creation step. A component registered with its own object counts
// while that object lives; while none is registered Current() is null and
// every caller skips its step quietly. Each interface is enlisted as a seam
// of the game scene (SceneHook.h): it counts as filled while an instance is
// registered.
//
//   class IEventManager : public RegisteredNeighbour<IEventManager> { ... };
//   void EventManager::OnCreate() { IEventManager::Register(*this, *this); }
//   if (IEventManager* events = IEventManager::Current()) events->SendProgressionEvent(...);
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/neighbours/SceneHook.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"

template <class I>
class RegisteredNeighbour {
 public:
  static I* Current() {
    (void)&seam_;
    const Registration& r = registration_.Get();
    if (!r.instance) return nullptr;
    if (r.tracked) {
      const auto owner = r.owner.lock();
      if (!owner || !owner->IsAlive()) return nullptr;
    }
    return r.instance;
  }
  // A component registers itself: it is the instance while `owner` (its own
  // object) lives. A later registration replaces it.
  static void Register(const eng::Object& owner, I& instance) {
    registration_.Get() = Registration{owner.weak_from_this(), &instance, true};
  }
  // An instance that is no engine object: it is the instance until Unregister.
  static void Register(I* instance) { registration_.Get() = Registration{{}, instance, false}; }
  // Clears the registration when it is still this instance.
  static void Unregister(const I* instance) {
    if (registration_.Get().instance == instance) registration_.Get() = Registration{};
  }

 protected:
  RegisteredNeighbour() = default;
  ~RegisteredNeighbour() = default;

 private:
  struct Registration {
    std::weak_ptr<const eng::Object> owner;
    I* instance = nullptr;
    bool tracked = false;
  };
  static inline eng::ProcessStatic<Registration> registration_{};

  // The interface as a seam of the game scene, named after the interface.
  struct Seam final : SceneSeam {
    Seam() { Enlist(); }
    ~Seam() { Delist(); }
    std::string SeamName() const override {
      int status = 0;
      char* name = abi::__cxa_demangle(typeid(I).name(), nullptr, nullptr, &status);
      std::string result = status == 0 && name ? name : typeid(I).name();
      std::free(name);
      return result;
    }
    bool IsBound() const override { return RegisteredNeighbour::Current() != nullptr; }
  };
  static inline Seam seam_{};
};
