// The transform shortcuts of eng::tw (declared in Tw.h).
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Service.h"
#include "engine/random/EngineRandom.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/PathTweenCore.h"
#include "engine/tween/Tw.h"
#include "engine/tween/TweenShapes.h"

namespace eng::tw {
namespace {

// Speed-based custom tweens: the duration given is a speed.
void ApplySpeed(TweenCore& core, float distance) {
  // Callers run this in startup, where the distance is first known: 10 units at speed 4 give 2.5
  // seconds. A speed of 0 or less gives duration 0 instead of a division by zero.
  if (!core.speedBased) return;
  const float speed = core.duration;
  core.duration = speed > 0.0f ? distance / speed : 0.0f;
}

// The functions built here hold raw pointers to the object. Setting it as the target ties the
// tween to the object's life, so each shortcut must pass through here or call SetTarget itself.
Tween Targeted(Tween tween, const Object& target) {
  tween.SetTarget(target);
  return tween;
}

Tween AddCustom(std::shared_ptr<FunctionTweenCore> core, Transform& t) {
  return Targeted(Tweens().Add(std::move(core)), t);
}

// One axis of the local position.
Tween MoveLocalAxis(Transform& t, int axis, float end, float duration) {
  Transform* p = &t;
  return Targeted(Tweens().To<float>([p, axis] { return p->LocalPosition()[axis]; },
                                     [p, axis](float v) {
                                       // Reads the whole position again at each write, so tweens
                                       // on the other two axes can run at the same time without
                                       // undoing each other.
                                       Vec3 pos = p->LocalPosition();
                                       pos[axis] = v;
                                       p->SetLocalPosition(pos);
                                     },
                                     end, duration),
                  t);
}

// Builds world and local rotation tweens. Fast blends between two orientations, FastBeyond360
// blends the Euler angles so that full turns count, and LocalAxisAdd turns about one axis of the
// starting pose. The start is read in startup, not when the tween is made.
Tween MakeRotate(Transform& t, bool local, Vec3 euler, float duration, RotateMode mode) {
  Transform* p = &t;
  struct State {
    Quat startQ, endQ;
    Vec3 startE, endE;
  };
  auto state = std::make_shared<State>();
  // Reading and writing must use the same space, or the first frame would jump.
  auto read = [p, local] { return local ? p->LocalRotation() : p->Rotation(); };
  auto write = [p, local](Quat q) { local ? p->SetLocalRotation(q) : p->SetRotation(q); };
  auto core = std::make_shared<FunctionTweenCore>();
  core->duration = duration;
  core->startup = [state, read, euler, mode](FunctionTweenCore& c) {
    State& s = *state;
    s.startQ = read();
    s.startE = s.startQ.EulerAngles();
    // This mode adds to the start rotation by itself, so relative and isFrom are not consulted,
    // and the vector's length is the angle to travel.
    if (mode == RotateMode::LocalAxisAdd) {
      ApplySpeed(c, euler.Magnitude());
      return;
    }
    s.endE = c.relative ? s.startE + euler : euler;
    s.endQ = Quat::Euler(s.endE);
    // Swapped after the relative end is worked out, so a From tween starts at the given rotation
    // and ends at the current one.
    if (c.isFrom) {
      std::swap(s.startQ, s.endQ);
      std::swap(s.startE, s.endE);
    }
    // From 0 to 720 about y, Fast measures no angle because both orientations are equal, while the
    // Euler difference is 720; at speed 360 that takes 2 seconds.
    ApplySpeed(c, mode == RotateMode::Fast ? Quat::Angle(s.startQ, s.endQ) : (s.endE - s.startE).Magnitude());
  };
  core->apply = [state, write, euler, mode](FunctionTweenCore&, float e, int, bool) {
    const State& s = *state;
    switch (mode) {
      case RotateMode::Fast:
        write(Quat::SlerpUnclamped(s.startQ, s.endQ, e));
        break;
      case RotateMode::FastBeyond360:
        write(Quat::Euler(Vec3::LerpUnclamped(s.startE, s.endE, e)));
        break;
      case RotateMode::LocalAxisAdd:
        // A zero vector has no axis to turn about. Otherwise (90, 90, 0) is one turn of about
        // 127.3 degrees about the diagonal, not two turns of 90.
        if (euler.SqrMagnitude() > 0.0f)
          write(s.startQ * Quat::AngleAxis(euler.Magnitude() * e, euler.Normalized()));
        break;
    }
  };
  return AddCustom(std::move(core), t);
}

enum class PunchKind { Position, Scale, Rotation };

// Adds PunchOffset to the rest pose captured in startup. Each frame starts from rest rather than
// from the last frame's value, so offsets do not pile up.
Tween MakePunch(Transform& t, PunchKind kind, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  auto rest = std::make_shared<std::pair<Vec3, Quat>>();
  auto core = std::make_shared<FunctionTweenCore>();
  core->duration = duration;
  core->ease = Ease::Linear;  // the shape carries its own fade
  core->startup = [p, rest, kind](FunctionTweenCore&) {
    rest->first = kind == PunchKind::Scale ? p->LocalScale() : p->LocalPosition();
    rest->second = p->LocalRotation();
  };
  core->apply = [p, rest, kind, punch, vibrato, elasticity](FunctionTweenCore&, float e, int, bool) {
    const Vec3 offset = tweenshapes::PunchOffset(punch, e, vibrato, elasticity);
    switch (kind) {
      case PunchKind::Position:
        p->SetLocalPosition(rest->first + offset);
        break;
      case PunchKind::Scale:
        p->SetLocalScale(rest->first + offset);
        break;
      case PunchKind::Rotation:
        // The offset is read as Euler angles and applied in the object's own axes, on top of the
        // rest rotation.
        p->SetLocalRotation(rest->second * Quat::Euler(offset));
        break;
    }
  };
  return AddCustom(std::move(core), t);
}

// Draws the shake points once in startup; apply then takes its offset from that list and adds it
// to rest, with no new random numbers.
Tween MakeShake(Transform& t, bool rotation, float duration, Vec3 strength, int vibrato, float randomness,
                bool snapping, bool fadeOut) {
  Transform* p = &t;
  struct State {
    Vec3 restPos;
    Quat restRot;
    std::vector<Vec3> points;
  };
  auto state = std::make_shared<State>();
  auto core = std::make_shared<FunctionTweenCore>();
  core->duration = duration;
  core->ease = Ease::Linear;
  core->startup = [p, state, strength, vibrato, randomness, fadeOut](FunctionTweenCore& c) {
    state->restPos = p->LocalPosition();
    state->restRot = p->LocalRotation();
    // Without a random service each draw is a zero vector.
    EngineRandom* random = Service<EngineRandom>::Find();
    state->points = tweenshapes::ShakePoints(c.duration, strength, vibrato, randomness, fadeOut, [random] {
      return random ? random->InsideUnitSphere() : Vec3{};
    });
  };
  core->apply = [p, state, rotation, snapping](FunctionTweenCore&, float e, int, bool) {
    const Vec3 offset = tweenshapes::ShakeOffset(state->points, e, snapping && !rotation);
    if (rotation) {
      p->SetLocalRotation(state->restRot * Quat::Euler(offset));
    } else {
      p->SetLocalPosition(state->restPos + offset);
    }
  };
  return AddCustom(std::move(core), t);
}

}  // namespace

Tween Move(Transform& t, Vec3 end, float duration) {
  Transform* p = &t;
  return Targeted(
      Tweens().To<Vec3>([p] { return p->Position(); }, [p](Vec3 v) { p->SetPosition(v); }, end, duration), t);
}

Tween MoveLocal(Transform& t, Vec3 end, float duration) {
  Transform* p = &t;
  return Targeted(Tweens().To<Vec3>([p] { return p->LocalPosition(); },
                                    [p](Vec3 v) { p->SetLocalPosition(v); }, end, duration),
                  t);
}

Tween MoveLocalX(Transform& t, float end, float duration) {
  return MoveLocalAxis(t, 0, end, duration);
}
Tween MoveLocalY(Transform& t, float end, float duration) {
  return MoveLocalAxis(t, 1, end, duration);
}
Tween MoveLocalZ(Transform& t, float end, float duration) {
  return MoveLocalAxis(t, 2, end, duration);
}

Tween Scale(Transform& t, Vec3 end, float duration) {
  Transform* p = &t;
  return Targeted(
      Tweens().To<Vec3>([p] { return p->LocalScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, end, duration),
      t);
}

Tween Scale(Transform& t, float end, float duration) {
  return Scale(t, Vec3{end, end, end}, duration);
}

Tween Rotate(Transform& t, Vec3 euler, float duration, RotateMode mode) {
  return MakeRotate(t, false, euler, duration, mode);
}

Tween RotateLocal(Transform& t, Vec3 euler, float duration, RotateMode mode) {
  return MakeRotate(t, true, euler, duration, mode);
}

// Turns the world rotation towards a fixed point. Direction and end rotation are worked out once
// in startup, so if the object moves during the tween the aim is not corrected.
Tween LookAt(Transform& t, Vec3 point, float duration, AxisConstraint constraint, Vec3 up) {
  Transform* p = &t;
  auto ends = std::make_shared<std::pair<Quat, Quat>>();
  auto core = std::make_shared<FunctionTweenCore>();
  core->duration = duration;
  core->startup = [p, ends, point, constraint, up](FunctionTweenCore& c) {
    ends->first = p->Rotation();
    Vec3 dir = point - p->Position();
    if (constraint != AxisConstraint::None) {
      // Turning about one axis only: the direction loses its part along that axis.
      const Vec3 axis = constraint == AxisConstraint::X   ? p->Right()
                        : constraint == AxisConstraint::Y ? p->Up()
                                                          : p->Forward();
      // With constraint Y and an up axis of (0, 1, 0), a direction (3, 5, 0) becomes (3, 0, 0).
      dir = Vec3::ProjectOnPlane(dir, axis);
    }
    // With next to no direction left, as when the point is the object's own position, the end
    // equals the start and nothing turns.
    ends->second = dir.SqrMagnitude() > 1e-10f ? Quat::LookRotation(dir, up) : ends->first;
    ApplySpeed(c, Quat::Angle(ends->first, ends->second));
  };
  core->apply = [p, ends](FunctionTweenCore&, float e, int, bool) {
    p->SetRotation(Quat::SlerpUnclamped(ends->first, ends->second, e));
  };
  return AddCustom(std::move(core), t);
}

Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return MakePunch(t, PunchKind::Position, punch, duration, vibrato, elasticity);
}
Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return MakePunch(t, PunchKind::Scale, punch, duration, vibrato, elasticity);
}
Tween PunchRotation(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return MakePunch(t, PunchKind::Rotation, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
  return MakeShake(t, false, duration, strength, vibrato, randomness, snapping, fadeOut);
}

Tween ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                    bool fadeOut) {
  return MakeShake(t, true, duration, strength, vibrato, randomness, false, fadeOut);
}

