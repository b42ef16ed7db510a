#pragma once
// Switches the scene's main light between the family-tree look and the
// village look: the village look in TYCOON, the tree look in every other state.
#include "core/state/GameStateDependency.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/res/Asset.h"
#include "presentation/world/SO_LightData.h"

class LightHandler : public GameStateDependency {
 public:
  eng::AssetRef<SO_LightData> _treeData;
  eng::AssetRef<SO_LightData> _tycoonData;
  eng::Ref<eng::Light> _light;

  void OnStateChangeCallback(GameStates state) override;
  void SetData(GameStates state);
  // Colour, world rotation, intensity and shadow strength of the look; a
  // missing light or look is logged and nothing changes.
  void ChangeLightSettings(const SO_LightData* data);
  // The look applied last (null before the first).
  const SO_LightData* AppliedLook() const { return applied_; }

 private:
  const SO_LightData* applied_ = nullptr;
};
