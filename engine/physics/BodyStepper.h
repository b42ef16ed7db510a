#pragma once
// One fixed step of a dynamic body: gravity, forces and drag change its
// velocities, its contacts with the colliders that have no dynamic body are
// resolved by impulses (bounce above a threshold, friction up to the normal
// push), then it moves, is pushed out of what it still sinks into, and falls
// asleep once it stayed still for a few steps. Bodies do not push each other.
#include <vector>

#include "engine/math/Mat3.h"
#include "engine/physics/WorldShape.h"

namespace eng {

class Collider;
class Rigidbody;

struct StepSettings {
  Vec3 gravity{0, -9.81f, 0};
  float bounceThreshold = 1;  // slower impacts do not bounce
  float contactOffset = 0.01f;
  float penetrationSlop = 0.005f;
  int iterations = 10;
};

struct Contact {
  Vec3 point;   // on the body
  Vec3 normal;  // pushes the body away from the obstacle
  float depth;  // > 0 sunk in, < 0 a gap within the contact offset
  float friction;
  float bounciness;
};

class BodyStepper {
 public:
  // The inverse inertia in world axes, from the body's first solid collider
  // (a sphere of radius 0.5 without one).
  static Mat3 InverseInertia(const Rigidbody& body);
  // `own`: the body's solid colliders; `obstacles`: solid colliders without a dynamic body.
  static void Step(Rigidbody& body, float dt, const StepSettings& settings, const std::vector<Collider*>& own,
                   const std::vector<Collider*>& obstacles);
  // Contacts of a moving volume against a resting one.
  static void FindContacts(const WorldShape& body, const WorldShape& obstacle, float margin, float friction,
                           float bounciness, std::vector<Contact>& out);
  // Consecutive still steps after which a body sleeps.
  static constexpr int kStillStepsToSleep = 10;
};

}  // namespace eng
