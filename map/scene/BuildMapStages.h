#pragma once
// The map's stages in the map template and the milestone panels of the map
// view, from the designer's files in the map folder.
//
// MapStages.json adds to every map the land manager makes an object
// "MapArea" (the stage area: its texts, focus buttons and arrows per stage)
// holding one stage cover per stage ("Stage <n>": the clouds over the next
// stage's lands with the stage button and its arrow), and the far city's
// positions by stage:
//   {"activePosition": [0, 1, 0], "passivePosition": [0, -1, 0],
//    "stages": [{"level": 1, "position": [105, 0, 90], "explore": "KEY", "unlock": "KEY",
//                "text": "KEY", "textPosition": [105, 0, 15],
//                "clouds": [{"sprite": "Cloud_A", "position": [0, 0, 0]}, ...]}, ...],
//    "info": {"title": "KEY", "text": "KEY", "button": "KEY"},
//    "lastLandPositions": [[-60, 0, 0], ...]}
// and the stage information canvas ("StageInfoCanvas") that an explore press opens.
// MilestonePanels.json lists the milestone panels with their title, text and
// button keys:
//   {"panels": [{"panel": "Land8Info", "title": "KEY", "text": "KEY", "button": "KEY"}, ...]}
// A row that cannot be read is reported and skipped; a missing file is
// reported and the map has no stages (or no panels).
#include <filesystem>

#include "engine/scene/Scene.h"
#include "map/lands/LandManager.h"
#include "map/milestones/LandTakenInfoPanelHandler.h"

void BuildMapStages(eng::Scene& scene, LandManager& lands, const std::filesystem::path& stagesFile);
void BuildMilestonePanels(eng::Scene& scene, LandTakenInfoPanelHandler& handler,
                          const std::filesystem::path& panelsFile);
