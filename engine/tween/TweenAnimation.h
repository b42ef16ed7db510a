#pragma once
// A designer-configured tween on an object: the scene builder sets the fields,
// the tween is built from them at the start step (auto-play) or by Rebuild(),
// then played. It moves its own transform unless targetOverride is set.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TimeMode.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenModes.h"

namespace eng {

class Transform;

enum class TweenAnimationKind {
  Move,           // world position to endValue
  LocalMove,      // local position to endValue
  Rotate,         // world Euler angles to endValue
  LocalRotate,    // local Euler angles to endValue
  Scale,          // local scale to endValue
  AnchorPos,      // anchored position to (endValue.x, endValue.y) (rect transforms)
  SizeDelta,      // size delta to (endValue.x, endValue.y) (rect transforms)
  PunchPosition,  // punch of endValue
  PunchScale,
  PunchRotation,
  Custom,  // built by customBuilder (fades, colours, values of other components)
};

class TweenAnimation : public Component {
 public:
  TweenAnimationKind kind = TweenAnimationKind::Scale;
  Vec3 endValue{1, 1, 1};
  float duration = 1.0f;
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  EaseCurve easeCurve;  // used instead of ease when set
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool isRelative = false;
  bool isFrom = false;
  bool autoPlay = true;
  bool autoKill = true;
  TimeMode timeMode = TimeMode::Scaled;
  std::string id;
  Ref<Transform> targetOverride;
  RotateMode rotateMode = RotateMode::Fast;  // rotate kinds
  int vibrato = 10;                          // punch kinds
  float elasticity = 1.0f;                   // punch kinds
  std::function<Tween(TweenAnimation&)> customBuilder;
  SceneEvent<> onComplete;

  void OnStart() override;
  void OnDestroy() override;

  // Kills the current tween and builds a new, paused one from the fields.
  void Rebuild();
  void Play();
  void Restart();
  void Pause();
  void Rewind();
  void Kill();
  const Tween& CurrentTween() const { return tween_; }

 private:
  Tween tween_;
};

}  // namespace eng
