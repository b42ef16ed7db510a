#pragma once
// The picture of a city land of the player: the tier picture of its castle
// upgrades in place of its plain decorations. Crossing a tier swaps the
// picture with the tile's focus effect.
#include <array>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "map/lands/CityVisualConfig.h"

class Land;

class LandCityVisualUI : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> propObject;  // shown while the land has no city picture
  eng::Ref<eng::SceneObject> cityObject;  // shown while it has one
  eng::Ref<eng::SpriteRenderer> citySpriteRenderer;
  std::shared_ptr<CityVisualConfig> visualConfig;
  int raidVisualOverride = -1;
  std::array<eng::Vec3, 4> canvasPositionArray{};
  eng::Event<eng::AssetRef<eng::Sprite>> OnVisualsUpdated;
  eng::Ref<Land> land;

  // Finds the tile; without a config the component disables itself, else
  // the picture is shown without the effect.
  void OnCreate() override;

  // Nothing without a config, a tile or a record, or on a land the player
  // does not own. A city land shows the picture of its upgrade count; when
  // fireEvent is set and the picture changed, the tile plays its focus
  // effect on the city and OnVisualsUpdated carries the new picture.
  void RefreshVisuals(bool fireEvent);
  void RefreshVisuals() { RefreshVisuals(true); }
};
