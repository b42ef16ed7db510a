#pragma once
// The plainer single-instance base of the slot machine hub and the toast
// message: the first component created becomes Instance; a second one stays
// alive but unregistered. Instance reads null once its component is destroyed.
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/Transform.h"

namespace Marrowby {

template <class T>
class Singleton : public eng::Component {
 public:
  static T* Instance() {
    T* p = instance_->Get();
    return p && p->IsAlive() ? p : nullptr;
  }
  static void SetInstance(T* instance) { instance_ = eng::Ref<T>(instance); }

  void OnCreate() override {
    if (!Instance()) SetInstance(static_cast<T*>(this));
  }

  // Detaches the object from its parent and keeps it across scene loads.
  void DontDestroyOnLoad() {
    GetTransform().SetParent(nullptr);
    eng::DontDestroyOnLoad(Owner());
  }

 private:
  static inline eng::ProcessStatic<eng::Ref<T>> instance_{};
};

}  // namespace Marrowby
