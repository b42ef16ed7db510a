#pragma once
// A land type's icon and title as the castle information view shows them
// (designer asset; the view keeps its configs by land type).
#include "core/save/LandType.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "presentation/localization/TextSO.h"

class LandTypeUIConfig : public eng::Asset {
 public:
  using eng::Asset::Asset;

  ::LandType LandType = ::LandType::Village;
  eng::AssetRef<eng::Sprite> Icon;
  eng::AssetRef<TextSO> TitleText;
};
