#pragma once
// The raid, steal and shield economy of the dice board as the land economy
// container feeds it from the loot page at start: cleared, then handed every
// row of the page in order. The dice board's economy asset derives from it.
#include <string_view>

#include "engine/res/Asset.h"

class ILootEconomyDataSO : public eng::Asset {
 public:
  using eng::Asset::Asset;

  // Empties every table of the economy.
  virtual void ResetAll() = 0;
  // Takes one row of the loot page: its key and its value text.
  virtual void UpdateEconomyItem(std::string_view key, std::string_view values) = 0;
};
