/*
 * Gives each kingdom the text it is shown under and lists the kingdom values for the enum helpers.
 * A lookup tries the special names first, then the member name, then the plain number.
 */
#include "core/util/KingdomFamilyExtensions.h"

const std::map<KingdomFamily, std::string>& KingdomFamilyExtensions::DisplayNames() {
  static const std::map<KingdomFamily, std::string> names = {
      {KingdomFamily::DREADMIRE, "DREADMIRE EMPIRE"},
      {KingdomFamily::FREE_LAND, "FREE LAND"},
  };
  return names;
}

std::string KingdomFamilyExtensions::GetDisplayName(KingdomFamily family) {
  const auto& names = DisplayNames();
  const auto it = names.find(family);
  if (it != names.end()) return it->second;
  const std::string_view member = KingdomFamilyName(family);
  // A value outside the enumeration is shown as its number.
  if (member.empty()) return std::to_string(static_cast<int>(family));
  return std::string(member);
}

const std::vector<KingdomFamily>& EnumValues<KingdomFamily>::All() {
  static const std::vector<KingdomFamily> values = [] {
    std::vector<KingdomFamily> v;
    // Relies on the members being numbered from 0 without gaps, so number order is also
    // declaration order.
    for (int i = 0; i < kKingdomFamilyCount; ++i) v.push_back(static_cast<KingdomFamily>(i));
    return v;
  }();
  return values;
}
