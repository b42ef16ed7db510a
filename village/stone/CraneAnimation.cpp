/*
 * Chains the crane's turns, rope moves and stone moves into one tween sequence per run. The stone
 * and the cart's load are switched in the completion callbacks of the two rope-lowering steps, so
 * they change when the rope is fully down. Every tween reads _stepDuration, which StartAnimation
 * therefore sets before it builds any of them.
 */
#include "village/stone/CraneAnimation.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tw.h"
#include "village/vehicles/Vehicle.h"

void CraneAnimation::StartAnimation(float totalDuration, Vehicle* vehicle) {
  // A run of 12 s gives each of the six steps 2 s.
  _stepDuration = totalDuration / kSteps;
  // The previous run is stopped first, so that two sequences never drive the same crane.
  _animationSequence.Kill();
  eng::tw::Kill(GetTransform());
  // The callbacks fire later in the run, so they hold a reference and fetch the cart then; the
  // handlers accept null.
  const eng::Ref<Vehicle> cart(vehicle);
  eng::Sequence run = eng::tw::NewSequence();
  run.SetTarget(*this);
  run.Append(RotateCrane(_takeStoneRotation));
  run.Append(LowerRope([this, cart] { OnPickupComplete(cart.Get()); }));
  AppendRaise(run);
  run.Append(RotateCrane(_dropStoneRotation));
  run.Append(LowerRope([this, cart] { OnDropComplete(cart.Get()); }));
  AppendRaise(run);
  _animationSequence = run;
}

eng::Tween CraneAnimation::RotateCrane(eng::Vec3 rotation) {
  if (eng::Transform* crane = _craneObject.Get())
    return eng::tw::RotateLocal(*crane, rotation, _stepDuration).SetEase(_ease);
  // Without a crane an idle tween of the same length takes the step's place, so the later steps
  // keep their timing.
  return eng::tw::Value(0, 1, _stepDuration, [](float) {}).SetEase(_ease);
}

eng::Tween CraneAnimation::Rope(float from, float to) {
  const eng::Ref<eng::SkinnedMeshRenderer> rope = _ropeObject;
  return eng::tw::Value(from, to, _stepDuration,
                        [rope](float w) {
                          if (eng::SkinnedMeshRenderer* r = rope.Get()) r->SetBlendShapeWeight(0, w);
                        })
      .SetEase(_ease);
}

eng::Tween CraneAnimation::LowerRope(std::function<void()> onComplete) {
  return Rope(0, kRopeDown).OnComplete(std::move(onComplete));
}

eng::Tween CraneAnimation::RaiseRope() {
  return Rope(kRopeDown, 0);
}

void CraneAnimation::AppendRaise(eng::Sequence& run) {
  // The stone's move is joined to the rope's, so both run at once and the raise still counts as
  // one step.
  run.Append(RaiseRope());
  // The stone rides up with the rope.
  if (eng::Transform* stone = _fakeStone.Get())
    run.Join(eng::tw::MoveLocalY(*stone, kStoneRaisedY, _stepDuration).SetEase(_ease));
}

void CraneAnimation::OnPickupComplete(Vehicle* vehicle) {
  if (eng::Transform* stone = _fakeStone.Get()) {
    // The last raise left the stone at kStoneRaisedY, so it goes back to its pick-up place before
    // it is shown.
    if (const eng::Transform* at = _fakeStonePosition.Get()) stone->SetLocalPosition(at->LocalPosition());
    stone->Owner().SetActive(true);
  }
  if (!_isGiver && vehicle) vehicle->SetBagsActiveSelf(false);
}

void CraneAnimation::OnDropComplete(Vehicle* vehicle) {
  if (eng::ParticleSystem* shower = _fakeStoneShower.Get()) shower->Play();
  if (eng::Transform* stone = _fakeStone.Get()) stone->Owner().SetActive(false);
  if (_isGiver && vehicle) vehicle->SetBagsActiveSelf(true);
}
