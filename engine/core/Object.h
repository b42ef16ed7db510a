#pragma once
// Base of everything the engine owns and hands out handles to: scene objects,
// components and designer assets. Objects live in std::shared_ptr held by their
// owner (a scene, a scene object, the asset registry); handles to them are
// eng::Ref<T>, which read as null once the owner let the object go.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/log/LogContext.h"

namespace eng {

using InstanceId = std::int64_t;

class Object : public std::enable_shared_from_this<Object>, public LogContext {
 public:
  explicit Object(std::string name = {});
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  InstanceId Id() const { return id_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Log entries about the object carry its name.
  std::string LogName() const override { return name_; }
  // False once the object was destroyed (at the end of the frame of its Destroy).
  bool IsAlive() const { return alive_; }
  // True between Destroy() and the end of that frame.
  bool IsDestroyPending() const { return destroyPending_; }

  // Engine use: lifecycle bookkeeping.
  void MarkDestroyPending() { destroyPending_ = true; }
  void MarkDead() { alive_ = false; }

 private:
  InstanceId id_;
  std::string name_;
  bool alive_ = true;
  bool destroyPending_ = false;
};

// Thrown when game code calls through a handle whose object is gone; the
// engine's hook wrapper logs it as an exception and the frame goes on.
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Resets the instance id counter (engine teardown).
void ResetInstanceIds();

}  // namespace eng
