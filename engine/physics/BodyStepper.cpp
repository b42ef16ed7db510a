/*
 * Advances one dynamic body by a time step. Step first turns gravity, the stored forces and drag
 * into new velocities, then has Gather collect contacts at the current pose and lets Solver
 * correct the velocities by impulses, and only after that moves the transform. FindContacts picks
 * its test by the kinds of both volumes and appends to the list it is given. The overlap left
 * after the move is cured by shifting the position alone, so it adds no speed.
 */
#include "engine/physics/BodyStepper.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

// Bits 0, 1 and 2 of i pick the positive side along the box's x, y and z axes, so 0 to 7 visits
// each corner once; 5 is +x, -y, +z.
Vec3 Corner(const WorldShape& box, int i) {
  return box.center + box.axis[0] * (i & 1 ? box.half.x : -box.half.x) +
         box.axis[1] * (i & 2 ? box.half.y : -box.half.y) + box.axis[2] * (i & 4 ? box.half.z : -box.half.z);
}

// The point of a sphere's or capsule's core line nearest to p.
Vec3 CorePoint(const WorldShape& s, Vec3 p) {
  return s.kind == WorldShape::Kind::Capsule ? ClosestOnSegment(p, s.a, s.b) : s.center;
}

// Appends at most one contact for a sphere of radius r around c. Outside the obstacle the normal
// runs from its nearest point to c; with c inside, that direction would point the wrong way, so
// the normal comes from PointPenetration.
void SphereContact(Vec3 c, float r, const WorldShape& obstacle, float margin, const Contact& base,
                   std::vector<Contact>& out) {
  Contact k = base;
  if (obstacle.Contains(c)) {
    auto pen = obstacle.PointPenetration(c, 0);
    if (!pen) return;
    k.normal = pen->normal;
    // The whole sphere has to come out, not just its centre: a centre 0.1 deep with radius 0.5
    // gives 0.6.
    k.depth = pen->depth + r;
  } else {
    const Vec3 q = obstacle.ClosestPoint(c);
    const Vec3 d = c - q;
    const float len = d.Magnitude();
    if (len > r + margin || len < 1e-6f) return;
    k.normal = d / len;
    // Negative for a gap within the margin: radius 0.5 at distance 0.505 gives -0.005.
    k.depth = r - len;
  }
  k.point = c - k.normal * r;
  out.push_back(k);
}

// Half extents of the volume along the body's own axes.
Vec3 HalfExtentsInBody(const WorldShape& s, Quat bodyRotation) {
  switch (s.kind) {
    case WorldShape::Kind::Box:
      return s.half;
    case WorldShape::Kind::Sphere:
      return {s.radius, s.radius, s.radius};
    case WorldShape::Kind::Capsule: {
      // Half the core segment turned into the body's axes; taking absolute values below makes the
      // order of a and b irrelevant.
      const Vec3 u = Quat::Inverse(bodyRotation) * ((s.b - s.a) * 0.5f);
      return {std::fabs(u.x) + s.radius, std::fabs(u.y) + s.radius, std::fabs(u.z) + s.radius};
    }
  }
  return {0.5f, 0.5f, 0.5f};
}

// A max of zero or less means no limit. Length 10 with max 7 is scaled by 0.7, which keeps the
// direction.
Vec3 Clamped(Vec3 w, float max) {
  const float m = w.Magnitude();
  return max > 0 && m > max ? w * (max / m) : w;
}

// A first-order step, q plus half of dt * w * q. The spin multiplies from the left because w is in
// world axes, and the sum is normalized because adding leaves the unit length.
Quat Integrated(Quat q, Vec3 w, float dt) {
  const Quat spin{w.x * dt * 0.5f, w.y * dt * 0.5f, w.z * dt * 0.5f, 0};
  const Quat d = spin * q;
  return Quat{q.x + d.x, q.y + d.y, q.z + d.z, q.w + d.w}.Normalized();
}

std::vector<Contact> Gather(const std::vector<Collider*>& own, const std::vector<Collider*>& obstacles,
                            float margin) {
  std::vector<Contact> out;
  for (const Collider* c : own) {
    const WorldShape& body = c->Shape();
    Bounds reach = c->GetBounds();
    // Grown so that the box filter does not drop a pair whose gap still lies within the margin.
    reach.Expand(2 * margin);
    for (const Collider* o : obstacles) {
      if (!reach.Intersects(o->GetBounds())) continue;
      BodyStepper::FindContacts(body, o->Shape(), margin,
                                (c->material.friction + o->material.friction) * 0.5f,
                                (c->material.bounciness + o->material.bounciness) * 0.5f, out);
    }
  }
  return out;
}

