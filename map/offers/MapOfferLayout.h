#pragma once
// The lands that may carry a timed offer, from the designer's
// content/map/MapOffers.json:
//   {"money": [2, 3, 5, ...], "population": [2, 4, 5, ...]}
// A land id that is not a positive whole number, or one listed twice for the
// same kind, is reported and skipped; a missing or broken file is reported
// and no land carries an offer.
#include <filesystem>
#include <string_view>
#include <vector>

struct MapOfferLayout {
  std::vector<int> money;
  std::vector<int> population;

  static MapOfferLayout Load(const std::filesystem::path& file);
  static MapOfferLayout Parse(std::string_view text, std::string_view source);
};
