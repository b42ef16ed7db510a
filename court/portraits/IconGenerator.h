#pragma once
// The portraits of people: the men's and women's portrait sets, drawn without
// repeat until every set of a sex was drawn once, the two enemy kings'
// portraits and the village customers' portraits. Family members, enemy
// kings, adopted heirs, fake land owners and the family-view teaser dot all
// draw from the same two pools.
#include <memory>
#include <vector>

#include "core/singleton/Singleton.h"
#include "court/portraits/HumanIcon.h"
#include "engine/render/Sprite.h"

class IconGenerator : public Singleton<IconGenerator> {
 public:
  // The pools are filled in the start step, before other components' start
  // steps draw from them.
  static constexpr int ExecutionOrder = -100;

  static constexpr int ENEMY_KING_ICON_INDEX = -1;
  static constexpr int STAGE_3_ENEMY_KING_ICON_INDEX = -2;

  using IconRef = std::shared_ptr<HumanIcon>;

  std::vector<IconRef> _maleHumanIconList;
  std::vector<IconRef> _femaleHumanIconList;
  std::vector<eng::AssetRef<eng::Sprite>> _customerIconList;
  IconRef EnemyKing;
  IconRef Stage3EnemyKing;

  const std::vector<eng::AssetRef<eng::Sprite>>& CustomerIconList() const { return _customerIconList; }

  void OnStart() override;

  // A set of that sex not drawn since the pool was last filled; the pool is
  // refilled from the full list when empty. Null when the sex has no sets.
  IconRef GetRandomSprite(bool isMale);
  // -2 the stage-3 enemy king, -1 the enemy king, an index of the sex's list
  // its set; any other index logs an error and gives the sex's first set
  // (null when the sex has none).
  IconRef GetIconByIndex(int iconIndex, bool isMale) const;
  // The set's position in the full list of the sex; -1 when absent.
  int GetIndexByIcon(const IconRef& icon, bool isMale) const;
  // A customer portrait; an invalid index logs an error and gives null.
  eng::AssetRef<eng::Sprite> GetSpriteByIndex(int iconIndex) const;
  // The sprite's position in the customer list; -1 when absent.
  int GetIndexBySprite(const eng::AssetRef<eng::Sprite>& icon) const;

 private:
  std::vector<IconRef> _availableMaleIcons;
  std::vector<IconRef> _availableFemaleIcons;
};
