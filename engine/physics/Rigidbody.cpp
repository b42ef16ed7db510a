/*
 * Keeps what game code asks of a body until the physics step. Teleports go straight to the
 * transform and velocity changes to the velocity fields, while forces, torques and requested moves
 * are held in members for the next step. The setters end in WakeUp, which also restarts the count
 * of still steps.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/BodyStepper.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace eng {

void Rigidbody::SetKinematic(bool kinematic) {
  kinematic_ = kinematic;
  WakeUp();
}

void Rigidbody::SetVelocity(Vec3 v) {
  velocity_ = v;
  WakeUp();
}

void Rigidbody::SetAngularVelocity(Vec3 w) {
  angular_ = w;
  WakeUp();
}

Vec3 Rigidbody::Position() const {
  return GetTransform().Position();
}

void Rigidbody::SetPosition(Vec3 p) {
  GetTransform().SetPosition(p);
  WakeUp();
}

Quat Rigidbody::Rotation() const {
  return GetTransform().Rotation();
}

void Rigidbody::SetRotation(Quat q) {
  GetTransform().SetRotation(q);
  WakeUp();
}

void Rigidbody::MovePosition(Vec3 p) {
  movePosition_ = p;
  WakeUp();
}

void Rigidbody::MoveRotation(Quat q) {
  moveRotation_ = q;
  WakeUp();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  // A mass of zero or less counts as 1, which keeps the impulse division finite. With mass 2, an
  // impulse of 6 adds 3 to the velocity.
  const float m = mass > 0 ? mass : 1;
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      break;
    case ForceMode::Acceleration:
      force_ += force * m;
      break;
    case ForceMode::Impulse:
      velocity_ += force / m;
      break;
    case ForceMode::VelocityChange:
      velocity_ += force;
      break;
  }
  WakeUp();
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      torque_ += torque;
      break;
    case ForceMode::Acceleration:
      // Summed apart from torque_, since turning it into a torque would take the inertia.
      angularAcceleration_ += torque;
      break;
    case ForceMode::Impulse:
      angular_ += BodyStepper::InverseInertia(*this) * torque;
      break;
    case ForceMode::VelocityChange:
      angular_ += torque;
      break;
  }
  WakeUp();
}

void Rigidbody::Sleep() {
  sleeping_ = true;
  velocity_ = angular_ = {};
  // Gathered forces go too, or they would act after a later wake; a requested move stays.
  force_ = torque_ = angularAcceleration_ = {};
}

void Rigidbody::WakeUp() {
  sleeping_ = false;
  stillSteps_ = 0;
}

void Rigidbody::OnEnable() {
  PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
  // Uses the world it joined, as Current may be a newer one or throw.
  if (world_) world_->Remove(*this);
}

}  // namespace eng
