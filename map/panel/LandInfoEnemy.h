#pragma once
// The enemy king block of the selected-land panel: the king's old-age
// portrait, the first word of his name, an empty age and his three stats.
#include "core/save/CharacterData.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class LandInfoEnemy : public eng::Component {
 public:
  eng::Ref<eng::Image> _enemyIcon;
  eng::Ref<eng::TextLabel> _enemyName;
  eng::Ref<eng::TextLabel> _enemyAge;
  eng::Ref<eng::TextLabel> _enemyIQ;
  eng::Ref<eng::TextLabel> _enemyInfluence;
  eng::Ref<eng::TextLabel> _enemyMilitary;

  void SetActive(bool active) { Owner().SetActive(active); }
  void SetKingData(const CharacterData& king);
};
