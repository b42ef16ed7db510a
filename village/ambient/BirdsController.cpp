/*
 * Runs a cycle of rest and flight: Launcher waits for _loopTimer, StartTrip builds one flight as a
 * sequence, and the end of that sequence calls Launcher again. During a flight a path tween moves
 * and turns the flock while Fade changes the alpha of the birds' material alongside it.
 * _launcherTween and _tripSequence hold the two halves of the cycle, and each is killed before a
 * new one takes its place.
 */
#include "village/ambient/BirdsController.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/PathTweenCore.h"
#include "engine/tween/Tw.h"

namespace {

// A path tween over the transform's local position (the flock's points are
// laid out in its parent's space).
eng::PathTween LocalPath(eng::Transform& t, std::vector<eng::Vec3> points, float duration, int resolution) {
  eng::Transform* p = &t;
  auto core = std::make_shared<eng::PathTweenCore>([p] { return p->LocalPosition(); },
                                                   [p](eng::Vec3 v) { p->SetLocalPosition(v); },
                                                   std::move(points), eng::PathType::Linear, resolution);
  core->duration = duration;
  core->setRotation = [p](eng::Quat q) { p->SetRotation(q); };
  eng::PathTween tween(eng::tw::Tweens().Add(core).Core());
  tween.SetTarget(t);
  tween.SetEase(eng::Ease::Linear);
  return tween;
}

}  // namespace

void BirdsController::OnCreate() {
  Fade(0, kHiddenFade);
}

void BirdsController::Fade(float alpha, float duration) {
  // The lambdas below hold this reference by value and write to the material itself, so everything
  // drawn with the same material fades along.
  eng::AssetRef<eng::Material> material = _birdsMaterial;
  if (!material) return;
  eng::Color end = material->color;
  end.a = alpha;
  eng::tw::To<eng::Color>([material] { return material->color; },
                          [material](eng::Color c) { material->color = c; }, end, duration)
      .SetTarget(*this);
}

void BirdsController::OnStart() {
  Launcher();
}

void BirdsController::OnDestroy() {
  // Both run callbacks that capture this, so neither may outlive the component.
  _tripSequence.Kill();
  _launcherTween.Kill();
}

void BirdsController::Launcher() {
  _launcherTween.Kill();
  _launcherTween = eng::tw::After(
      *this, _loopTimer, [this] { StartTrip(); }, eng::TimeMode::Unscaled);
}

void BirdsController::StartTrip() {
  _tripSequence.Kill();
  eng::Transform* flock = _birdsParent.Get();
  if (flock) eng::tw::Kill(*flock);
  // Without paths the cycle ends here, as Launcher is not called again; a path without usable
  // points only costs another rest.
  if (_ways.empty()) {
    eng::Log::Warning("BirdsController: No waypoint paths assigned.", this);
    return;
  }
  // The upper bound is exclusive: with 3 paths the draw gives 0, 1 or 2.
  const BirdsWayPointData& way =
      _ways[static_cast<std::size_t>(Draws.Range(0, static_cast<int>(_ways.size())))];
  std::vector<eng::Vec3> points;
  for (const eng::Ref<eng::Transform>& point : way.Points)
    if (const eng::Transform* t = point.Get()) points.push_back(t->Position());
  if (points.empty() || !flock) {
    Launcher();
    return;
  }
  flock->SetLocalPosition(points.front());
  _tripSequence = eng::tw::NewSequence();
  _tripSequence.Append(LocalPath(*flock, points, _duration, kPathResolution).SetLookAhead(kLookAhead));
  // With the default values the fade-out starts at 20 - 2 = 18 seconds and lasts until the flock
  // arrives.
  _tripSequence.InsertCallback(_duration - _fadeDuration, [this] { Fade(0, _fadeDuration); });
  _tripSequence.OnStart([this] {
    if (eng::Transform* birds = _birdsParent.Get()) birds->Owner().SetActive(true);
    Fade(1, _fadeDuration);
  });
  _tripSequence.OnComplete([this] { Launcher(); });
  _tripSequence.SetTarget(*this);
}
