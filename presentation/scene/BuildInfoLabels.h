#pragma once
// The rate and info labels of the game scene, placed on the head-up display
// and the canvases per state:
// - under the money and population counters of both HUD layouts, the
//   kingdom's income and population per second ("IncomePerSecText",
//   "PopulationPerSecText");
// - in the family view ("GamePlayCanvas"), the title area "TitleArea" (the
//   kingdom's name "KingdomNameText", the rename field "KingdomNameField"
//   and its "RenameButton") and the date area "TimeArea" (the calendar date
//   "DateText" and the time button "TimeButton"), placed by the view's
//   TreeCanvasHandler; the time button is the calendar's time handler;
// - in the map view ("MapViewCanvas"), "MapInfoArea" with the map stage's
//   name "StageText" and the capital's info "CapitalInfoText";
// - on the main menu, the version label "VersionText".
#include <map>
#include <string>

#include "core/scene/BuildCoreObjects.h"
#include "engine/res/Asset.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "presentation/labels/CapitalInfoTextHandler.h"
#include "presentation/labels/IncomePerSecTextHandler.h"
#include "presentation/labels/KingdomNameTextHandler.h"
#include "presentation/labels/KingdomRenameField.h"
#include "presentation/labels/PopulationPerSecTextHandler.h"
#include "presentation/labels/StageChangeTextHandler.h"
#include "presentation/labels/TimeHandler.h"
#include "presentation/labels/TreeCanvasHandler.h"
#include "presentation/labels/VersionText.h"
#include "presentation/labels/YearTextHandler.h"
#include "presentation/localization/TextSO.h"
#include "presentation/scene/BuildCanvases.h"
#include "presentation/scene/BuildHud.h"

struct InfoLabelObjects {
  // The per-second labels of the main and of the village layout.
  IncomePerSecTextHandler& income;
  PopulationPerSecTextHandler& population;
  IncomePerSecTextHandler& villageIncome;
  PopulationPerSecTextHandler& villagePopulation;
  TreeCanvasHandler& treeCanvas;
  KingdomNameTextHandler& kingdomName;
  KingdomRenameField& renameField;
  eng::Button& renameButton;
  YearTextHandler& date;
  TimeHandler& timeHandler;
  eng::Button& timeButton;
  StageChangeTextHandler& stage;
  CapitalInfoTextHandler& capitalInfo;
  VersionText& version;
};

// Sets the calendar's time handler (TimeManager._timeHandler) to the time button.
InfoLabelObjects BuildInfoLabels(eng::Scene& scene, CoreObjects& core, HudObjects& hud,
                                 CanvasObjects& canvases,
                                 const std::map<std::string, eng::AssetRef<TextSO>>& texts);
