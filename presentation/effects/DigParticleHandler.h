#pragma once
// The shovel-and-dirt effect of the steal action, drawn over the interface
// by its own camera, which follows the main camera's view.
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class DigParticleHandler : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> digParticle;
  eng::Ref<eng::SceneObject> shovelObject;
  eng::Ref<eng::Camera> uiCamera;
  float depthOffset = 1;

  // Digs at the position for the duration (seconds), then stops.
  void PlayDigEffect(eng::Vec3 position, float duration);
};
