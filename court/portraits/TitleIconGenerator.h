#pragma once
// The badge sprite of each title kind, shown above a member (the crown for
// the ruler, a post's badge for a minister).
#include <map>
#include <vector>

#include "core/singleton/Singleton.h"
#include "court/family/CharacterTitles.h"
#include "engine/render/Sprite.h"

struct TitleIcon {
  TitleType Title = TitleType::King;
  eng::AssetRef<eng::Sprite> Icon;
};

class TitleIconGenerator : public Singleton<TitleIconGenerator> {
 public:
  std::vector<TitleIcon> _titleIconList;

  // Registers, then builds the lookup in list order; a kind met a second time
  // is skipped with a warning (the first entry wins).
  void OnCreate() override;

  // The kind's badge, or null when it has none.
  eng::AssetRef<eng::Sprite> GetIcon(TitleType title) const;

 private:
  void BuildLookup();
  std::map<TitleType, eng::AssetRef<eng::Sprite>> _iconLookup;
};
