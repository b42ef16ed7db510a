#pragma once
// The population pop-up of the game scene: canvas "PopulationPopUpCanvas"
// (over the view bar) with the hidden panel "PopulationPopUp", which the
// population pop-up manager opens once 120 s have passed while nothing else
// showed, and whose button "X" closes it again. It is a registered pop-up, so
// cards and other automatic flows wait while it is open.
#include <map>
#include <string>

#include "engine/res/Asset.h"
#include "engine/scene/Scene.h"
#include "presentation/localization/TextSO.h"
#include "presentation/popup/PopUpManager.h"
#include "presentation/popup/PopulationPopUpManager.h"

void BuildPopulationPopUp(eng::Scene& scene, PopulationPopUpManager& manager, PopUpManager& popUps,
                          const std::map<std::string, eng::AssetRef<TextSO>>& texts);
