#pragma once
// The trade post's and the food post's order panels: each order handler's
// four state panels (waiting, new, deliver, complete) inside its building's
// panel, with the panel switcher, and the village head-up display's two
// trade buttons.
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "village/panels/BuildingTabHandler.h"
#include "village/panels/TradeButtonsHandler.h"

struct TradePanelObjects {
  TradeButtonsHandler* buttons = nullptr;
};

TradePanelObjects BuildTradePanels(eng::Scene& scene, BuildingTabHandler& tabs,
                                   eng::SceneObject& tycoonCanvas);
