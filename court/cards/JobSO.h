#pragma once
// One job offer: its title and text, the income and population per second it
// adds to the holder, and whether it was offered in the current cycle.
#include "engine/res/Asset.h"
#include "presentation/localization/TextSO.h"

class JobSO : public eng::Asset {
 public:
  explicit JobSO(std::string name = {}) : eng::Asset(std::move(name)) {}

  eng::AssetRef<TextSO> Title;
  eng::AssetRef<TextSO> Description;
  int IncomeAddition = 0;
  int PopulationAddition = 0;
  bool IsUsed = false;
};
