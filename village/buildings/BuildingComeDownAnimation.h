#pragma once
// Drops a building into place the first time it is unlocked on this device:
// enabled with the Unlocked state's object, it plays once per building and
// device (the engine's key "UnlockEffect" + the building's Id, not the save,
// so a new game on the same device shows the building in place). On landing
// its particles play, and its sounds too while the village view shows.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class UnlockStateHandler;

class BuildingComeDownAnimation : public eng::Component {
 public:
  static constexpr const char* UnlockEffectKeyPrefix = "UnlockEffect";

  eng::Ref<UnlockStateHandler> _unlockObject;
  std::vector<eng::Ref<eng::ParticleSystem>> _particleSystems;
  eng::Vec3 _initialLocalPosition{0, 60, 0};
  eng::Vec3 _finalLocalPosition{0, 0, 0};
  eng::Ease _easeType = eng::Ease::OutFlash;
  float _duration = 0.3f;

  void OnEnable() override;

 private:
  void OnLanded();
  eng::Tween drop_;
};
