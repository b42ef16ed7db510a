/*
 * Decides at start whether a cloud group is visible, and later sends its clouds outward while they
 * fade. The stored flag links sessions: SetPrefs writes 1 under SaveKey and OnStart reads it back,
 * so the group's id must be set before either runs and stay the same between sessions.
 */
#include "village/ambient/CloudDisperser.h"

#include <memory>

#include "core/neighbours/ITycoonTutorialManager.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tw.h"

void CloudDisperser::OnStart() {
  if (eng::Prefs::GetInt(SaveKey()) == 1) {
    Owner().SetActive(false);
    return;
  }
  eng::tw::After(
      *this, kShowDelay,
      [this] {
        if (const ITycoonTutorialManager* tutorial = ITycoonTutorialManager::Current())
          Owner().SetActive(!tutorial->BypassTutorial());
      },
      eng::TimeMode::Unscaled);
}

void CloudDisperser::DisperseAllClouds() {
  eng::tw::After(
      *this, _delay,
      [this] {
        for (const eng::Ref<eng::Transform>& cloud : clouds) AnimateAndDestroyCloud(cloud.Get());
      },
      eng::TimeMode::Unscaled);
}

void CloudDisperser::SetPrefs() {
  eng::Prefs::SetInt(SaveKey(), 1);
}

void CloudDisperser::AnimateAndDestroyCloud(eng::Transform* cloud) {
  if (!cloud) return;
  const eng::Vec3 at = cloud->LocalPosition();
  const float step = kDiagonal * moveDistance;
  // Each axis moves away from the parent's origin, and 0 counts as positive. With moveDistance 120
  // the step is about 84.85, so a cloud at x 10, z -5 ends near x 94.85, z -89.85, which is 120
  // units along the diagonal.
  const eng::Vec3 away{at.x >= 0 ? at.x + step : at.x - step, at.y, at.z >= 0 ? at.z + step : at.z - step};
  eng::tw::MoveLocal(*cloud, away, moveDuration).SetEase(eng::Ease::InBack);

  eng::SceneObject& object = cloud->Owner();
  auto* renderer = object.GetComponent<eng::Renderer>();
  if (!renderer) {
    eng::tw::After(
        *cloud, moveDuration, [&object] { eng::Destroy(object); }, eng::TimeMode::Scaled);
    return;
  }
  auto* mesh = dynamic_cast<eng::MeshRenderer*>(renderer);
  if (!mesh || !mesh->SharedMaterial()) return;
  // The cloud fades its own copy of the material, as its neighbours share it.
  auto own = std::make_shared<eng::Material>(mesh->SharedMaterial()->Name());
  own->color = mesh->SharedMaterial()->color;
  mesh->materials.front() = own;
  eng::Color clear = own->color;
  clear.a = 0;
  // The end of the fade removes the cloud, not the end of the drift: with the defaults that is
  // after 2 seconds of a 5-second move.
  eng::tw::To<eng::Color>([own] { return own->color; }, [own](eng::Color c) { own->color = c; }, clear,
                          fadeDuration)
      .SetTarget(*cloud)
      .OnComplete([&object] { eng::Destroy(object); });
}
