/*
 * Writes one leaderboard row into its three labels; each label is looked up on its own, so a row
 * may lack some of them.
 */
#include "map/hud/CountryCardHandler.h"

#include "core/util/Utility.h"

void CountryCardHandler::SetCountryCard(int rank, const std::string& name, int population) {
  if (eng::TextLabel* label = countryRank.Get()) label->SetText(std::to_string(rank));
  if (eng::TextLabel* label = countryNameText.Get()) label->SetText(name);
  if (eng::TextLabel* label = countryPopulationText.Get()) label->SetText(Utility::FormatCash(population));
}
