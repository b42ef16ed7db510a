/*
 * Turns one leaderboard entry into label text and keeps no state beyond the labels, so a row can
 * be filled again at will.
 */
#include "map/leaderboard/LeaderboardListItem.h"

#include "core/util/Utility.h"

void LeaderboardListItem::SetData(int rank, const std::string& name, double money) {
  if (eng::TextLabel* label = countryRank.Get()) label->SetText(std::to_string(rank));
  if (eng::TextLabel* label = countryNameText.Get()) label->SetText(name);
  if (eng::TextLabel* label = countryMoenyText.Get()) label->SetText(Utility::FormatCash(money));
}
