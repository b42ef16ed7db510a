/*
 * Builds one endless tween sequence that moves and spins the gear and switches its sparks by
 * callbacks placed on the same timeline.
 */
#include "village/wood/SawmillAnimation.h"

#include "engine/tween/Tw.h"

void SawmillAnimation::OnDestroy() {
  // The sequence never ends by itself and its callbacks use this component, so it has to go first.
  if (_animationSequence.IsActive()) _animationSequence.Kill();
}

void SawmillAnimation::Sparks(bool on) {
  eng::ParticleSystem* sparks = _gearParticle.Get();
  if (!sparks) return;
  if (on)
    sparks->Play();
  else
    sparks->Stop();
}

void SawmillAnimation::Play() {
  if (_animationSequence.IsActive()) _animationSequence.Kill();
  eng::Transform* gear = _gear.Get();
  if (!gear) return;
  // With the defaults 0.2 s x 20 turns = 4 s: sparks run from 0.2 s to 4 s, the gear is up again
  // at 4.2 s, and the rest makes a round of 14.2 s.
  const float spinning = _rotationDuration * static_cast<float>(_rotationLoops);
  eng::Sequence run = eng::tw::NewSequence();
  run.Append(eng::tw::RotateLocal(*gear, {0, 0, -360}, _rotationDuration, eng::RotateMode::LocalAxisAdd)
                 .SetEase(eng::Ease::Linear)
                 .SetLoops(_rotationLoops, eng::LoopType::Incremental));
  run.Join(eng::tw::MoveLocalY(*gear, kWorkingHeight, _moveDuration));
  run.InsertCallback(_moveDuration, [this] { Sparks(true); });
  run.InsertCallback(spinning, [this] { Sparks(false); });
  run.Insert(spinning, eng::tw::MoveLocalY(*gear, kRestingHeight, _moveDuration));
  run.AppendInterval(_loopDelay);
  // Every round starts again from the first turn.
  run.SetLoops(-1).SetTarget(*this);
  _animationSequence = run;
}
