#pragma once
// The land panels' view of the selected land's type: each time it is
// enabled it switches off every object any type may show, then on those of
// the selected land's type, and fills the four building slots (farm,
// village, barracks, wall) with that type's picture, title and description.
#include <map>
#include <vector>

#include "core/save/LandType.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class LandStateUIBehaviour : public eng::Component {
 public:
  // A slot's widgets.
  struct BuildingUIState {
    eng::Ref<eng::Image> buildingImage;
    eng::Ref<eng::TextLabel> buildingTitle;
    eng::Ref<eng::TextLabel> buildingDescription;
  };
  // What a slot shows for one land type.
  struct BuildingSpriteUIState {
    eng::AssetRef<eng::Sprite> buildingSprite;
    eng::AssetRef<TextSO> buildingTitle;
    eng::AssetRef<TextSO> buildingDescription;
  };
  // One land type's objects and slots.
  struct LandUIState {
    LandType landType = LandType::Village;
    std::vector<eng::Ref<eng::SceneObject>> objectsToActivate;
    BuildingSpriteUIState FarmBuildingSpriteUIState;
    BuildingSpriteUIState VillageBuildingSpriteUIState;
    BuildingSpriteUIState BarracksBuildingSpriteUIState;
    BuildingSpriteUIState WallBuildingSpriteUIState;
  };

  BuildingUIState farmBuildingUIState;
  BuildingUIState villageBuildingUIState;
  BuildingUIState barracksBuildingUIState;
  BuildingUIState wallBuildingUIState;
  std::vector<LandUIState> uiStates;
  std::vector<eng::Ref<eng::SceneObject>> allManagedObjects;

  // Builds the type map from uiStates (the first state of a type counts).
  void OnCreate() override;
  void OnEnable() override { UpdateUIForSelectedLand(); }

  void UpdateUIForSelectedLand();
  void AssignSpriteToImage();
  // The slots of the first state of that type; without one, empty slots.
  void SetSelectedType(LandType type);

  static const char* TypeName(LandType type);

 private:
  void DeactivateAll();
  std::map<LandType, std::vector<eng::Ref<eng::SceneObject>>> _uiStateMap;
};
