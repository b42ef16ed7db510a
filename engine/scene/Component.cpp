#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenEngine.h"

namespace eng {

Transform& Component::GetTransform() const {
  return owner_->GetTransform();
}
const std::string& Component::Tag() const {
  return owner_->Tag();
}
bool Component::CompareTag(const std::string& tag) const {
  return owner_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) owner_->OwnerScene().Manager().Life().EnabledChanged(*this);
}

std::string Component::TypeName() const {
  const char* raw = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(raw);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_ || !owner_->ActiveInHierarchy() || dead_) {
    Log::Error("Routine couldn't be started because the object \"" + Name() + "\" is inactive.", this);
    return {};
  }
  return Engine::Current().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
  Engine::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
  Engine::Current().Routines().StopAllOwnedBy(this);
}

Tween Component::After(float seconds, std::function<void()> fn, TimeMode mode) {
  Tween t = Engine::Current().Tweens().DelayedCall(seconds, std::move(fn), mode);
  t.SetTarget(*this);
  return t;
}

}  // namespace eng
