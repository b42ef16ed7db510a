/*
 * Runs a tree's cycle of growing, being cut and growing again. The timer fills only while
 * _canHarvest is false; Regrow sets that flag and Harvest clears it, which starts the next growth.
 * A tree begins ungrown by default, so it has to fill the timer once before the forest can offer
 * it.
 */
#include "village/wood/Wood.h"

#include "core/time/TimeManager.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tw.h"
#include "village/wood/Forest.h"

namespace {

float TimeSpeed() {
  const TimeManager* time = TimeManager::RegisteredInstance();
  return time ? time->GetTimeSpeed() : 1.0f;
}

// A finished shake or punch leaves the tree at rest, so that blows never stack.
void Restart(eng::Tween& tween) {
  if (tween.IsActive()) tween.Kill(true);
}

}  // namespace

void Wood::OnCreate() {
  _forest = eng::FindObjectOfType<Forest>(true);
}

void Wood::OnStart() {
  if (_cantSlice) return;
  if (!_forest) _forest = eng::FindObjectOfType<Forest>(true);
  if (Forest* forest = _forest.Get()) forest->AddWood(*this);
}

void Wood::OnUpdate() {
  if (_canHarvest) return;
  // At grow speed 1 and time speed 0.5 the limit of 10 takes 20 s.
  _timer += _growSpeed * eng::Time::DeltaTime() * TimeSpeed();
  if (_timer >= _timerLimit) Regrow();
}

void Wood::Regrow() {
  _canHarvest = true;
  _timer = 0;
  if (eng::SceneObject* crown = _woodObject.Get()) {
    crown->SetActive(true);
    eng::Transform& t = crown->GetTransform();
    // Ends a shrink from Harvest that may still be running on the crown; it would fight the pop
    // over the scale and hide the crown when it completes.
    eng::tw::Kill(t);
    t.SetLocalScale(eng::Vec3::Zero());
    eng::tw::Scale(t, 1.0f, kPopDuration).SetEase(eng::Ease::OutCirc).SetTarget(t);
  }
  if (eng::SceneObject* stump = _root.Get()) stump->SetActive(false);
}

void Wood::SlicingAnimation() {
  ShakeRotation();
  PunchScale();
}

void Wood::ShakeRotation() {
  Restart(_rotTween);
  eng::Transform& t = GetTransform();
  _rotTween = eng::tw::ShakeRotation(t, kShakeDuration, eng::Vec3::One() * kShakeStrength, kShakeVibrato,
                                     kShakeRandomness, true)
                  .SetTarget(t);
}

void Wood::PunchScale() {
  Restart(_scaleTween);
  eng::SceneObject* crown = _woodObject.Get();
  if (!crown) return;
  eng::Transform& t = crown->GetTransform();
  _scaleTween = eng::tw::PunchScale(t, _punch, kPunchDuration, kPunchVibrato, kPunchElasticity).SetTarget(t);
}

void Wood::Harvest() {
  _canHarvest = false;
  // The mark has to go as well, since the forest passes over marked trees and would never offer
  // this one again once regrown.
  _willDoHarvest = false;
  Restart(_rotTween);
  // The punch works on the same scale as the shrink below, so it is completed first and the shrink
  // starts from the crown's resting size.
  Restart(_scaleTween);
  if (eng::SceneObject* crown = _woodObject.Get()) {
    eng::Transform& t = crown->GetTransform();
    eng::SceneObject* shrinking = crown;
    eng::tw::Scale(t, 0.0f, kPopDuration).SetEase(eng::Ease::InCubic).SetTarget(t).OnComplete([shrinking] {
      shrinking->SetActive(false);
    });
  }
  if (eng::SceneObject* stump = _root.Get()) stump->SetActive(true);
}
