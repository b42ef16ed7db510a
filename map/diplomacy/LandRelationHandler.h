#pragma once
// The relation bar of the selected-land panel: for another kingdom's land
// the relation header with the bar filled to relation / 100, the band's
// colour on the bar and its name, the band's icon and the relation as a
// number; for a free land or the player's own only the free-land header.
// The bands themselves (enemy below EnemyRelation, neutral below
// AllyRelation, else ally) decide which diplomatic options are offered.
#include <array>
#include <string>

#include "core/neighbours/ILandRelationHandler.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

enum class LandRelationLevel { Enemy = 0, Neutral = 1, Ally = 2 };

class LandRelationHandler : public eng::Component, public ILandRelationHandler {
 public:
  eng::Ref<eng::SceneObject> _freeLandHeader;
  eng::Ref<eng::SceneObject> _relationHeader;
  eng::Ref<eng::Image> _relationBar;
  eng::Ref<eng::Image> _relationIcon;
  eng::Ref<eng::TextLabel> _relationValueText;
  eng::Ref<eng::TextLabel> _relationTypeText;
  std::array<eng::AssetRef<eng::Sprite>, 3> _relationSprites{};
  eng::AssetRef<TextSO> _enemyTextSO;
  eng::AssetRef<TextSO> _neutralTextSO;
  eng::AssetRef<TextSO> _allyTextSO;
  eng::Color _enemyColor{1, 0.192f, 0.192f, 1};
  eng::Color _neutralColor{1, 0.45f, 0.192f, 1};
  eng::Color _allyColor{0.251f, 0.741f, 0.192f, 1};

  // The bar follows the selected land whenever it is shown.
  void OnEnable() override { SetRelationUI(); }
  void SetRelationUI();
  static LandRelationLevel GetLandRelationLevel(int relation);
  eng::Color GetColorForRelation(LandRelationLevel level) const;
  std::string GetTextForRelation(LandRelationLevel level) const;
};