// Makes one tween for the whole flight and wraps it in a sequence. Ease and loops set on the
// result shape the sequence, on top of the tween's linear progress.
Sequence Jump(Transform& t, Vec3 end, float power, int jumps, float duration) {
  Transform* p = &t;
  jumps = std::max(1, jumps);
  auto start = std::make_shared<Vec3>();
  auto core = std::make_shared<FunctionTweenCore>();
  core->duration = duration;
  core->ease = Ease::Linear;
  core->startup = [p, start, end](FunctionTweenCore& c) {
    *start = p->Position();
    ApplySpeed(c, Vec3::Distance(*start, end));
  };
  core->apply = [p, start, end, power, jumps](FunctionTweenCore&, float e, int, bool) {
    // The base line follows e past 0 and 1, the hop height does not. With 2 jumps, e = 0.75 gives
    // scaled 1.5 and u 0.5, the top of the second hop: power * 4 * 0.25 = power.
    Vec3 pos = Vec3::LerpUnclamped(*start, end, e);
    const float scaled = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(jumps);
    const float u = e >= 1.0f ? 0.0f : scaled - std::floor(scaled);
    pos.y += power * 4.0f * u * (1.0f - u);  // one parabola per jump, `power` high
    p->SetPosition(pos);
  };
  Tween hop = AddCustom(std::move(core), t);
  Sequence seq = Tweens().NewSequence();
  seq.Append(hop);
  // The hop already has its target; the sequence needs its own, so that it too is tied to the
  // object.
  seq.SetTarget(t);
  return seq;
}

