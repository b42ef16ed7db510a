#include "village/buildings/Watermill.h"

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"

void Watermill::SetWaterBlocker(bool blocked) {
  if (*IsWaterBlocker == blocked) return;
  if (blocked) {
    if (const auto& game = GlobalVariables::GameData.Get())
      game->SetInt(kWaterFullCountKey, game->GetInt(kWaterFullCountKey, 0) + 1);
  }
  IsWaterBlocker = blocked;
  OnWaterBlockerChange->Raise(blocked);
}
