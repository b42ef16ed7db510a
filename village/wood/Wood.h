#pragma once
// One tree of the forest. A grown tree is offered to the wood cutters; the
// cutter that takes it marks it, so that no other cutter is sent to it, and
// every blow of its axe shakes the tree and punches its crown. When the
// cutter is done the crown shrinks away, the stump shows, and the tree
// regrows on village time (10 s in the village view, 20 s elsewhere), its
// crown popping back to full size. A decorative tree regrows like any other
// but never joins the forest. Nothing of a tree is saved.
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

class Forest;

class Wood : public eng::Component {
 public:
  static constexpr float kShakeDuration = 1;
  static constexpr float kShakeStrength = 5;
  static constexpr int kShakeVibrato = 7;
  static constexpr float kShakeRandomness = 90;
  static constexpr float kPunchDuration = 1;
  static constexpr int kPunchVibrato = 5;
  static constexpr float kPunchElasticity = 1;
  static constexpr float kPopDuration = 0.2f;

  bool _canHarvest = false;
  bool _willDoHarvest = false;
  bool _cantSlice = false;
  eng::Ref<eng::SceneObject> _woodObject;
  eng::Ref<eng::SceneObject> _root;
  float _growSpeed = 1;
  float _timer = 0;
  float _timerLimit = 10;
  eng::Ref<Forest> _forest;
  eng::Tween _rotTween, _scaleTween;
  eng::Vec3 _punch{0.1f, 0.1f, 0.1f};

  bool CanHarvest() const { return _canHarvest; }
  bool WillHarvest() const { return _willDoHarvest; }

  void OnCreate() override;
  // Joins the forest unless decorative.
  void OnStart() override;
  // Regrows while cut.
  void OnUpdate() override;

  void SetWillHarvestBool(bool willHarvest) { _willDoHarvest = willHarvest; }
  // One blow of the axe: the shake and the punch, each restarted.
  void SlicingAnimation();
  void ShakeRotation();
  void PunchScale();
  // The cutter is done: the crown shrinks away and the stump shows.
  void Harvest();

 private:
  void Regrow();
};
