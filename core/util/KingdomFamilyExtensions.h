#pragma once
// The names a kingdom is shown under. Two kingdoms have a display name of their
// own; every other kingdom is shown under its member name.
#include <map>
#include <string>
#include <vector>

#include "core/save/KingdomFamily.h"
#include "core/util/EnumValues.h"

class KingdomFamilyExtensions {
 public:
  static const std::map<KingdomFamily, std::string>& DisplayNames();
  static std::string GetDisplayName(KingdomFamily family);
};

template <>
struct EnumValues<KingdomFamily> {
  static const std::vector<KingdomFamily>& All();
};
