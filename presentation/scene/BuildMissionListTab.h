#pragma once
// The mission list's tab on the mission canvas: the button "MissionsButton"
// opens the tab "MissionListTab" (hidden until then), whose panel
// "MissionListPanel" grows to its full height with its rows popping in, and
// whose "CloseButton" shrinks it closed again.
#include <map>
#include <string>

#include "engine/res/Asset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/animation/UITabOpenerEffect.h"
#include "presentation/localization/TextSO.h"

UITabOpenerEffect& BuildMissionListTab(eng::Scene& scene, eng::SceneObject& missionCanvas,
                                       const std::map<std::string, eng::AssetRef<TextSO>>& texts);
