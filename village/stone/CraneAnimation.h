#pragma once
// A crane of the stone yard: in six equal steps it turns to the stone,
// lowers its rope and picks the stone up, raises it, turns to the drop
// place, lowers the rope and drops the stone, and raises the rope again. A
// taker lifts the load off a rubble cart (hiding the cart's load) and drops
// it on the heap; a giver lifts stone from the heap and drops it into a
// stone cart (showing the cart's load).
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class Vehicle;

class CraneAnimation : public eng::Component {
 public:
  // The rope's blend weight when lowered, and the height the stone hangs at when raised.
  static constexpr float kRopeDown = 30;
  static constexpr float kStoneRaisedY = -0.7f;
  static constexpr int kSteps = 6;

  bool _isGiver = false;
  eng::Ref<eng::Transform> _craneObject;
  eng::Ref<eng::SkinnedMeshRenderer> _ropeObject;
  eng::Vec3 _takeStoneRotation, _dropStoneRotation;
  eng::Ref<eng::ParticleSystem> _fakeStoneShower;
  eng::Ref<eng::Transform> _fakeStone;
  eng::Ref<eng::Transform> _fakeStonePosition;
  eng::Ease _ease = eng::Ease::InOutSine;
  float _stepDuration = 0;

  // The whole run lasts totalDuration seconds.
  void StartAnimation(float totalDuration, Vehicle* vehicle);
  eng::Tween RotateCrane(eng::Vec3 rotation);
  eng::Tween LowerRope(std::function<void()> onComplete);
  eng::Tween RaiseRope();
  void OnPickupComplete(Vehicle* vehicle);
  void OnDropComplete(Vehicle* vehicle);
  bool IsRunning() const { return _animationSequence.IsActive(); }

 private:
  eng::Tween Rope(float from, float to);
  void AppendRaise(eng::Sequence& run);
  eng::Sequence _animationSequence;
};
