/*
 * Indexes the badge list by title kind at creation. GetIcon reads only that index, so entries
 * added to the list later are not found.
 */
#include "court/portraits/TitleIconGenerator.h"

#include <fmt/format.h>

void TitleIconGenerator::OnCreate() {
  Singleton<TitleIconGenerator>::OnCreate();
  if (IsDuplicate()) return;
  BuildLookup();
}

void TitleIconGenerator::BuildLookup() {
  _iconLookup.clear();
  for (const TitleIcon& entry : _titleIconList) {
    // Tested first so that the duplicate can be reported; emplace alone would drop it silently.
    if (_iconLookup.count(entry.Title)) {
      eng::Log::Warning(fmt::format(
          "Duplicate TitleType icon definition for '{}' in TitleIconGenerator. The first entry will be used.",
          TitleTypeName(entry.Title)));
      continue;
    }
    _iconLookup.emplace(entry.Title, entry.Icon);
  }
}

eng::AssetRef<eng::Sprite> TitleIconGenerator::GetIcon(TitleType title) const {
  const auto it = _iconLookup.find(title);
  return it == _iconLookup.end() ? nullptr : it->second;
}
