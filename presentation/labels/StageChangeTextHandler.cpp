/*
 * Picks one of two stage texts from the saved land level on enabling; a level reached while the
 * component stays enabled shows at the next enabling.
 */
#include "presentation/labels/StageChangeTextHandler.h"

#include "core/save/GameData.h"
#include "core/save/LandLevel.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"

void StageChangeTextHandler::OnEnable() {
  eng::TextLabel* label = _stageText.Get();
  if (!label) return;
  const auto& game = GlobalVariables::GameData.Get();
  // Missing game or map data falls to the Brightwind side.
  const bool dreadmire = game && game->Map && game->Map->CurrentLandLevel == LandLevel::Level3;
  if (dreadmire) {
    label->SetText(_dreadmireText ? _dreadmireText->Text : kDreadmireMissing);
  } else {
    label->SetText(_brigthwindText ? _brigthwindText->Text : kBrightwindMissing);
  }
}
