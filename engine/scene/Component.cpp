/*
 * Gives a component its view of the surrounding object tree and passes its state changes on.
 * Searches gather raw, non-owning pointers that the header templates filter by type; enabling goes
 * to the scene's Lifecycle, and routines go to the shared scheduler with this component as owner.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Service.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace eng {

const std::string& Component::Tag() const {
  return owner_->Tag();
}
bool Component::CompareTag(const std::string& tag) const {
  return owner_->CompareTag(tag);
}

const std::vector<std::shared_ptr<Component>>& Component::OwnerComponents() const {
  return owner_->Components();
}

// `cast` is CastTo<T>, so the void pointer already addresses the T part and GetComponent may
// static_cast it back.
void* Component::OwnerFirst(const std::type_info& type, void* (*cast)(Component*)) const {
  return owner_->LookUp(type, cast).first;
}

std::vector<Component*> Component::ComponentsBelow(bool includeInactive) const {
  std::vector<Component*> out;
  for (SceneObject* o : owner_->Subtree(includeInactive))
    for (const auto& c : o->Components()) out.push_back(c.get());
  return out;
}

std::vector<Component*> Component::ComponentsAbove() const {
  std::vector<Component*> out;
  // Starts at the owner itself and does not skip inactive ancestors.
  for (const SceneObject* o = owner_; o; o = o->ParentObject())
    for (const auto& c : o->Components()) out.push_back(c.get());
  return out;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SceneChanges::Note();
  // The flag is set first because EnabledChanged reads it. Without an owner only the flag changes.
  if (owner_) owner_->OwnerScene().Manager().Life().EnabledChanged(*this);
}

std::string Component::TypeName() const {
  const char* raw = typeid(*this).name();
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(raw);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Being disabled does not prevent a start; only the object's activity counts. A refused routine
  // is destroyed without having run.
  if (!owner_ || !owner_->ActiveInHierarchy() || dead_) {
    Log::Error("Routine couldn't be started because the object \"" + Name() + "\" is inactive.", this);
    return {};
  }
  return Service<RoutineScheduler>::Get().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
  Service<RoutineScheduler>::Get().Stop(handle);
}

void Component::StopAllRoutines() {
  Service<RoutineScheduler>::Get().StopAllOwnedBy(this);
}

}  // namespace eng
