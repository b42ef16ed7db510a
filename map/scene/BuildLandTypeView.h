#pragma once
// The land type view on the map view's canvas: a hidden panel "LandTypeView"
// with one object per name of the designer's LandTypeStates.json and the
// four building slots ("FarmSlot", "VillageSlot", "BarracksSlot",
// "WallSlot", each with its "Picture", "Title" and "Description"). The land
// panels show it for the selected land; null without the canvas.
#include <filesystem>

#include "engine/scene/Scene.h"
#include "map/landtype/LandStateUIBehaviour.h"

LandStateUIBehaviour* BuildLandTypeView(eng::Scene& scene, const std::filesystem::path& statesFile);
