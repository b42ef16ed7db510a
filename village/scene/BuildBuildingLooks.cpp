/*
 * Applies the tuned looks to each village building in one pass, looking the tuning up by the name
 * of the building's object. Values are copied into the components that play the effects, and the
 * particle systems and capacity labels are created on the way. The unlocked object decides how far
 * a building gets: without one it has neither a drop nor a label.
 */
#include "village/scene/BuildBuildingLooks.h"

#include <fmt/format.h>

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "presentation/scene/UiBuilder.h"
#include "village/buildings/BuildViewUpgrade.h"
#include "village/buildings/BuildingComeDownAnimation.h"
#include "village/buildings/CapacityTextHandler.h"
#include "village/buildings/UnlockStateHandler.h"
#include "village/scene/VillageViewSwitch.h"

namespace {

// The capacity label floats this high over the roof and is this large.
constexpr float kLabelHeight = 6;
constexpr eng::Vec2 kLabelSize{40, 10};

// Numbers the objects from 0, so a count of 2 gives name0 and name1; a count of 0 or less gives an
// empty list.
std::vector<eng::Ref<eng::ParticleSystem>> Particles(eng::Scene& scene, eng::SceneObject& parent,
                                                     const std::string& name, int count) {
  std::vector<eng::Ref<eng::ParticleSystem>> out;
  for (int i = 0; i < count; ++i)
    out.emplace_back(&scene.CreateObject(fmt::format("{}{}", name, i), &parent.GetTransform())
                          .AddComponent<eng::ParticleSystem>());
  return out;
}

void CapacityLabel(eng::Scene& scene, UpgradeableBuilding& building, eng::SceneObject& unlocked,
                   VillageViewSwitch* view) {
  const std::string object = building.Owner().Name();
  eng::SceneObject& marker = scene.CreateRectObject(object + "CapacityLabel", &unlocked.GetTransform());
  auto& canvas = marker.AddComponent<eng::Canvas>();
  canvas.renderMode = eng::RenderMode::WorldSpace;
  UiBuilder::RectOf(marker).SetSizeDelta(kLabelSize);
  // Used when the unlocked object has no box collider; the label then sits at 30 + 6 = 36. With a
  // collider 12 high it would sit at 18.
  float height = 30;
  if (const auto* box = unlocked.GetComponent<eng::BoxCollider>()) height = box->size.y;
  marker.GetTransform().SetLocalPosition({0, height + kLabelHeight, 0});
  // With a view switch the canvas starts disabled and joins the switch's list; without one it
  // stays enabled.
  if (view) {
    canvas.SetEnabled(false);
    view->canvases.emplace_back(&canvas);
  }
  UiBuilder ui(scene);
  eng::TextLabel& label = ui.Label(marker, object + "CapacityText", "", {0, 0}, kLabelSize, 7);
  auto& handler = label.Owner().AddComponent<CapacityTextHandler>();
  handler.Building = &building;
}

}  // namespace

void BuildBuildingLooks(eng::Scene& scene, VillageObjects& village) {
  BuildBuildingLooks(scene, village, BuildingLooksTemplate::Load(BuildingLooksTemplate::ShippedFile()));
}

void BuildBuildingLooks(eng::Scene& scene, VillageObjects& village, const BuildingLooksTemplate& looks) {
  auto* view = village.finder.Owner().GetComponent<VillageViewSwitch>();
  for (UpgradeableBuilding* building : village.buildings) {
    const std::string object = building->Owner().Name();
    const BuildingLook& look = looks.For(object);
    // The whole step is passed over for a building that has no such component beneath it, while
    // the drop below is still set up.
    if (auto* views = building->GetComponentInChildren<BuildViewUpgrade>(true)) {
      views->_dontTurnOffBeforeView = look.pileUp;
      views->_effectTargetPos = look.slideFrom;
      views->_effectPosDuration = look.slideDuration;
      views->_effectPosEase = look.slideEase;
      views->_effectScaleDuration = look.shrinkDuration;
      views->_effectScaleEase = look.shrinkEase;
      views->_upgradeCompleteParticles =
          Particles(scene, views->Owner(), object + "UpgradeParticle", look.upgradeParticles);
    }
    eng::SceneObject* unlocked = building->unlockedObject.Get();
    if (!unlocked) continue;
    auto& drop = unlocked->AddComponent<BuildingComeDownAnimation>();
    drop._unlockObject = unlocked->GetComponent<UnlockStateHandler>();
    drop._initialLocalPosition = look.dropFrom;
    drop._finalLocalPosition = look.dropTo;
    drop._duration = look.dropDuration;
    drop._easeType = look.dropEase;
    // These hang on the building, not on the unlocked object, so they keep their place while that
    // object drops.
    drop._particleSystems =
        Particles(scene, building->Owner(), object + "LandingParticle", look.dropParticles);
    // Both the look and the building must ask for capacity, and the building's flag is read once,
    // here.
    if (look.capacityLabel && building->IsCapacityActive) CapacityLabel(scene, *building, *unlocked, view);
  }
}
