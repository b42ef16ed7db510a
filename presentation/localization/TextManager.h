#pragma once
// Shared words in the current language, set in the scene: the ruler's title
// that replaces "*" in card and tutorial texts, the dice roll word of answer
// labels, the vehicle and worker names of the village's selection panel and
// the accept word of an outcome.
#include "core/singleton/Singleton.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "presentation/localization/TextSO.h"

class TextManager : public Singleton<TextManager> {
 public:
  eng::AssetRef<TextSO> KingText;
  eng::AssetRef<TextSO> QueenText;
  eng::AssetRef<TextSO> DiceRollText;
  eng::AssetRef<TextSO> Cart;
  eng::AssetRef<TextSO> BarrowCart;
  eng::AssetRef<TextSO> CoveredCart;
  eng::AssetRef<TextSO> CoveredWagon;
  eng::AssetRef<TextSO> ReinforcedWagon;
  eng::AssetRef<TextSO> Farmer;
  eng::AssetRef<TextSO> Rancher;
  eng::AssetRef<TextSO> Agriculturist;
  eng::AssetRef<TextSO> GreatText;
};
