#pragma once
// The quiet single-instance registration of components that are not scene
// singletons: the first component created registers as Instance(); a later
// one destroys its own scene object without a message and stays
// unregistered. Instance() reads null once the registered one is destroyed.
//
//   class QualitySettingsIos : public SoleInstance<QualitySettingsIos> { ... };
//   void QualitySettingsIos::OnCreate() { if (!RegisterOrLeave()) return; ... }
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneFunctions.h"

template <class T>
class SoleInstance : public eng::Component {
 public:
  static T* Instance() { return instance_->Get(); }

  void OnCreate() override { RegisterOrLeave(); }
  void OnDestroy() override {
    if (instance_->Get() == static_cast<T*>(this)) instance_->Reset();
  }

 protected:
  // Registers this component, or destroys its object when another one is
  // registered; true when this one is the instance.
  bool RegisterOrLeave() {
    T* self = static_cast<T*>(this);
    if (T* current = Instance(); current && current != self) {
      eng::Destroy(Owner());
      return false;
    }
    instance_ = eng::Ref<T>(self);
    return true;
  }

 private:
  static inline eng::ProcessStatic<eng::Ref<T>> instance_{};
};
