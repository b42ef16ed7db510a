/*
 * Draws portraits from two shrinking pools, one per sex, and translates between portraits and the
 * indexes that stand for them. An index refers to a full list and not to a pool, because positions
 * in a pool shift with each draw.
 */
#include "court/portraits/IconGenerator.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/random/Random.h"

void IconGenerator::OnStart() {
  _availableMaleIcons = _maleHumanIconList;
  _availableFemaleIcons = _femaleHumanIconList;
}

IconGenerator::IconRef IconGenerator::GetRandomSprite(bool isMale) {
  std::vector<IconRef>& pool = isMale ? _availableMaleIcons : _availableFemaleIcons;
  // The refill waits for the first draw after the pool ran out: with three sets, draws one to
  // three differ, and the fourth may repeat the third.
  if (pool.empty()) pool = isMale ? _maleHumanIconList : _femaleHumanIconList;
  if (pool.empty()) return nullptr;
  const int index = eng::Random::Range(0, static_cast<int>(pool.size()));
  IconRef drawn = pool[static_cast<std::size_t>(index)];
  pool.erase(pool.begin() + index);
  return drawn;
}

IconGenerator::IconRef IconGenerator::GetIconByIndex(int iconIndex, bool isMale) const {
  // The two kings' negative values are tested before the range check, which would otherwise report
  // them as invalid.
  if (iconIndex == STAGE_3_ENEMY_KING_ICON_INDEX) return Stage3EnemyKing;
  if (iconIndex == ENEMY_KING_ICON_INDEX) return EnemyKing;
  const std::vector<IconRef>& list = isMale ? _maleHumanIconList : _femaleHumanIconList;
  if (iconIndex >= 0 && iconIndex < static_cast<int>(list.size()))
    return list[static_cast<std::size_t>(iconIndex)];
  eng::Log::Error(fmt::format("Invalid icon index {} requested for {}. Returning default icon.", iconIndex,
                              isMale ? "male" : "female"));
  return list.empty() ? nullptr : list.front();
}

int IconGenerator::GetIndexByIcon(const IconRef& icon, bool isMale) const {
  const std::vector<IconRef>& list = isMale ? _maleHumanIconList : _femaleHumanIconList;
  const auto it = std::find(list.begin(), list.end(), icon);
  // A null icon gives -1 even if the list holds a null entry. GetIconByIndex reads that same value
  // as the enemy king.
  return it == list.end() || !icon ? -1 : static_cast<int>(it - list.begin());
}

eng::AssetRef<eng::Sprite> IconGenerator::GetSpriteByIndex(int iconIndex) const {
  if (iconIndex >= 0 && iconIndex < static_cast<int>(_customerIconList.size()))
    return _customerIconList[static_cast<std::size_t>(iconIndex)];
  eng::Log::Error(fmt::format("Invalid customer icon index {} requested.", iconIndex));
  return nullptr;
}

int IconGenerator::GetIndexBySprite(const eng::AssetRef<eng::Sprite>& icon) const {
  const auto it = std::find(_customerIconList.begin(), _customerIconList.end(), icon);
  return it == _customerIconList.end() || !icon ? -1 : static_cast<int>(it - _customerIconList.begin());
}