PathTween Path(Transform& t, std::vector<Vec3> waypoints, float duration, PathType type, int resolution) {
  Transform* p = &t;
  auto core =
      std::make_shared<PathTweenCore>([p] { return p->Position(); }, [p](Vec3 v) { p->SetPosition(v); },
                                      std::move(waypoints), type, resolution);
  core->duration = duration;
  // Handed over up front but unused while lookAhead is negative, its default; SetLookAhead turns
  // it on.
  core->setRotation = [p](Quat q) { p->SetRotation(q); };
  // Add returns a plain Tween, so its core is wrapped again in a PathTween, which offers
  // SetLookAhead.
  PathTween tween(Tweens().Add(core).Core());
  tween.SetTarget(t);
  return tween;
}

// Both UI shortcuts capture a raw pointer too and rely on Targeted in the same way.
Tween AnchorPos(RectTransform& t, Vec2 end, float duration) {
  RectTransform* p = &t;
  return Targeted(Tweens().To<Vec2>([p] { return p->AnchoredPosition(); },
                                    [p](Vec2 v) { p->SetAnchoredPosition(v); }, end, duration),
                  t);
}

Tween SizeDelta(RectTransform& t, Vec2 end, float duration) {
  RectTransform* p = &t;
  return Targeted(
      Tweens().To<Vec2>([p] { return p->SizeDelta(); }, [p](Vec2 v) { p->SetSizeDelta(v); }, end, duration),
      t);
}

}  // namespace eng::tw
