#pragma once
// Puts diplomacy and the allies into the selected-land panel: the relation
// bar (with the free-land header in its place for free and own lands), the
// allies section under the attack buttons, the diplomacy page "DiplomacyPage"
// (opened by the panel's diplomacy button, with its option list and back
// button), the outcome view "DiplomacyOutcome" with its close button, and the
// diplomacy tutorial's two overlays. The options come from the designer's
// Diplomacy.json (DiplomacyContent).
#include <filesystem>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "map/panel/LandCanvasHandler.h"

void BuildDiplomacy(eng::Scene& scene, LandCanvasHandler& canvas, eng::SceneObject& panel,
                    const std::filesystem::path& optionsFile);
