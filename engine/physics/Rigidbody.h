#pragma once
// A body that moves its object under physics. Kinematic bodies are moved by
// game code (MovePosition, or their transform) and only take part in
// overlaps; dynamic bodies fall with gravity, take forces, torques and
// impulses, slow down with drag, bounce off and rest on the colliders that
// have no dynamic body, and fall asleep when they barely move.
#include <optional>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace eng {

class PhysicsWorld;

enum class ForceMode {
  Force,           // mass × distance / s², over the step
  Acceleration,    // distance / s², over the step, whatever the mass
  Impulse,         // mass × distance / s, at once
  VelocityChange,  // distance / s, at once, whatever the mass
};

class Rigidbody : public Component {
 public:
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  // Mass-normalised kinetic energy below which a body that stays that still falls asleep.
  float sleepThreshold = 0.005f;
  float maxAngularVelocity = 7;  // radians per second

  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);

  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 v);
  // Radians per second about each world axis.
  Vec3 AngularVelocity() const { return angular_; }
  void SetAngularVelocity(Vec3 w);

  // The object's world pose; setting it teleports the body.
  Vec3 Position() const;
  void SetPosition(Vec3 p);
  Quat Rotation() const;
  void SetRotation(Quat q);
  // A kinematic body's pose at the next physics step (its velocity follows).
  void MovePosition(Vec3 p);
  void MoveRotation(Quat q);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // Torque about the world axes.
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const { return sleeping_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class BodyStepper;
  bool kinematic_ = false;
  bool sleeping_ = false;
  int stillSteps_ = 0;
  Vec3 velocity_, angular_;
  Vec3 force_, torque_, angularAcceleration_;  // gathered for the next step
  std::optional<Vec3> movePosition_;
  std::optional<Quat> moveRotation_;
  PhysicsWorld* world_ = nullptr;
  int worldIndex_ = -1;
};

}  // namespace eng