// Sequential impulses on one body; v and w refer to the caller's velocities, so each impulse is at
// once seen by the next contact and needs no copying back.
struct Solver {
  Vec3 position;
  float invMass;
  Mat3 invInertia;
  Vec3& v;
  Vec3& w;

  void Apply(Vec3 r, Vec3 impulse) {
    v += impulse * invMass;
    w += invInertia * Vec3::Cross(r, impulse);
  }
  // The speed gained at r along n per unit of impulse. A push through the position leaves just
  // invMass: with mass 2 that is 0.5, so changing the speed by 1 takes an impulse of 2.
  float MassAlong(Vec3 r, Vec3 n) const {
    const Vec3 rn = Vec3::Cross(r, n);
    return invMass + Vec3::Dot(n, Vec3::Cross(invInertia * rn, r));
  }
  void Solve(const std::vector<Contact>& contacts, float dt, const StepSettings& s) {
    struct Row {
      Vec3 r;
      float normalMass, target, pushed = 0;
    };
    std::vector<Row> rows;
    rows.reserve(contacts.size());
    for (const Contact& c : contacts) {
      Row row;
      row.r = c.point - position;
      row.normalMass = MassAlong(row.r, c.normal);
      // Negative while approaching. Targets are fixed before any impulse, so a bounce answers the
      // real impact speed: -4 with bounciness 0.5 and threshold 1 gives target 2. A gap of 0.01
      // with dt 0.02 gives -0.5, an approach that just closes it.
      const float vn = Vec3::Dot(v + Vec3::Cross(w, row.r), c.normal);
      // A gap may close within this step; an impact fast enough bounces.
      row.target = c.depth < 0 ? c.depth / dt : (-vn > s.bounceThreshold ? -c.bounciness * vn : 0.0f);
      rows.push_back(row);
    }
    // Repeated because an impulse at one contact changes the speed at the others.
    for (int it = 0; it < s.iterations; ++it) {
      for (std::size_t i = 0; i < contacts.size(); ++i) {
        const Contact& c = contacts[i];
        Row& row = rows[i];
        if (row.normalMass <= 0) continue;
        const float vn = Vec3::Dot(v + Vec3::Cross(w, row.r), c.normal);
        // The sum is kept from going negative, not the single impulse: a later pass may take back
        // earlier push, but the contact never pulls. With 3 pushed and a correction of -5, total
        // is 0 and dj is -3.
        const float total = std::max(row.pushed + (row.target - vn) / row.normalMass, 0.0f);
        const float dj = total - row.pushed;
        row.pushed = total;
        Apply(row.r, c.normal * dj);
        // Friction opposes the sliding, bounded by the push this contact carries.
        const Vec3 vr = v + Vec3::Cross(w, row.r);
        const Vec3 slide = vr - c.normal * Vec3::Dot(vr, c.normal);
        const float speed = slide.Magnitude();
        if (speed < 1e-7f) continue;
        const Vec3 t = slide / speed;
        const float tm = MassAlong(row.r, t);
        if (tm <= 0) continue;
        // speed / tm would stop the sliding outright; friction 0.6 with 5 pushed allows no more
        // than 3.
        const float jt = std::min(speed / tm, c.friction * row.pushed);
        Apply(row.r, t * -jt);
      }
    }
  }
};

}  // namespace

void BodyStepper::FindContacts(const WorldShape& body, const WorldShape& obstacle, float margin,
                               float friction, float bounciness, std::vector<Contact>& out) {
  using K = WorldShape::Kind;
  const Contact base{{}, {}, 0, friction, bounciness};
  switch (body.kind) {
    case K::Sphere:
      SphereContact(body.center, body.radius, obstacle, margin, base, out);
      return;
    case K::Capsule:
      SphereContact(body.a, body.radius, obstacle, margin, base, out);
      SphereContact(body.b, body.radius, obstacle, margin, base, out);
      return;
    case K::Box:
      break;
  }
  for (int i = 0; i < 8; ++i) {
    const Vec3 p = Corner(body, i);
    if (auto pen = obstacle.PointPenetration(p, margin))
      out.push_back({p, pen->normal, pen->depth, friction, bounciness});
  }
  if (obstacle.kind == K::Box) {
    // A small obstacle's corners can pierce a face without a corner of the body inside it.
    for (int i = 0; i < 8; ++i) {
      const Vec3 p = Corner(obstacle, i);
      // Here the normal leads out of the body, so it is reversed to push the body off the
      // obstacle.
      if (auto pen = body.PointPenetration(p, 0); pen && pen->depth > 0)
        out.push_back({p, pen->normal * -1.0f, pen->depth, friction, bounciness});
    }
    return;
  }
  // For a round obstacle, the core point nearest the body's centre stands for the whole. If the
  // body's nearest point coincides with it there is no direction, and no contact is added.
  const Vec3 q = CorePoint(obstacle, body.center);
  const Vec3 p = body.ClosestPoint(q);
  const Vec3 d = p - q;
  const float len = d.Magnitude();
  if (len > 1e-6f && len <= obstacle.radius + margin)
    out.push_back({p, d / len, obstacle.radius - len, friction, bounciness});
}

