#pragma once
// One row of the loot leaderboard: rank, land's kingdom and loot.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"

class LeaderboardListItem : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> countryRank;
  eng::Ref<eng::TextLabel> countryMoenyText;
  eng::Ref<eng::TextLabel> countryNameText;

  // The rank in decimal, the name and the money in the money format; each only where its label exists.
  void SetData(int rank, const std::string& name, double money);
};
