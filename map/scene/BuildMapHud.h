#pragma once
// The map view's widgets on its canvas ("MapViewCanvas"): the conquest bar,
// the kingdom leaderboard with its button and panel, the pause button with
// the pause control (an object "MapTimeHandler", registered as the map's
// pause and cleared on every entry into the map view), the zoom slider's
// tutorial lock ("MapZoomSlider") and the dice-board lock.
#include "engine/scene/Scene.h"
#include "map/hud/MapBarHandler.h"
#include "map/hud/MapLeaderboardHandler.h"
#include "map/hud/MapTimeHandler.h"
#include "map/hud/MapZoomHandler.h"
#include "map/hud/UnlockDiceBoard.h"
#include "map/landtype/LandStateUIBehaviour.h"
#include "map/leaderboard/LeaderboardUIMenu.h"

struct MapHudObjects {
  MapBarHandler* bar = nullptr;
  MapLeaderboardHandler* leaderboard = nullptr;
  MapTimeHandler* time = nullptr;
  MapZoomHandler* zoom = nullptr;
  UnlockDiceBoard* diceLock = nullptr;
  // The land type view (BuildLandTypeView), for the land panels to show.
  LandStateUIBehaviour* landType = nullptr;
  // The loot leaderboard (BuildLootLeaderboard).
  LeaderboardUIMenu* loot = nullptr;
};

// Widgets whose canvas or slider the scene lacks are left out.
MapHudObjects BuildMapHud(eng::Scene& scene);