Mat3 BodyStepper::InverseInertia(const Rigidbody& body) {
  const float m = body.mass > 0 ? body.mass : 1;
  const Quat rot = body.Rotation();
  Vec3 h{0.5f, 0.5f, 0.5f};
  bool sphere = true;
  for (const Collider* c : body.GetComponentsInChildren<Collider>()) {
    // A child collider that belongs to another body does not count towards this one.
    if (c->IsTrigger() || c->AttachedRigidbody() != &body) continue;
    const WorldShape s = c->Shape();
    h = HalfExtentsInBody(s, rot);
    sphere = s.kind == WorldShape::Kind::Sphere;
    break;
  }
  Vec3 inertia;
  if (sphere) {
    // A solid sphere, 2/5 m r²: mass 1 and radius 0.5 give 0.1.
    const float i = 0.4f * m * h.x * h.x;
    inertia = {i, i, i};
  } else {
    // A solid box by its half extents, also used for a capsule's enclosing box; a unit cube of
    // mass 1 gives 1/6 on each axis.
    inertia = {m / 3 * (h.y * h.y + h.z * h.z), m / 3 * (h.x * h.x + h.z * h.z),
               m / 3 * (h.x * h.x + h.y * h.y)};
  }
  Vec3 inv;
  // An axis with almost no inertia gets 0, so torque cannot turn the body about it, instead of a
  // division by zero.
  for (int i = 0; i < 3; ++i) inv[i] = inertia[i] > 1e-9f ? 1 / inertia[i] : 0;
  const Mat3 r = Mat3::Rotation(rot);
  return r * Mat3::Diagonal(inv) * r.Transpose();
}

void BodyStepper::Step(Rigidbody& body, float dt, const StepSettings& s, const std::vector<Collider*>& own,
                       const std::vector<Collider*>& obstacles) {
  // Returns before the stored forces are cleared, so they wait for the next real step.
  if (dt <= 0) return;
  Transform& t = body.GetTransform();
  const float m = body.mass > 0 ? body.mass : 1;
  const Mat3 invInertia = InverseInertia(body);
  Vec3& v = body.velocity_;
  Vec3& w = body.angular_;
  if (body.useGravity) v += s.gravity * dt;
  v += body.force_ / m * dt;
  w += (invInertia * body.torque_ + body.angularAcceleration_) * dt;
  body.force_ = body.torque_ = body.angularAcceleration_ = {};
  // Dividing keeps the factor above 0 however large the drag, so drag slows but never reverses;
  // drag 1 with dt 0.02 gives about 0.98.
  v *= 1 / (1 + std::max(0.0f, body.drag) * dt);
  w *= 1 / (1 + std::max(0.0f, body.angularDrag) * dt);
  w = Clamped(w, body.maxAngularVelocity);

  Solver solver{t.Position(), 1 / m, invInertia, v, w};
  solver.Solve(Gather(own, obstacles, s.contactOffset), dt, s);

  t.SetPosition(t.Position() + v * dt);
  t.SetRotation(Integrated(t.Rotation(), w, dt));
  // What is still sunk in is pushed out along the deepest contact's normal.
  for (int pass = 0; pass < 3; ++pass) {
    const auto contacts = Gather(own, obstacles, 0);
    const Contact* deepest = nullptr;
    for (const Contact& c : contacts)
      if (!deepest || c.depth > deepest->depth) deepest = &c;
    // A little overlap is left so that a resting body keeps its contact: sunk 0.02 with slop
    // 0.005, it moves 0.015.
    if (!deepest || deepest->depth <= s.penetrationSlop) break;
    t.SetPosition(t.Position() + deepest->normal * (deepest->depth - s.penetrationSlop));
  }

  const float energy = 0.5f * (v.SqrMagnitude() + w.SqrMagnitude());
  // A single lively step starts the count again.
  body.stillSteps_ = energy < body.sleepThreshold ? body.stillSteps_ + 1 : 0;
  if (body.stillSteps_ >= kStillStepsToSleep) body.Sleep();
}

}  // namespace eng
