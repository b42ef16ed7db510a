/*
 * Plays a dirt particle and shows a shovel for a given time, seen through an effect camera that is
 * first matched to the main one. The view is copied once per call, not every frame.
 */
#include "presentation/effects/DigParticleHandler.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TimeMode.h"
#include "engine/tween/Tw.h"

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"

void DigParticleHandler::PlayDigEffect(eng::Vec3 position, float duration) {
  eng::ParticleSystem* particle = digParticle.Get();
  eng::Camera* effectCamera = uiCamera.Get();
  if (!particle || !effectCamera) {
    eng::Log::Error("Dig Particle or UI Camera is not assigned!", this);
    return;
  }
  if (const eng::Camera* main = eng::Camera::Main()) {
    eng::Transform& t = effectCamera->GetTransform();
    t.SetPosition(main->GetTransform().Position());
    t.SetRotation(main->GetTransform().Rotation());
    effectCamera->SetOrthographicSize(main->OrthographicSize());
    effectCamera->SetOrthographic(main->Orthographic());
  }
  if (eng::SceneObject* shovel = shovelObject.Get()) shovel->SetActive(true);
  // Must follow the camera copy, since it uses the new forward direction. With forward (0, 0, 1)
  // and offset 1, z = 5 becomes z = 4, one unit nearer the camera.
  particle->GetTransform().SetPosition(position - effectCamera->GetTransform().Forward() * depthOffset);
  particle->Play();
  eng::Ref<eng::ParticleSystem> particleRef(particle);
  eng::tw::After(
      *this, duration,
      [this, particleRef] {
        if (eng::ParticleSystem* p = particleRef.Get()) p->Stop();
        if (eng::SceneObject* shovel = shovelObject.Get()) shovel->SetActive(false);
      },
      eng::TimeMode::Scaled);
}
