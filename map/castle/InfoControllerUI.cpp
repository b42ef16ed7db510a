#include "map/castle/InfoControllerUI.h"

#include <string>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "map/lands/Land.h"

void InfoControllerUI::Init(Land& land) {
  land_ = &land;
  const save::Ptr<LandData> record = land.GetLandData();
  const auto& game = GlobalVariables::GameData.Get();
  if (eng::TextLabel* label = kingdomText.Get(); label && game && game->Family)
    label->SetText(game->Family->KingdomName.value_or(""));
  if (!record) return;
  if (eng::TextLabel* label = incomeText.Get()) label->SetText(Utility::FormatCash(record->GetMoney()));
  if (eng::TextLabel* label = happinessText.Get()) label->SetText(std::to_string(record->Happiness));
  if (eng::TextLabel* label = populationText.Get())
    label->SetText(Utility::FormatCash(record->GetPopulation()));
}
