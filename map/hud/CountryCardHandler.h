#pragma once
// One row of the map's kingdom leaderboard: rank, kingdom name and people.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"

class CountryCardHandler : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> countryRank;
  eng::Ref<eng::TextLabel> countryPopulationText;
  eng::Ref<eng::TextLabel> countryNameText;

  // The rank in decimal, the name, the people in the money format; each only where its label exists.
  void SetCountryCard(int rank, const std::string& name, int population);
};
