/*
 * Runs one fire from outbreak to end. FireStart lights it, StartFireExtinguish begins a timed fill
 * of the ring, and the end of that fill calls OnExtinguishComplete, which ends the fire and
 * releases the fireman remembered at the start.
 */
#include "village/ambient/RandomFire.h"

#include "engine/log/Log.h"
#include "engine/tween/Tw.h"
#include "village/ambient/Fireman.h"

void RandomFire::FireStart() {
  IsBurning = true;
  if (eng::ParticleSystem* flames = _fireParticle.Get()) flames->Play();
  if (eng::Image* ring = _fillImage.Get()) ring->SetFillAmount(0);
  eng::Log::Info("Started fire at " + Owner().Name(), this);
}

void RandomFire::FireEnd() {
  IsBurning = false;
  if (eng::ParticleSystem* flames = _fireParticle.Get()) flames->Stop();
  if (eng::SceneObject* ring = _fillImageParent.Get()) ring->SetActive(false);
}

void RandomFire::StartFireExtinguish(Fireman& fireman) {
  _fireman = &fireman;
  if (eng::SceneObject* ring = _fillImageParent.Get()) ring->SetActive(true);
  // The tween runs on after this call returns, so it holds a Ref and looks the image up at each
  // step; a ring that is gone by then is skipped.
  eng::Ref<eng::Image> fill = _fillImage;
  eng::tw::Value(0, 1, _extinguishDuration,
                 [fill](float v) {
                   if (eng::Image* image = fill.Get()) image->SetFillAmount(v);
                 })
      .SetTarget(*this)
      .OnComplete([this] { OnExtinguishComplete(); });
}

void RandomFire::OnExtinguishComplete() {
  // The fire ends first, so IsBurning is already false when the fireman is sent back.
  FireEnd();
  if (Fireman* fireman = _fireman.Get()) fireman->ReturnToBase();
}
